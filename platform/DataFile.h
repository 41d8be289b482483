#pragma once

#include <QByteArray>
#include <QString>

namespace wm {

// The files of the data folder. Failures throw DataError naming the file: "Path not found"
// when its folder is missing, "File not found" when only the file is. A file is rewritten
// whole with replaceFileAtomically (platform/AtomicFile.h); only the journal is appended to.
QByteArray readDataFile(const QString& path);
void appendDataFile(const QString& path, const QByteArray& bytes);

// The files' text: UTF-8, as a Linux editor writes it. A file that is not valid UTF-8 is
// read as Latin-1, the one-byte code page that older copies of the lists were written in.
QString decodeDataText(const QByteArray& bytes);
QByteArray encodeDataText(const QString& text);

} // namespace wm
