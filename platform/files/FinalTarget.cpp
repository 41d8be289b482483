#include "platform/files/FinalTarget.h"

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace wm {
namespace {

// As many links as the kernel follows for one path before it gives up with ELOOP.
constexpr int linkLimit = 40;

int readLink(const QByteArray& path, QByteArray& target)
{
    QByteArray buffer(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t size = ::readlink(path.constData(), buffer.data(), static_cast<size_t>(buffer.size()));
        if (size < 0)
            return errno;
        if (size < buffer.size()) {
            target = buffer.first(size);
            return 0;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The folder part of a path: what stands before its last slash.
QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.first(slash);
}

// A path that ends with a slash names a folder, which an open that may create a file refuses
// (EISDIR) once the folder that would hold it is there.
int errorOfFolderPath(QByteArray path)
{
    while (path.size() > 1 && path.endsWith('/'))
        path.chop(1);
    QByteArray real;
    const int error = findRealFolder(folderOf(path), real);
    return error != 0 ? error : EISDIR;
}

} // namespace

QByteArray FinalTarget::path() const
{
    return (folder.endsWith('/') ? folder : folder + '/') + name;
}

int findRealFolder(const QByteArray& folder, QByteArray& real)
{
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(folder.constData(), nullptr), &std::free);
    if (!resolved)
        return errno;
    real = resolved.get();
    return 0;
}

int findFinalTarget(const QByteArray& path, FinalTarget& target)
{
    QByteArray next = path;
    for (int links = 0;; ++links) {
        if (next.isEmpty())
            return ENOENT;
        if (next.endsWith('/'))
            return errorOfFolderPath(next);
        target.name = next.sliced(next.lastIndexOf('/') + 1);
        if (target.name == "." || target.name == "..")
            return EISDIR;
        if (const int error = findRealFolder(folderOf(next), target.folder); error != 0)
            return error;
        struct stat info {};
        if (::lstat(target.path().constData(), &info) != 0)
            return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(info.st_mode))
            return 0;
        if (links == linkLimit)
            return ELOOP;
        QByteArray link;
        if (const int error = readLink(target.path(), link); error != 0)
            return error;
        next = link.startsWith('/') ? link : target.path().chopped(target.name.size()) + link;
    }
}

} // namespace wm
