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
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace wm {
namespace {

using Failure = DataError::Failure;

bool folderExists(const QString& path)
{
    return QFileInfo(path).absoluteDir().exists();
}

// Why a file could not be opened for reading, in the words the user is shown.
Failure readFailure(const QString& path)
{
    if (!folderExists(path))
        return Failure::PathNotFound;
    if (!QFileInfo::exists(path))
        return Failure::FileNotFound;
    return Failure::PermissionDenied;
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
const char* const windows1252 = "windows-1252";

// Qt converts the code page through ICU, which maps all 256 bytes one to one (the five
// bytes the code page leaves unassigned to the control characters of the same number).
void requireCodePage(bool valid)
{
    if (!valid)
        throw std::logic_error("this Qt converts no Windows-1252 text (built without ICU)");
}

QByteArrayView withoutByteOrderMark(QByteArrayView bytes)
{
    return bytes.startsWith(utf8Bom) ? bytes.sliced(utf8Bom.size()) : bytes;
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

} // namespace

QByteArray readDataFile(const QString& path)
{
    // Opening a pipe without O_NONBLOCK would wait for a writer.
    const OpenFile file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!file)
        throw DataError(readFailure(path), path);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        throw DataError(Failure::DeviceIoError, path);
    if (S_ISDIR(status.st_mode))
        throw DataError(readFailure(path), path);
    if (!S_ISREG(status.st_mode))
        throw notARegularFile(path);
    QByteArray bytes;
    bytes.reserve(status.st_size);
    if (readAll(file.get(), bytes) != 0)
        throw DataError(Failure::DeviceIoError, path);
    return bytes;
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
    bytes = withoutByteOrderMark(bytes);
    DataText decoded;
    if (bytes.isValidUtf8()) {
        decoded.text = QString::fromUtf8(bytes);
        return decoded;
    }
    QStringDecoder codePage(windows1252);
    requireCodePage(codePage.isValid());
    decoded.text.reserve(bytes.size());
    splitLines(
        bytes,
        [&](QByteArrayView line) {
            if (line.isValidUtf8()) {
                decoded.text += QString::fromUtf8(line);
                return;
            }
            const qsizetype begin = decoded.text.size();
            decoded.text += codePage.decode(line);
            decoded.oneByteLines.add(begin, decoded.text.size());
        },
        [&](char lineEnd) { decoded.text += QLatin1Char(lineEnd); });
    return decoded;
}

QString decodeDataText(QByteArrayView bytes)
{
    return decodeDataLines(bytes).text;
}

QByteArray encodeAsRead(const QString& text, bool fromOneByteLine)
{
    if (!fromOneByteLine)
        return text.toUtf8();
    QStringEncoder encoder(windows1252);
    requireCodePage(encoder.isValid());
    return encoder.encode(text);
}

QByteArray encodeDataLine(const QString& text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Windows1252) {
        QStringEncoder encoder(windows1252);
        requireCodePage(encoder.isValid());
        QByteArray bytes = encoder.encode(text);
        // Bytes that happen to be valid UTF-8 would read back as other text.
        if (!encoder.hasError() && decodeDataText(bytes) == text)
            return bytes;
    }
    return text.toUtf8();
}

QByteArray byteOrderMark(TextEncoding encoding)
{
    return encoding == TextEncoding::Utf8WithBom ? utf8Bom : QByteArray();
}

QByteArray encodeDataText(const QString& text, TextEncoding encoding)
{
    return byteOrderMark(encoding) + encodeDataLine(text, encoding);
}

} // namespace wm
