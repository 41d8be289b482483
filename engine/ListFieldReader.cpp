#include "engine/ListFieldReader.h"

#include "platform/files/DataError.h"
#include "platform/files/DataFile.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <utility>

namespace wm {
namespace {

// Characters of the text, or bytes: both compare with the ASCII characters the rules look at.
template <typename Char>
bool isLineEnd(Char c)
{
    return c == u'\r' || c == u'\n';
}

// The position of the first character from position on that ends a run (ends(c) is true), or
// size: one pass over a list of many megabytes.
template <typename Char, typename Ends>
qsizetype runEnd(const Char* chars, qsizetype size, qsizetype position, Ends ends)
{
    return std::find_if(chars + position, chars + size, ends) - chars;
}

// The same for an unquoted part: in bytes, eight at a time while none of them ends it.
template <typename Char>
qsizetype unquotedPartEnd(const Char* chars, qsizetype size, qsizetype position)
{
    if constexpr (std::is_same_v<Char, char>) {
        constexpr std::uint64_t ones = 0x0101010101010101;
        const auto holds = [](std::uint64_t word, char c) {
            const std::uint64_t differs = word ^ (ones * static_cast<unsigned char>(c));
            return (differs - ones) & ~differs & (ones << 7); // nonzero when a byte of word is c
        };
        for (std::uint64_t word; position + 8 <= size; position += 8) {
            std::memcpy(&word, chars + position, 8);
            const std::uint64_t found = holds(word, ',') | holds(word, '\r') | holds(word, '\n');
            if (found == 0)
                continue;
            // The lowest bit found marks the first such byte exactly (a false mark comes only
            // after a true one), and its place in memory is that in a little-endian word.
            if constexpr (std::endian::native == std::endian::little)
                return position + std::countr_zero(found) / 8;
            break;
        }
    }
    return runEnd(chars, size, position, [](Char c) { return c == u',' || isLineEnd(c); });
}

} // namespace

ListFieldReader::ListFieldReader(const QString& path, Scan scan) : filePath(path), bytes(readDataFile(path))
{
    textEncoding = dataTextEncoding(bytes);
    onBytes = scan == Scan::Bytes && textEncoding != TextEncoding::Utf16LE && textEncoding != TextEncoding::Utf16BE;
    if (onBytes) {
        textStart = textEncoding == TextEncoding::Utf8WithBom ? 3 : 0;
        allUtf8 = textEncoding != TextEncoding::Windows1252 && QByteArrayView(bytes).sliced(textStart).isValidUtf8();
        position = textStart;
        return;
    }
    DataText decoded = decodeDataLines(bytes);
    text = std::move(decoded.text);
    oneByteLines = std::move(decoded.oneByteLines);
    bytes.clear();
}

template <typename Char>
void ListFieldReader::scanField(const Char* chars, qsizetype size)
{
    position = runEnd(chars, size, position, [](Char c) { return c != u' ' && c != u'\t'; });
    // After a comma a field is there even when nothing follows it.
    if (position >= size && !fieldFollowsComma)
        throw DataError(DataError::Failure::InputPastEndOfFile, filePath);
    fieldStart = position;

    quoted = {position, position};
    if (position < size && chars[position] == u'"') {
        const qsizetype afterQuote = ++position;
        position = runEnd(chars, size, position, [](Char c) { return c == u'"' || isLineEnd(c); });
        quoted = {afterQuote, position};
        if (position < size && chars[position] == u'"')
            ++position;
    }
    const qsizetype from = position;
    position = unquotedPartEnd(chars, size, position);
    unquoted = {from, position};

    fieldFollowsComma = position < size && chars[position] == u',';
    if (fieldFollowsComma) {
        ++position;
        return;
    }
    if (position < size && chars[position] == u'\r')
        ++position;
    if (position < size && chars[position] == u'\n')
        ++position;
}

void ListFieldReader::nextField()
{
    if (!onBytes) {
        scanField(text.constData(), text.size());
        fieldOneByte = oneByteLines.contain(fieldStart);
        return; // storedOffset stays -1: the stored bytes are made from the text
    }
    scanField(bytes.constData(), bytes.size());
    fieldOneByte = !allUtf8 && onOneByteLine(fieldStart);
    // Where one part is empty the other is the field, as the file holds it.
    const Part part = quoted.size() > 0 ? quoted : unquoted;
    const bool onePart = quoted.size() == 0 || unquoted.size() == 0;
    storedOffset = onePart && storedAsItIs(QByteArrayView(bytes).sliced(part.begin, part.size()), fieldOneByte)
                       ? part.begin
                       : -1;
}

bool ListFieldReader::onOneByteLine(qsizetype at)
{
    if (at < knownLine.begin || at > knownLine.end) {
        const char* const chars = bytes.constData();
        qsizetype begin = at;
        while (begin > textStart && !isLineEnd(chars[begin - 1]))
            --begin;
        knownLine = {begin, runEnd(chars, bytes.size(), at, isLineEnd<char>)};
        knownLineOneByte = !QByteArrayView(chars + begin, knownLine.size()).isValidUtf8();
    }
    return knownLineOneByte;
}

QString ListFieldReader::field() const
{
    if (!onBytes) {
        // Copied from the text once, at its exact size: a list line can be megabytes long.
        QString joined;
        joined.reserve(quoted.size() + unquoted.size());
        joined.append(QStringView(text).sliced(quoted.begin, quoted.size()));
        joined.append(QStringView(text).sliced(unquoted.begin, unquoted.size()));
        return joined;
    }
    const auto partText = [&](Part part) {
        return decodeLinePiece(QByteArrayView(bytes).sliced(part.begin, part.size()), fieldOneByte);
    };
    if (quoted.size() == 0)
        return partText(unquoted);
    if (unquoted.size() == 0)
        return partText(quoted);
    return partText(quoted) + partText(unquoted);
}

QByteArrayView ListFieldReader::madeStoredField()
{
    madeField = encodeAsRead(field(), fieldOneByte, textEncoding);
    return madeField;
}

bool ListFieldReader::holdsNul() const
{
    return onBytes ? bytes.contains('\0') : text.contains(QChar(u'\0'));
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
