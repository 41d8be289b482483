#include "platform/files/DataFile.h"

#include "platform/files/DataError.h"
#include "platform/files/OpenFile.h"
#include "platform/files/SystemFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace wm {
namespace {

using Failure = DataError::Failure;

// Why a file could not be opened for reading (the open's errno), in the words the user is
// shown: a missing file is "File not found" where its folder is there.
Failure readFailure(const QString& path, int error)
{
    if (error == ENOENT && QFileInfo(path).absoluteDir().exists())
        return Failure::FileNotFound;
    return DataError::failureOfSystemError(error);
}

DataError notARegularFile(const QString& path)
{
    return DataError(Failure::DeviceIoError, path, QStringLiteral("not a regular file"));
}

// Opens a file for appending without waiting (a pipe nobody reads fails with ENXIO at once
// instead of blocking), and tells whether the open created it.
int openForAppend(const QByteArray& name, bool& created)
{
    constexpr int flags = O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC;
    created = false;
    const int fd = ::open(name.constData(), flags);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    const int madeFd = ::open(name.constData(), flags | O_CREAT | O_EXCL, 0666);
    if (madeFd >= 0 || errno != EEXIST) {
        created = madeFd >= 0;
        return madeFd;
    }
    // Made by someone else meanwhile, or a link to a file that is yet to be made.
    return ::open(name.constData(), flags | O_CREAT, 0666);
}

const QByteArray utf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");
const QByteArray utf16LeBom = QByteArrayLiteral("\xFF\xFE");
const QByteArray utf16BeBom = QByteArrayLiteral("\xFE\xFF");
const char* const windows1252 = "windows-1252";

// The UTF-16 encoding that bytes begin with the byte-order mark of.
std::optional<TextEncoding> utf16Encoding(QByteArrayView bytes)
{
    if (bytes.startsWith(utf16LeBom))
        return TextEncoding::Utf16LE;
    if (bytes.startsWith(utf16BeBom))
        return TextEncoding::Utf16BE;
    return std::nullopt;
}

bool isUtf16(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16LE || encoding == TextEncoding::Utf16BE;
}

QStringConverter::Encoding utf16Converter(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf16LE ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
}

// A U+FEFF at the start of the bytes given is text like any other character: only the mark at
// a file's very start is none, and that is taken off before. Stateless: an odd last byte of
// UTF-16 is read as U+FFFD rather than dropped.
constexpr QStringConverter::Flags keepingEveryCharacter =
    QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless;

// Qt converts the code page through ICU, which maps all 256 bytes one to one (the five
// bytes the code page leaves unassigned to the control characters of the same number).
void requireCodePage(bool valid)
{
    if (!valid)
        throw std::logic_error("this Qt converts no Windows-1252 text (built without ICU)");
}

// The code page's encoder for the entries of a list, made once for all calls: ICU makes a
// converter at a cost that a list of a million entries would pay a million times. The code
// page keeps no state from one text to the next.
QStringEncoder& entryEncoder()
{
    static QStringEncoder encoder(windows1252, QStringConverter::Flag::Stateless);
    requireCodePage(encoder.isValid());
    return encoder;
}

// Its decoder, for the same reason.
QStringDecoder& codePageDecoder()
{
    static QStringDecoder decoder(windows1252, QStringConverter::Flag::Stateless);
    requireCodePage(decoder.isValid());
    return decoder;
}

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith(utf8Bom) ? bytes.sliced(utf8Bom.size()) : bytes;
}

bool startsLikeAByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith(utf8Bom) || utf16Encoding(bytes);
}

bool isLineEnd(char byte)
{
    return byte == '\n' || byte == '\r';
}

// Calls line() with every line of bytes, without its end, and lineEnd() with each CR and LF.
template <typename Line, typename LineEnd>
void splitLines(QByteArrayView bytes, Line&& line, LineEnd&& lineEnd)
{
    const char* const end = bytes.data() + bytes.size();
    for (const char* start = bytes.data();;) {
        const char* const stop = std::find_if(start, end, isLineEnd);
        line(QByteArrayView(start, stop - start));
        if (stop == end)
            return;
        lineEnd(*stop);
        start = stop + 1;
    }
}

bool isAscii(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

// Each line of bytes that is valid UTF-8 decoded as such, any other in the code page.
DataText decodeLines(QByteArrayView bytes)
{
    DataText decoded;
    if (bytes.isValidUtf8()) {
        decoded.text = decodeLinePiece(bytes, false);
        return decoded;
    }
    decoded.text.reserve(bytes.size());
    splitLines(
        bytes,
        [&](QByteArrayView line) {
            const bool oneByte = !line.isValidUtf8();
            const qsizetype begin = decoded.text.size();
            decoded.text += decodeLinePiece(line, oneByte);
            if (oneByte)
                decoded.oneByteLines.add(begin, decoded.text.size());
        },
        [&](char lineEnd) { decoded.text += QLatin1Char(lineEnd); });
    return decoded;
}

// Opens a regular file for reading, with its status. Opening a pipe without O_NONBLOCK would
// wait for a writer.
OpenFile openForReading(const QString& path, struct stat& status)
{
    OpenFile file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file)
        throw DataError(readFailure(path, errno), path);
    if (::fstat(file.get(), &status) != 0)
        throw DataError(Failure::DeviceIoError, path);
    if (S_ISDIR(status.st_mode))
        throw DataError(DataError::failureOfSystemError(EISDIR), path);
    if (!S_ISREG(status.st_mode))
        throw notARegularFile(path);
    return file;
}

} // namespace

QByteArray readDataFile(const QString& path)
{
    struct stat status {};
    const OpenFile file = openForReading(path, status);
    QByteArray bytes;
    bytes.reserve(status.st_size + 1); // a byte more, where the read finds the end
    if (readAll(file.get(), bytes) != 0)
        throw DataError(Failure::DeviceIoError, path);
    return bytes;
}

DataFileEnds readDataFileEnds(const QString& path, qsizetype count)
{
    struct stat status {};
    const OpenFile file = openForReading(path, status);
    DataFileEnds ends;
    ends.size = status.st_size;
    const off_t endOffset = std::max<off_t>(0, status.st_size - count);
    if (readAt(file.get(), 0, count, ends.start) != 0
        || readAt(file.get(), endOffset, static_cast<qsizetype>(status.st_size - endOffset), ends.end) != 0)
        throw DataError(Failure::DeviceIoError, path);
    return ends;
}

void appendDataFile(const QString& path, const QByteArray& bytes)
{
    const QByteArray name = QFile::encodeName(path);
    bool created = false;
    OpenFile file(openForAppend(name, created));
    if (!file && errno == ENXIO)
        throw notARegularFile(path);
    if (!file)
        throw DataError(DataError::failureOfSystemError(errno), path);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        throw DataError(DataError::failureOfSystemError(errno), path);
    if (!S_ISREG(status.st_mode))
        throw notARegularFile(path);

    int error = writeAll(file.get(), bytes);
    // A part of the bytes may have reached the file before the disk filled up.
    if (error != 0 && !created)
        static_cast<void>(::ftruncate(file.get(), status.st_size));
    if (const int closeError = file.close(); error == 0)
        error = closeError;
    if (error != 0 && created)
        ::unlink(name.constData());
    if (error != 0)
        throw DataError(DataError::failureOfSystemError(error), path);
}

TextEncoding dataTextEncoding(QByteArrayView bytes)
{
    if (bytes.startsWith(utf8Bom))
        return TextEncoding::Utf8WithBom;
    if (const std::optional<TextEncoding> utf16 = utf16Encoding(bytes))
        return *utf16;
    return linesTextEncoding(bytes);
}

TextEncoding linesTextEncoding(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return TextEncoding::Utf8;
    bool someUtf8 = false;
    splitLines(bytes, [&](QByteArrayView line) { someUtf8 = someUtf8 || (!isAscii(line) && line.isValidUtf8()); },
               [](char) {});
    return someUtf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252;
}

bool OneByteLines::contain(qsizetype position) const
{
    const auto after = std::upper_bound(lines.begin(), lines.end(), position,
                                        [](qsizetype at, const Line& line) { return at < line.begin; });
    return after != lines.begin() && position < std::prev(after)->end;
}

DataText decodeDataLines(QByteArrayView bytes)
{
    if (const std::optional<TextEncoding> utf16 = utf16Encoding(bytes)) {
        QStringDecoder decoder(utf16Converter(*utf16), keepingEveryCharacter);
        return {decoder.decode(bytes.sliced(utf16LeBom.size())), {}};
    }
    return decodeLines(withoutByteOrderMark(bytes));
}

QString decodeDataText(QByteArrayView bytes)
{
    return decodeDataLines(bytes).text;
}

QByteArray encodeAsRead(const QString& text, bool fromOneByteLine, TextEncoding encoding)
{
    if (isUtf16(encoding))
        return encodeDataLine(text, encoding);
    if (!fromOneByteLine)
        return text.toUtf8();
    const QByteArray bytes = entryEncoder().encode(text);
    return storedAsItIs(bytes, true) ? bytes : text.toUtf8();
}

QString decodeLinePiece(QByteArrayView piece, bool fromOneByteLine)
{
    if (fromOneByteLine)
        return codePageDecoder().decode(piece);
    QStringDecoder utf8(QStringConverter::Utf8, keepingEveryCharacter);
    return utf8.decode(piece);
}

bool storedAsItIs(QByteArrayView piece, bool fromOneByteLine)
{
    // A piece of a one-byte line (split at a comma) that alone is valid UTF-8 would read as
    // UTF-8 on a line of its own.
    return !fromOneByteLine || isAscii(piece) || !piece.isValidUtf8();
}

QString decodeAsRead(QByteArrayView bytes, TextEncoding encoding)
{
    if (isUtf16(encoding)) {
        QStringDecoder decoder(utf16Converter(encoding), keepingEveryCharacter);
        return decoder.decode(bytes);
    }
    return decodeLines(bytes).text;
}

QByteArray encodeDataLine(const QString& text, TextEncoding encoding)
{
    if (isUtf16(encoding)) {
        QStringEncoder encoder(utf16Converter(encoding), QStringConverter::Flag::Stateless);
        return encoder.encode(text);
    }
    if (encoding == TextEncoding::Windows1252) {
        QStringEncoder encoder(windows1252);
        requireCodePage(encoder.isValid());
        QByteArray bytes = encoder.encode(text);
        // Bytes that happen to be valid UTF-8 would read back as other text.
        if (!encoder.hasError() && decodeLines(bytes).text == text)
            return bytes;
    }
    return text.toUtf8();
}

QByteArray byteOrderMark(TextEncoding encoding, QByteArrayView textBytes)
{
    switch (encoding) {
    case TextEncoding::Utf8WithBom: return utf8Bom;
    case TextEncoding::Utf16LE: return utf16LeBom;
    case TextEncoding::Utf16BE: return utf16BeBom;
    case TextEncoding::Utf8:
    case TextEncoding::Windows1252: break;
    }
    return startsLikeAByteOrderMark(textBytes) ? utf8Bom : QByteArray();
}

QByteArray encodeDataText(const QString& text, TextEncoding encoding)
{
    const QByteArray bytes = encodeDataLine(text, encoding);
    return byteOrderMark(encoding, bytes) + bytes;
}

} // namespace wm
