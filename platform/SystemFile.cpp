/*
 * Repeats the system's write, pwrite and pread until a whole byte array is written or a whole file
 * read, returning 0 or an errno.
 */
#include "platform/SystemFile.h"

#include <cerrno>
#include <unistd.h>

namespace wm {
namespace {

template <typename Write>
int writeWhole(QByteArrayView bytes, Write&& write)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        // done lets pwrite aim each retry just past the bytes already written.
        const ssize_t written = write(bytes.data() + done, static_cast<size_t>(bytes.size() - done), done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        // A write that makes no progress would loop forever, so it counts as an I/O error.
        if (written == 0)
            return EIO;
        done += written;
    }
    return 0;
}

} // namespace

int writeAll(int fd, QByteArrayView bytes)
{
    return writeWhole(bytes, [fd](const char* data, size_t size, qsizetype) { return ::write(fd, data, size); });
}

int writeAllAt(int fd, QByteArrayView bytes, off_t offset)
{
    return writeWhole(bytes, [fd, offset](const char* data, size_t size, qsizetype done) {
        return ::pwrite(fd, data, size, offset + done);
    });
}

int readAll(int fd, QByteArray& into)
{
    char buffer[65536];
    for (;;) {
        // The offset is into's size, not the file position, so an empty array starts the read at
        // 0.
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, into.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        into.append(buffer, got);
    }
}

} // namespace wm
