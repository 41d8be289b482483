#pragma once

#include "platform/files/DataFile.h"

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
// Its text is decoded line by line as platform/files/DataFile.h says; encoding() tells the encoding
// of the file's new lines and lastFieldBytes() the bytes a field was read from, for a rewrite.
class ListFieldReader {
public:
    explicit ListFieldReader(const QString& path);

    QString readField();
    // A field holding a whole number from -32768 to 32767, blanks around it allowed;
    // anything else throws "Type mismatch" naming the file.
    std::int16_t readInt16Field();

    TextEncoding encoding() const { return textEncoding; }
    // Whether the text holds a NUL character, as UTF-16 read without its byte-order mark does.
    bool holdsNul() const { return text.contains(QChar(u'\0')); }
    // The bytes the file holds field, the field read last, in (quotes not included).
    QByteArray lastFieldBytes(const QString& field) const;

private:
    void skipLineEnd();

    QString filePath;
    TextEncoding textEncoding = TextEncoding::Utf8;
    QString text;
    OneByteLines oneByteLines;
    qsizetype position = 0;
    qsizetype lastFieldStart = 0;
    bool fieldFollowsComma = false;
};

} // namespace wm
