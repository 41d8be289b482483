#include "engine/ListFieldReader.h"

#include "platform/files/DataError.h"
#include "platform/files/DataFile.h"

#include <algorithm>
#include <utility>

namespace wm {
namespace {

bool isLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The position of the first character of text from position on that ends a run (ends(c) is
// true), or the text's size: one pass over a list of many megabytes.
template <typename Ends>
qsizetype runEnd(const QString& text, qsizetype position, Ends ends)
{
    const QChar* const chars = text.constData();
    return std::find_if(chars + position, chars + text.size(), ends) - chars;
}

} // namespace

ListFieldReader::ListFieldReader(const QString& path) : filePath(path)
{
    const QByteArray bytes = readDataFile(path);
    textEncoding = dataTextEncoding(bytes);
    DataText decoded = decodeDataLines(bytes);
    text = std::move(decoded.text);
    oneByteLines = std::move(decoded.oneByteLines);
}

QByteArray ListFieldReader::lastFieldBytes(const QString& field) const
{
    return encodeAsRead(field, oneByteLines.contain(lastFieldStart), textEncoding);
}

void ListFieldReader::skipLineEnd()
{
    if (position < text.size() && text.at(position) == u'\r')
        ++position;
    if (position < text.size() && text.at(position) == u'\n')
        ++position;
}

QString ListFieldReader::readField()
{
    position = runEnd(text, position, [](QChar c) { return c != u' ' && c != u'\t'; });
    // After a comma a field is there even when nothing follows it.
    if (position >= text.size() && !fieldFollowsComma)
        throw DataError(DataError::Failure::InputPastEndOfFile, filePath);
    lastFieldStart = position;

    // The field is copied from the text once, at its exact size: a list line can be
    // megabytes long.
    QStringView quoted;
    if (position < text.size() && text.at(position) == u'"') {
        const qsizetype afterQuote = ++position;
        position = runEnd(text, position, [](QChar c) { return c == u'"' || isLineEnd(c); });
        quoted = QStringView(text).sliced(afterQuote, position - afterQuote);
        if (position < text.size() && text.at(position) == u'"')
            ++position;
    }
    const qsizetype from = position;
    position = runEnd(text, position, [](QChar c) { return c == u',' || isLineEnd(c); });
    const QStringView unquoted = QStringView(text).sliced(from, position - from);
    QString field;
    field.reserve(quoted.size() + unquoted.size());
    field.append(quoted).append(unquoted);

    fieldFollowsComma = position < text.size() && text.at(position) == u',';
    if (fieldFollowsComma)
        ++position;
    else
        skipLineEnd();
    return field;
}

std::int16_t ListFieldReader::readInt16Field()
{
    const QString field = readField().trimmed();
    bool isNumber = false;
    const short value = field.toShort(&isNumber, 10);
    if (!isNumber)
        throw DataError(DataError::Failure::TypeMismatch, filePath);
    return value;
}

} // namespace wm
