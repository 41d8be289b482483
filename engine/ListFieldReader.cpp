#include "engine/ListFieldReader.h"

#include "platform/files/DataError.h"
#include "platform/files/DataFile.h"

#include <utility>

namespace wm {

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

bool ListFieldReader::atLineEnd() const
{
    return position < text.size() && (text[position] == u'\r' || text[position] == u'\n');
}

void ListFieldReader::skipLineEnd()
{
    if (position < text.size() && text[position] == u'\r')
        ++position;
    if (position < text.size() && text[position] == u'\n')
        ++position;
}

QString ListFieldReader::readField()
{
    while (position < text.size() && (text[position] == u' ' || text[position] == u'\t'))
        ++position;
    // After a comma a field is there even when nothing follows it.
    if (position >= text.size() && !fieldFollowsComma)
        throw DataError(DataError::Failure::InputPastEndOfFile, filePath);
    lastFieldStart = position;

    // The field is copied from the text once, at its exact size: a list line can be
    // megabytes long.
    QStringView quoted;
    if (position < text.size() && text[position] == u'"') {
        const qsizetype afterQuote = ++position;
        while (position < text.size() && text[position] != u'"' && !atLineEnd())
            ++position;
        quoted = QStringView(text).sliced(afterQuote, position - afterQuote);
        if (position < text.size() && text[position] == u'"')
            ++position;
    }
    const qsizetype from = position;
    while (position < text.size() && text[position] != u',' && !atLineEnd())
        ++position;
    const QStringView unquoted = QStringView(text).sliced(from, position - from);
    QString field;
    field.reserve(quoted.size() + unquoted.size());
    field.append(quoted).append(unquoted);

    fieldFollowsComma = position < text.size() && text[position] == u',';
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
