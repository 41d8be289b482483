/*
 * Reads and appends the files of the data folder, telling each failure apart, and converts their
 * text between bytes and QString. dataTextEncoding picks UTF-8, UTF-8 with a mark, or Windows-1252
 * from the bytes. The decode and encode functions take that choice, so a file can be written back
 * in the encoding it was read in.
 */
#include "platform/DataFile.h"

#include "platform/DataError.h"
#include "platform/SystemFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <fcntl.h>
#include <stdexcept>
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
    // The checks run in this order: a missing folder first, then a missing file. A path that
    // exists but did not open is reported as no permission.
    if (!folderExists(path))
        return Failure::PathNotFound;
    if (!QFileInfo::exists(path))
        return Failure::FileNotFound;
    return Failure::PermissionDenied;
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

} // namespace

QByteArray readDataFile(const QString& path)
{
    QFile file(path);
    // A folder at the path is refused before the open. Because the path exists, readFailure
    // reports it as "Permission denied".
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw DataError(readFailure(path), path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw DataError(Failure::DeviceIoError, path);
    return bytes;
}

void appendDataFile(const QString& path, const QByteArray& bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        throw DataError(DataError::failureOfSystemError(errno), path);
    int error = writeAll(fd, bytes);
    // A close error is kept only when the write succeeded, so the first failure is the one thrown.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error != 0)
        throw DataError(DataError::failureOfSystemError(error), path);
}

TextEncoding dataTextEncoding(QByteArrayView bytes)
{
    // Empty bytes are valid UTF-8, so an empty file counts as plain UTF-8 with no mark.
    if (!bytes.isValidUtf8())
        return TextEncoding::Windows1252;
    return bytes.startsWith(utf8Bom) ? TextEncoding::Utf8WithBom : TextEncoding::Utf8;
}

QString decodeDataText(const QByteArray& bytes)
{
    return decodeDataText(bytes, dataTextEncoding(bytes));
}

QString decodeDataText(const QByteArray& bytes, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8:
        return QString::fromUtf8(bytes);
    case TextEncoding::Utf8WithBom:
        return QString::fromUtf8(bytes.startsWith(utf8Bom) ? bytes.mid(utf8Bom.size()) : bytes);
    case TextEncoding::Windows1252:
        break;
    }
    QStringDecoder decoder(windows1252);
    requireCodePage(decoder.isValid());
    return decoder.decode(bytes);
}

std::optional<QByteArray> encodeDataTextIn(const QString& text, TextEncoding encoding)
{
    // Both UTF-8 kinds encode the same way here, with no mark added.
    if (encoding != TextEncoding::Windows1252)
        return text.toUtf8();
    QStringEncoder encoder(windows1252);
    requireCodePage(encoder.isValid());
    QByteArray bytes = encoder.encode(text);
    // A character the code page lacks sets the error, and the bytes encoded so far are dropped.
    if (encoder.hasError())
        return std::nullopt;
    return bytes;
}

QByteArray encodeDataText(const QString& text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8WithBom)
        return utf8Bom + text.toUtf8();
    if (std::optional<QByteArray> bytes = encodeDataTextIn(text, encoding))
        return *std::move(bytes);
    return text.toUtf8();
}

} // namespace wm
