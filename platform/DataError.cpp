/*
 * Gives each failure its text for the user, and builds the exception message as that text, a colon
 * and the path, for example "File not found: Speed.txt".
 */
#include "platform/DataError.h"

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
    // Only a value outside the listed failures gets here, and it gets empty text.
    return QString();
}

DataError::DataError(Failure failure, const QString& path)
    : std::runtime_error((textOf(failure) + QStringLiteral(": ") + path).toStdString()),
      kind(failure),
      filePath(path)
{
}

QString DataError::failureText() const
{
    return textOf(kind);
}

} // namespace wm
