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

    DataError(Failure failure, const QString& path);

    Failure failure() const { return kind; }
    // "File not found", "Path not found", "Input past end of file", "Type mismatch", ...
    QString failureText() const;
    QString path() const { return filePath; }

    static QString textOf(Failure failure);

private:
    Failure kind;
    QString filePath;
};

} // namespace wm
