#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace wm {

// The files of the data folder. Failures throw DataError naming the file: "Path not found"
// when its folder is missing, "File not found" when only the file is. A file is rewritten
// whole with replaceFileAtomically (platform/AtomicFile.h); only the journal is appended to.
QByteArray readDataFile(const QString& path);
// Appends bytes and closes the file, creating it when missing; a write that does not reach
// the file (a full disk) throws "Device I/O error" like any other failed write.
void appendDataFile(const QString& path, const QByteArray& bytes);

// How a file's text is stored: UTF-8, as a Linux editor writes it, with the byte-order mark a
// Windows editor puts first kept as it was; a file that is not valid UTF-8 is Windows-1252,
// the one-byte code page that older copies of the lists and the journal were written in.
// Both decode exactly: text decoded from a file and encoded again in the file's encoding
// gives back its bytes, so a rewrite leaves every line it does not change as it was.
enum class TextEncoding { Utf8, Utf8WithBom, Windows1252 };

TextEncoding dataTextEncoding(QByteArrayView bytes);
// The text of a file, in the encoding its bytes show (the byte-order mark is not part of it).
QString decodeDataText(const QByteArray& bytes);
QString decodeDataText(const QByteArray& bytes, TextEncoding encoding);

// Text in an encoding, without a byte-order mark: the bytes to add to a file of that
// encoding, or nothing when the one-byte code page cannot hold one of its characters.
std::optional<QByteArray> encodeDataTextIn(const QString& text, TextEncoding encoding);
// A whole file's text in the encoding it was read in, its byte-order mark first; a text that
// a one-byte file cannot hold moves the whole file to UTF-8. New files are UTF-8.
QByteArray encodeDataText(const QString& text, TextEncoding encoding = TextEncoding::Utf8);

} // namespace wm
