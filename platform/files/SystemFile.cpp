#include "platform/files/SystemFile.h"

#include "platform/files/OpenFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

namespace wm {

namespace {

// Writes all of bytes, retrying short and interrupted writes: at the file's position, or at
// offset `at` when it is not negative. 0 when everything was written, else the errno.
int writeWhole(int fd, QByteArrayView bytes, off_t at)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const auto size = static_cast<size_t>(bytes.size() - done);
        const ssize_t written = at < 0 ? ::write(fd, bytes.data() + done, size)
                                       : ::pwrite(fd, bytes.data() + done, size, at + done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return EIO;
        done += written;
    }
    return 0;
}

} // namespace

int writeAll(int fd, QByteArrayView bytes)
{
    return writeWhole(fd, bytes, -1);
}

qint64 sizeOf(const BytePieces& pieces)
{
    qint64 size = 0;
    for (const QByteArrayView piece : pieces)
        size += piece.size();
    return size;
}

int writePieces(int fd, const BytePieces& pieces, qint64 from, qint64 to)
{
    // The place written next: a piece, and an offset in it.
    qsizetype piece = 0;
    qint64 offset = from;
    const auto advance = [&] {
        while (piece < pieces.size() && offset >= pieces[piece].size())
            offset -= pieces[piece++].size();
    };
    advance();
    // Where the file is written, and from where its bytes are not on their way to the disk yet.
    constexpr qint64 writebackStep = qint64(64) << 20;
    off_t written = ::lseek(fd, 0, SEEK_CUR);
    off_t notOnItsWay = written;
    for (qint64 left = to - from; left > 0;) {
        constexpr int batchSize = 1024; // IOV_MAX on Linux
        iovec batch[batchSize];
        int count = 0;
        qint64 batched = 0;
        const qint64 limit = std::min(left, writebackStep);
        for (qsizetype p = piece; p < pieces.size() && count < batchSize && batched < limit; ++p) {
            const qint64 skip = p == piece ? offset : 0;
            const qint64 size = std::min<qint64>(pieces[p].size() - skip, limit - batched);
            batch[count++] = {const_cast<char*>(pieces[p].data() + skip), static_cast<size_t>(size)};
            batched += size;
        }
        const ssize_t now = ::writev(fd, batch, count);
        if (now < 0 && errno == EINTR)
            continue;
        if (now < 0)
            return errno;
        if (now == 0)
            return EIO;
        left -= now;
        offset += now;
        advance();
        // Each stretch written starts on its way to the disk at once, while the next is
        // written, so that the sync that follows has little left to do. A failure here shows
        // in that sync.
        written += now;
        if (notOnItsWay >= 0 && written - notOnItsWay >= writebackStep) {
            ::sync_file_range(fd, notOnItsWay, written - notOnItsWay, SYNC_FILE_RANGE_WRITE);
            notOnItsWay = written;
        }
    }
    return 0;
}

int readAll(int fd, QByteArray& into)
{
    // Read straight into the array's room (a caller that knows the size reserves it, and a byte
    // more to find the end without growing), growing it only for a file longer than that.
    for (;;) {
        const qsizetype start = into.size();
        if (into.capacity() == start)
            into.reserve(start + std::max<qsizetype>(65536, start / 2));
        into.resize(into.capacity());
        const ssize_t got = ::pread(fd, into.data() + start, static_cast<size_t>(into.size() - start), start);
        into.truncate(start + std::max<ssize_t>(got, 0));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
    }
}

int readAt(int fd, off_t offset, qsizetype count, QByteArray& into)
{
    const qsizetype start = into.size();
    into.resize(start + count);
    qsizetype done = 0;
    while (done < count) {
        const ssize_t got = ::pread(fd, into.data() + start + done, static_cast<size_t>(count - done), offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            into.truncate(start + done);
            return got < 0 ? errno : 0;
        }
        done += got;
    }
    return 0;
}

int copyBytes(int from, int to, off_t offset, off_t length)
{
    constexpr off_t chunk = 1 << 20;
    QByteArray buffer(static_cast<qsizetype>(length < 0 ? chunk : std::min(length, chunk)), Qt::Uninitialized);
    for (off_t done = 0; length < 0 || done < length;) {
        const auto size = static_cast<size_t>(length < 0 ? chunk : std::min(length - done, chunk));
        const ssize_t got = ::pread(from, buffer.data(), size, offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0; // the end of from
        if (const int error = writeWhole(to, QByteArrayView(buffer).first(got), offset + done); error != 0)
            return error;
        done += got;
    }
    return 0;
}

void syncFolder(const QByteArray& folder)
{
    const OpenFile opened(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened)
        ::fsync(opened.get());
}

} // namespace wm
