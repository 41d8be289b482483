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
    // Takes an exclusive lock (flock) on it: waiting while another holds one, or trying once.
    // 0 when it is taken, else the errno of the failure (EWOULDBLOCK: held by another).
    int lockExclusively() const { return lock(LOCK_EX); }
    int tryLockExclusively() const { return lock(LOCK_EX | LOCK_NB); }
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
    int lock(int operation) const
    {
        int result;
        do
            result = ::flock(fd, operation);
        while (result != 0 && errno == EINTR);
        return result == 0 ? 0 : errno;
    }

    int fd;
};

} // namespace wm
