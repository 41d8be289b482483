/*
 * Turns a data-folder failure into the user's message. textOf gives the fixed words of each
 * failure, and failureOfSystemError maps errno onto a failure. The constructor joins those words,
 * the shown path and a bracketed cause into the runtime_error's text, and keeps the failure and
 * the raw path for failure() and path().
 */
#include "platform/files/DataError.h"

#include "platform/files/ProgramFolder.h"

#include <cerrno>

namespace wm {
namespace {

// What a failure whose text alone does not say it is: the one cause it stands for.
QString causeOf(DataError::Failure failure)
{
    // Only these two failures get a default cause; for any other, the empty cause leaves the
    // brackets out.
    switch (failure) {
    case DataError::Failure::TooManyLinks: return QStringLiteral("a loop of symbolic links");
    case DataError::Failure::PathFileAccessError: return QStringLiteral("a folder, not a file");
    default: return QString();
    }
}

} // namespace

QString DataError::textOf(Failure failure)
{
    switch (failure) {
    case Failure::FileNotFound: return QStringLiteral("File not found");
    case Failure::PathNotFound: return QStringLiteral("Path not found");
    case Failure::InputPastEndOfFile: return QStringLiteral("Input past end of file");
    case Failure::TypeMismatch: return QStringLiteral("Type mismatch");
    case Failure::PermissionDenied: return QStringLiteral("Permission denied");
    case Failure::DeviceIoError: return QStringLiteral("Device I/O error");
    case Failure::DiskFull: return QStringLiteral("Disk full");
    case Failure::TooManyLinks: return QStringLiteral("Too many links");
    case Failure::PathFileAccessError: return QStringLiteral("Path/File access error");
    }
    // Reached only for a value outside the enum's listed members, which gets empty words.
    return QString();
}

DataError::Failure DataError::failureOfSystemError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Failure::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return Failure::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
        return Failure::DiskFull;
    case ELOOP:
        return Failure::TooManyLinks;
    case EISDIR:
        return Failure::PathFileAccessError;
    default:
        return Failure::DeviceIoError;
    }
}

DataError::DataError(Failure failure, const QString& path, const QString& why)
    : std::runtime_error([&] {
          // A given why wins over the default cause: DataError(TooManyLinks, p, "x") ends in
          // "(x)", while DataError(PathNotFound, p) is just "Path not found: " and the shown path.
          const QString cause = why.isEmpty() ? causeOf(failure) : why;
          return (textOf(failure) + QStringLiteral(": ") + shownPath(path)
                  + (cause.isEmpty() ? QString() : QStringLiteral(" (") + cause + u')'))
              .toStdString();
      }()),
      kind(failure),
      filePath(path)
{
}

QString DataError::failureText() const
{
    return textOf(kind);
}

} // namespace wm
