#include "platform/files/DataError.h"

#include <cerrno>

namespace wm {

QString DataError::textOf(Failure failure)
{
    switch (failure) {
    case Failure::FileNotFound: return QStringLiteral("File not found");
    case Failure::PathNotFound: return QStringLiteral("Path not found");
    case Failure::InputPastEndOfFile: return QStringLiteral("Input past end of file");
    case Failure::TypeMismatch: return QStringLiteral("Type mismatch");
    case Failure::PermissionDenied: return QStringLiteral("Permission denied");
    case Failure::DeviceIoError: return QStringLiteral("Device I/O error");
    }
    return QString();
}

DataError::Failure DataError::failureOfSystemError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ELOOP:
        return Failure::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return Failure::PermissionDenied;
    default:
        return Failure::DeviceIoError;
    }
}

DataError::DataError(Failure failure, const QString& path, const QString& why)
    : std::runtime_error((textOf(failure) + QStringLiteral(": ") + path
                          + (why.isEmpty() ? QString() : QStringLiteral(" (") + why + u')'))
                             .toStdString()),
      kind(failure),
      filePath(path)
{
}

QString DataError::failureText() const
{
    return textOf(kind);
}

} // namespace wm
