#pragma once

#include "platform/files/DataFile.h"

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace wm {

// Reads a list file, or the speed file, one field at a time:
// - blanks (spaces and tabs) before a field are skipped;
// - a field that begins with a double quote runs to the next double quote on its line and
//   loses both quotes; text after the closing quote, up to the next comma or line end, is
//   kept with it; a line with an opening quote and no closing one is that line's text
//   without the quote, so one stray quote never swallows the rest of the list;
// - any other field runs to the next comma or line end, blanks at its end included;
// - a comma ends a field and the next begins right after it; CR LF, a lone LF and a lone
//   CR each end a line, so lists edited on Linux read as they look;
// - an empty line is one empty field;
// - asking for a field past the end of the file throws "Input past end of file".
// The whole file is read when the reader is made: missing files and folders throw there.
// Its text reads line by line as platform/files/DataFile.h says; encoding() tells the encoding
// of the file's new lines and storedField() the bytes a field was read from, for a rewrite.
//
// Every character the rules look at is ASCII, and in UTF-8 and the one-byte code page no other
// character's bytes hold an ASCII byte: so the fields of any file but a UTF-16 one are found on
// its bytes, and a field's text is decoded only when it is asked for. A UTF-16 file is decoded
// whole first, and its fields found in the text.
class ListFieldReader {
public:
    // Where fields are found: on the bytes where the file's encoding allows, or always on the
    // decoded text. Both read every file alike; the second is the slower reference.
    enum class Scan { Bytes, DecodedText };

    explicit ListFieldReader(const QString& path, Scan scan = Scan::Bytes);

    // Reads the next field, whose text and stored bytes follow.
    void nextField();
    QString field() const;
    // The bytes the file holds the field read last in (quotes not included), to be written on a
    // line of its own (encodeAsRead): a view of fileBytes() at storedFieldOffset() where the
    // file holds them as such, else of bytes kept until the next field.
    QByteArrayView storedField()
    {
        return storedOffset >= 0 ? QByteArrayView(bytes).sliced(storedOffset, quoted.size() + unquoted.size())
                                 : madeStoredField();
    }
    // Where in fileBytes() storedField() lies, or -1 when it does not lie there.
    qsizetype storedFieldOffset() const { return storedOffset; }
    const QByteArray& fileBytes() const { return bytes; }

    QString readField()
    {
        nextField();
        return field();
    }
    // A field holding a whole number from -32768 to 32767, blanks around it allowed;
    // anything else throws "Type mismatch" naming the file.
    std::int16_t readInt16Field();

    TextEncoding encoding() const { return textEncoding; }
    // Whether the text holds a NUL character, as UTF-16 read without its byte-order mark does.
    bool holdsNul() const;

private:
    // A field's two parts, [begin, end) of the bytes or of the text scanned: the text inside
    // its quotes, and the rest up to the comma or line end (all of an unquoted field).
    struct Part {
        qsizetype begin = 0, end = 0;
        qsizetype size() const { return end - begin; }
    };
    // Finds the next field in chars [0, size): the bytes or the text.
    template <typename Char>
    void scanField(const Char* chars, qsizetype size);
    // Whether the line that a position of the bytes lies in is read in the code page.
    bool onOneByteLine(qsizetype at);
    QByteArrayView madeStoredField();

    QString filePath;
    TextEncoding textEncoding = TextEncoding::Utf8;
    bool onBytes = true;
    QByteArray bytes;
    // Scanning bytes: where the text begins (after a UTF-8 byte-order mark), whether every line
    // is UTF-8, and the last line whose decoding was found.
    qsizetype textStart = 0;
    bool allUtf8 = true;
    Part knownLine{-1, -1};
    bool knownLineOneByte = false;
    // Scanning decoded text.
    QString text;
    OneByteLines oneByteLines;

    qsizetype position = 0;
    bool fieldFollowsComma = false;
    // The field read last: where it begins (its quote, if any), its parts, and whether its line
    // is read in the code page.
    qsizetype fieldStart = 0;
    Part quoted, unquoted;
    bool fieldOneByte = false;
    // Where its stored bytes lie in the bytes (-1: made in madeField when asked for).
    qsizetype storedOffset = -1;
    QByteArray madeField;
};

} // namespace wm
