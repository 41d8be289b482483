#pragma once

#include <QByteArray>
#include <QString>

namespace wm {

// The files of the data folder, read and written whole. Failures throw DataError naming
// the file: "Path not found" when its folder is missing, "File not found" when only the
// file is. A write replaces the file in one step, so a failed write leaves the old file
// as it was and a reader never sees it half-written.
QByteArray readDataFile(const QString& path);
void writeDataFile(const QString& path, const QByteArray& bytes);
void appendDataFile(const QString& path, const QByteArray& bytes);

// The files' text: UTF-8, as a Linux editor writes it. A file that is not valid UTF-8 is
// read as Latin-1, the one-byte code page that older copies of the lists were written in.
QString decodeDataText(const QByteArray& bytes);
QByteArray encodeDataText(const QString& text);

} // namespace wm
