#include "platform/DataFile.h"

#include "platform/DataError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace wm {
namespace {

using Failure = DataError::Failure;

bool folderExists(const QString& path)
{
    return QFileInfo(path).absoluteDir().exists();
}

// Why a file could not be opened, in the words the user is shown.
Failure openFailure(const QString& path, bool forWriting)
{
    if (!folderExists(path))
        return Failure::PathNotFound;
    if (!forWriting && !QFileInfo::exists(path))
        return Failure::FileNotFound;
    return Failure::PermissionDenied;
}

} // namespace

QByteArray readDataFile(const QString& path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        throw DataError(openFailure(path, false), path);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw DataError(Failure::DeviceIoError, path);
    return bytes;
}

void appendDataFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw DataError(openFailure(path, true), path);
    if (file.write(bytes) != bytes.size())
        throw DataError(Failure::DeviceIoError, path);
}

QString decodeDataText(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return QString::fromLatin1(bytes);
    return text;
}

QByteArray encodeDataText(const QString& text)
{
    return text.toUtf8();
}

} // namespace wm
