#pragma once

#include <QByteArray>

#include <cerrno>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace wm {

// An open file descriptor, closed when it goes.
class OpenFile {
public:
    explicit OpenFile(int descriptor = -1) : fd(descriptor) {}
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OpenFile(OpenFile&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
    OpenFile& operator=(OpenFile&& other) noexcept
    {
        const OpenFile replaced(std::exchange(fd, std::exchange(other.fd, -1)));
        return *this;
    }

    int get() const { return fd; }
    explicit operator bool() const { return fd >= 0; }
    // Closes it now, for the close's own error: 0 or its errno.
    int close()
    {
        const int closing = std::exchange(fd, -1);
        return ::close(closing) == 0 ? 0 : errno;
    }
    // Tries once to take an exclusive lock (flock) on it, never waiting for another holder:
    // 0 when it is taken, else the errno of the failure (EWOULDBLOCK: held by another). The
    // program never blocks on a lock that another program may hold for ever (stopped).
    int tryLockExclusively() const { return ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : errno; }
    // Whether path (a native path, links followed) still leads to this very file: nobody has
    // removed it or put another file in its place since it was opened.
    bool isNamedBy(const QByteArray& path) const
    {
        struct stat named {};
        struct stat held {};
        return ::stat(path.constData(), &named) == 0 && ::fstat(fd, &held) == 0 && named.st_dev == held.st_dev
               && named.st_ino == held.st_ino;
    }

private:
    int fd;
};

} // namespace wm
