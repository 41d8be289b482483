#include "platform/AtomicFile.h"

#include "platform/DataError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wm {
namespace {

using Failure = DataError::Failure;

std::function<bool(AtomicStep)>& faultHook()
{
    static std::function<bool(AtomicStep)> hook;
    return hook;
}

bool faultAt(AtomicStep step)
{
    return faultHook() && faultHook()(step);
}

Failure failureOf(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Failure::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return Failure::PermissionDenied;
    default:
        return Failure::DeviceIoError;
    }
}

// The temporary file in the target's folder; removed on destruction unless committed.
class Temporary {
public:
    explicit Temporary(const QString& path)
        : target(path)
    {
        const QFileInfo info(path);
        if (info.isDir())
            throw DataError(Failure::PermissionDenied, target);
        name = QFile::encodeName(info.absolutePath() + QStringLiteral("/.") + info.fileName()
                                 + QStringLiteral(".XXXXXX"));
        fd = ::mkstemp(name.data());
        if (fd < 0)
            throw DataError(failureOf(errno), target);
        keepPermissions(info);
    }
    ~Temporary()
    {
        if (fd >= 0)
            ::close(fd);
        if (!committed)
            ::unlink(name.constData());
    }
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;

    void write(const char* data, qsizetype size)
    {
        while (size > 0) {
            const ssize_t written = ::write(fd, data, static_cast<size_t>(size));
            if (written < 0 && errno == EINTR)
                continue;
            if (written <= 0)
                fail(written < 0 ? errno : EIO);
            data += written;
            size -= written;
        }
    }

    void sync()
    {
        if (::fsync(fd) != 0)
            fail(errno);
        const int closing = fd;
        fd = -1;
        if (::close(closing) != 0)
            fail(errno);
    }

    void renameOverTarget()
    {
        if (::rename(name.constData(), QFile::encodeName(target).constData()) != 0)
            fail(errno);
        committed = true;
        syncFolder();
    }

    [[noreturn]] void fail(int error) const { throw DataError(failureOf(error), target); }

private:
    // mkstemp creates the file for its owner only; the list must stay readable as before.
    void keepPermissions(const QFileInfo& info)
    {
        struct stat old {};
        mode_t mode = 0;
        if (::stat(QFile::encodeName(info.absoluteFilePath()).constData(), &old) == 0) {
            mode = old.st_mode & 07777;
        } else {
            const mode_t mask = ::umask(0);
            ::umask(mask);
            mode = 0666 & ~mask;
        }
        if (::fchmod(fd, mode) != 0) {
            const int error = errno;
            ::close(fd);
            ::unlink(name.constData());
            fail(error);
        }
    }

    // The rename is in the folder's entries; without this a power cut may still undo it.
    // The new file is in place by now, so a failure here is no failure of the replacement.
    void syncFolder() const
    {
        const int folder = ::open(QFile::encodeName(QFileInfo(target).absolutePath()).constData(),
                                  O_RDONLY | O_DIRECTORY);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }

    QString target;
    QByteArray name;
    int fd = -1;
    bool committed = false;
};

} // namespace

void replaceFileAtomically(const QString& path, const QByteArray& bytes)
{
    Temporary temporary(path);
    if (faultAt(AtomicStep::TemporaryCreated))
        temporary.fail(EIO);
    const qsizetype half = bytes.size() / 2;
    temporary.write(bytes.constData(), half);
    if (faultAt(AtomicStep::HalfWritten))
        temporary.fail(EIO);
    temporary.write(bytes.constData() + half, bytes.size() - half);
    temporary.sync();
    if (faultAt(AtomicStep::Flushed))
        temporary.fail(EIO);
    temporary.renameOverTarget();
}

void setAtomicFaultHook(std::function<bool(AtomicStep)> hook)
{
    faultHook() = std::move(hook);
}

} // namespace wm
