#pragma once

#include <QString>
#include <stdexcept>

namespace wm {

// A fault of the data folder that ends the program: the failure, in the words the user
// is shown, and the file it concerns. The desktop layer shows it in a critical box.
class DataError : public std::runtime_error {
public:
    enum class Failure {
        FileNotFound,
        PathNotFound,
        InputPastEndOfFile,
        TypeMismatch,
        PermissionDenied,
        DeviceIoError,
        DiskFull,
        TooManyLinks,
        PathFileAccessError,
    };

    // why follows the path in brackets: "Input past end of file: <path> (no "@" line ends the
    // list)". Without one, a failure that needs saying what it is gets its own: "Too many
    // links: <path> (a loop of symbolic links)", "Path/File access error: <path> (a folder,
    // not a file)". The path is shown as shownPath (platform/files/ProgramFolder.h) gives it.
    DataError(Failure failure, const QString& path, const QString& why = QString());

    Failure failure() const { return kind; }
    // "File not found", "Path not found", "Input past end of file", "Type mismatch",
    // "Permission denied", "Device I/O error", "Disk full", "Too many links",
    // "Path/File access error".
    QString failureText() const;
    QString path() const { return filePath; }

    static QString textOf(Failure failure);
    // The failure a system call's errno stands for: a missing folder "Path not found", a file
    // or folder the user may not write "Permission denied", a full disk or quota (no free
    // blocks or no free inodes) "Disk full", a loop of symbolic links "Too many links", a
    // folder where a file should be "Path/File access error", anything else "Device I/O error".
    static Failure failureOfSystemError(int error);

private:
    Failure kind;
    QString filePath;
};

} // namespace wm
