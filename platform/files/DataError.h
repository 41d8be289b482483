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
    };

    // why, when given, follows the path in brackets: "Input past end of file: <path> (no "@"
    // line ends the list)".
    DataError(Failure failure, const QString& path, const QString& why = QString());

    Failure failure() const { return kind; }
    // "File not found", "Path not found", "Input past end of file", "Type mismatch", ...
    QString failureText() const;
    QString path() const { return filePath; }

    static QString textOf(Failure failure);
    // The failure a system call's errno stands for: a missing folder "Path not found", a file
    // or folder the user may not write "Permission denied", anything else "Device I/O error".
    static Failure failureOfSystemError(int error);

private:
    Failure kind;
    QString filePath;
};

} // namespace wm
