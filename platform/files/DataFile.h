#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace wm {

// The files of the data folder. Failures throw DataError naming the file: "Path not found"
// when its folder is missing, "File not found" when only the file is, "Too many links" for a
// loop of symbolic links, "Path/File access error" for a folder in the file's place, "Disk
// full" when a write finds no room. Only regular files are read or appended to: a pipe, a
// device or a socket in a data file's place is a "Device I/O error" at once ("not a regular
// file"), rather than a read that waits for ever or never ends. A file is rewritten whole
// with replaceFileAtomically (platform/files/AtomicFile.h); only the journal is appended to.
QByteArray readDataFile(const QString& path);
// The first and the last bytes of a file, up to count of each (the same bytes when the file is
// that short), and its size: what a long file's start and end tell, without reading it whole
// each time. Failures as readDataFile's.
struct DataFileEnds {
    QByteArray start;
    QByteArray end;
    qint64 size = 0;
};
DataFileEnds readDataFileEnds(const QString& path, qsizetype count);
// Appends bytes and closes the file, creating it when missing. A write that does not reach
// the file whole (a full disk) throws "Device I/O error" like any other failed write, and
// leaves the file as it was: the part that was written is cut off again, and a file the
// append created is removed.
void appendDataFile(const QString& path, const QByteArray& bytes);

// How a file's text is stored. Each line (ended by CR LF, LF or CR) is decoded on its own: a
// line that is valid UTF-8 is UTF-8, as a Linux editor writes it; any other line is
// Windows-1252, the one-byte code page older copies of the lists and the journal were written
// in, and which hand edits and old tools still leave in single lines. So one such line does
// not change how the others read. A file that begins with the UTF-16 byte-order mark (little
// or big endian, as a Windows editor saves "Unicode") is UTF-16 throughout. The one byte-order
// mark at a file's very start is no part of the text; a U+FEFF anywhere else, a second one
// right after it included, is text like any other character. Every decoding is exact: a
// line's text encoded again as it was decoded gives back its bytes (save an odd last byte of
// UTF-16, which reads as U+FFFD).
//
// The encoding a file's new lines take, so that its lines still read as they were written:
// - Windows1252 for a file whose lines beyond plain ASCII are all Windows-1252, and at least
//   one is: a new line that this code page holds is written in it;
// - Utf8WithBom for a file that begins with the UTF-8 byte-order mark: it stays first;
// - Utf16LE and Utf16BE for a file that begins with their byte-order mark: a rewrite keeps the
//   file UTF-16, line ends included, as the user chose it;
// - Utf8 for any other file (UTF-8, plain ASCII, empty, or a mix of the two encodings).
enum class TextEncoding { Utf8, Utf8WithBom, Windows1252, Utf16LE, Utf16BE };

TextEncoding dataTextEncoding(QByteArrayView bytes);
// The same from lines alone (Windows1252 or Utf8), for lines from the middle of a file, where
// bytes that look like a byte-order mark are text.
TextEncoding linesTextEncoding(QByteArrayView bytes);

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
// Text taken from one line of a file decoded with decodeDataLines, whose new lines take
// encoding, in the bytes it was read from, to be written on a line of its own: UTF-16 in a
// UTF-16 file; Windows-1252 for a line read as such, unless those bytes would read as other
// text on a line of their own (a piece of the line, split at a comma, that alone is valid
// UTF-8: "Imp \xC3\xA9" is two letters in the code page and one in UTF-8), which is then
// written in UTF-8 to read the same; else UTF-8.
QByteArray encodeAsRead(const QString& text, bool fromOneByteLine, TextEncoding encoding);
// The text of bytes that encodeAsRead gave for a file whose new lines take encoding, as they
// read on a line of their own.
QString decodeAsRead(QByteArrayView bytes, TextEncoding encoding);

// For a file that is not UTF-16, whose lines are told apart by their bytes alone: the text of a
// piece of a line, as decodeDataLines reads it (in the code page when the line is not valid
// UTF-8, else as UTF-8), and whether encodeAsRead gives that piece's own bytes for its text
// (all but a piece of a one-byte line that alone is valid UTF-8 beyond plain ASCII).
QString decodeLinePiece(QByteArrayView piece, bool fromOneByteLine);
bool storedAsItIs(QByteArrayView piece, bool fromOneByteLine);

// The bytes of text added to a file whose new lines take encoding, without a byte-order mark:
// UTF-16 in a UTF-16 file; Windows-1252 when the file's new lines take it, the code page holds
// every character and its bytes read back as the same text; else UTF-8.
QByteArray encodeDataLine(const QString& text, TextEncoding encoding);
// What a file of the encoding begins with, before textBytes, the bytes of its text: the
// encoding's byte-order mark. A file of an encoding without one whose text begins with the
// bytes of a mark (a first line that begins with U+FEFF, or with the code page's bytes
// EF BB BF, FF FE or FE FF) begins with the UTF-8 mark, so that those bytes stay text.
QByteArray byteOrderMark(TextEncoding encoding, QByteArrayView textBytes);
// A whole new file's bytes: its byte-order mark, then its text as encodeDataLine writes it.
QByteArray encodeDataText(const QString& text, TextEncoding encoding = TextEncoding::Utf8);

} // namespace wm
