#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace wm {

// The files of the data folder. Failures throw DataError naming the file: "Path not found"
// when its folder is missing, "File not found" when only the file is. Only regular files are
// read or appended to: a pipe, a device or a socket in a data file's place is a "Device I/O
// error" at once ("not a regular file"), rather than a read that waits for ever or never
// ends. A file is rewritten whole with replaceFileAtomically (platform/files/AtomicFile.h); only the
// journal is appended to.
QByteArray readDataFile(const QString& path);
// Appends bytes and closes the file, creating it when missing. A write that does not reach
// the file whole (a full disk) throws "Device I/O error" like any other failed write, and
// leaves the file as it was: the part that was written is cut off again, and a file the
// append created is removed.
void appendDataFile(const QString& path, const QByteArray& bytes);

// How a file's text is stored. Each line (ended by CR LF, LF or CR) is decoded on its own: a
// line that is valid UTF-8 is UTF-8, as a Linux editor writes it; any other line is
// Windows-1252, the one-byte code page older copies of the lists and the journal were written
// in, and which hand edits and old tools still leave in single lines. So one such line does
// not change how the others read. A byte-order mark at the file's start, as a Windows editor
// puts it there, is no part of the text. Both decodings are exact: a line's text encoded again
// as it was decoded gives back its bytes.
//
// The encoding a file's new lines take, so that its lines still read as they were written:
// - Windows1252 for a file whose lines beyond plain ASCII are all Windows-1252, and at least
//   one is: a new line that this code page holds is written in it;
// - Utf8WithBom for a file that begins with the byte-order mark: it stays first;
// - Utf8 for any other file (UTF-8, plain ASCII, empty, or a mix of the two encodings).
enum class TextEncoding { Utf8, Utf8WithBom, Windows1252 };

TextEncoding dataTextEncoding(QByteArrayView bytes);

// Where in a decoded text the lines lie that were decoded from Windows-1252.
class OneByteLines {
public:
    // The next such line, at [begin, end) of the text, after those added before.
    void add(qsizetype begin, qsizetype end) { lines.append({begin, end}); }
    // Whether the character at position came from such a line.
    bool contain(qsizetype position) const;

private:
    struct Line {
        qsizetype begin, end;
    };
    QList<Line> lines;
};

struct DataText {
    QString text;
    OneByteLines oneByteLines;
};

DataText decodeDataLines(QByteArrayView bytes);
QString decodeDataText(QByteArrayView bytes);
// Text taken from one line of a decoded file, in the bytes it was read from: Windows-1252 for
// a line that decodeDataLines read as such, else UTF-8.
QByteArray encodeAsRead(const QString& text, bool fromOneByteLine);

// The bytes of text added to a file whose new lines take encoding, without a byte-order mark:
// Windows-1252 when the file's new lines take it, the code page holds every character and its
// bytes read back as the same text; else UTF-8.
QByteArray encodeDataLine(const QString& text, TextEncoding encoding);
// What a file of the encoding begins with: the byte-order mark, or nothing.
QByteArray byteOrderMark(TextEncoding encoding);
// A whole new file's bytes: its byte-order mark, then its text as encodeDataLine writes it.
QByteArray encodeDataText(const QString& text, TextEncoding encoding = TextEncoding::Utf8);

} // namespace wm
