#include "platform/AtomicFile.h"

#include "platform/DataError.h"
#include "platform/SystemFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace wm {
namespace {

using Failure = DataError::Failure;

// A temporary is named ".<file name>.wraithmoor-new-XXXXXX", XXXXXX being mkstemp's six
// letters and digits: hidden, and marked as the program's own, so that the removal of
// left-overs at start-up can never take a file of the user's.
const QString temporaryMark = QStringLiteral(".wraithmoor-new-");

std::function<bool(AtomicStep)>& faultHook()
{
    static std::function<bool(AtomicStep)> hook;
    return hook;
}

bool faultAt(AtomicStep step)
{
    return faultHook() && faultHook()(step);
}

QByteArray nativePath(const QString& path)
{
    return QFile::encodeName(path);
}

// The file a write to path reaches: symbolic links are followed to their final target (which
// may not exist yet), so that the target is replaced in its own folder and a link stays a link.
QString finalTarget(const QString& path)
{
    QString file = QFileInfo(path).absoluteFilePath();
    for (int links = 0; links < 40; ++links) {
        const QFileInfo info(file);
        if (!info.isSymLink())
            return file;
        file = info.symLinkTarget();
    }
    throw DataError(DataError::failureOfSystemError(ELOOP), path);
}

// An open file descriptor, closed when it goes.
class OpenFile {
public:
    explicit OpenFile(int descriptor = -1) : fd(descriptor) {}
    ~OpenFile()
    {
        if (fd >= 0)
            ::close(fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int get() const { return fd; }
    explicit operator bool() const { return fd >= 0; }
    // Closes it now, for the close's own error: 0 or its errno.
    int close()
    {
        const int closing = std::exchange(fd, -1);
        return ::close(closing) == 0 ? 0 : errno;
    }

private:
    int fd;
};

class Replacement {
public:
    Replacement(const QString& path, const QByteArray& newBytes)
        : shownPath(path), file(finalTarget(path)), bytes(newBytes)
    {
    }

    void run()
    {
        // An old file must be one the user may write, as a plain open for writing would ask;
        // the rename alone needs only the folder.
        const OpenFile old(::open(nativePath(file).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
        if (!old && errno != ENOENT && errno != ENOTDIR)
            fail(errno);
        struct stat oldInfo {};
        if (old && (::fstat(old.get(), &oldInfo) != 0 || !S_ISREG(oldInfo.st_mode)))
            fail(EIO); // a device or a pipe in the place of a data file is never replaced

        temporaryName = nativePath(QFileInfo(file).absolutePath() + QStringLiteral("/.")
                                   + QFileInfo(file).fileName() + temporaryMark + QStringLiteral("XXXXXX"));
        OpenFile temporary(::mkstemp(temporaryName.data()));
        if (!temporary) {
            const int error = errno;
            // A shared install: the list is writable, its folder is not. Rewritten in place.
            if (old && (error == EACCES || error == EPERM))
                return rewriteInPlace(old.get());
            fail(error);
        }
        // Held until the rename, so that a start-up's clean-up passes over this temporary.
        ::flock(temporary.get(), LOCK_EX);
        try {
            writeTemporary(temporary.get(), old ? oldInfo.st_mode & 07777 : newFileMode());
        } catch (...) {
            ::unlink(temporaryName.constData());
            throw;
        }
        temporary.close();
        syncFolder();
    }

private:
    [[noreturn]] void fail(int error) const { throw DataError(DataError::failureOfSystemError(error), shownPath); }

    void check(int error) const
    {
        if (error != 0)
            fail(error);
    }

    void checkStep(AtomicStep step) const
    {
        if (faultAt(step))
            fail(EIO);
    }

    static mode_t newFileMode()
    {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return 0666 & ~mask;
    }

    // mkstemp makes the file for its owner only: it gets the old file's permissions, or those
    // of a plain create, is written whole, synced, and renamed over the old file.
    void writeTemporary(int fd, mode_t mode)
    {
        if (::fchmod(fd, mode) != 0)
            fail(errno);
        checkStep(AtomicStep::TemporaryCreated);
        const qsizetype half = bytes.size() / 2;
        check(writeAll(fd, QByteArrayView(bytes).first(half)));
        checkStep(AtomicStep::HalfWritten);
        check(writeAll(fd, QByteArrayView(bytes).sliced(half)));
        if (::fsync(fd) != 0)
            fail(errno);
        checkStep(AtomicStep::Flushed);
        if (::rename(temporaryName.constData(), nativePath(file).constData()) != 0)
            fail(errno);
    }

    // Without a temporary the file itself is rewritten: only from the first byte that changes,
    // over the old bytes and then cut to the new length, so that a kill halfway leaves the
    // old list's ending in place rather than a truncated file. A failed write puts the old
    // bytes back.
    void rewriteInPlace(int fd)
    {
        QByteArray oldBytes;
        check(readAll(fd, oldBytes));
        qsizetype same = 0;
        while (same < oldBytes.size() && same < bytes.size() && oldBytes[same] == bytes[same])
            ++same;
        try {
            checkStep(AtomicStep::TemporaryCreated);
            const QByteArrayView changed = QByteArrayView(bytes).sliced(same);
            const qsizetype half = changed.size() / 2;
            check(writeAllAt(fd, changed.first(half), same));
            checkStep(AtomicStep::HalfWritten);
            check(writeAllAt(fd, changed.sliced(half), same + half));
            if (::ftruncate(fd, bytes.size()) != 0 || ::fsync(fd) != 0)
                fail(errno);
            checkStep(AtomicStep::Flushed);
        } catch (const DataError&) {
            if (writeAllAt(fd, QByteArrayView(oldBytes).sliced(same), same) == 0)
                ::ftruncate(fd, oldBytes.size());
            ::fsync(fd);
            throw;
        }
    }

    // The rename is in the folder's entries; without this a power cut may still undo it.
    // The new file is in place by now, so a failure here is no failure of the replacement.
    void syncFolder() const
    {
        const OpenFile folder(::open(nativePath(QFileInfo(file).absolutePath()).constData(),
                                     O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folder)
            ::fsync(folder.get());
    }

    QString shownPath;
    QString file;
    const QByteArray& bytes;
    QByteArray temporaryName;
};

} // namespace

void replaceFileAtomically(const QString& path, const QByteArray& bytes)
{
    Replacement(path, bytes).run();
}

void removeLeftOverTemporaries(const QString& folder)
{
    static const QRegularExpression ownTemporary(
        QStringLiteral("^\\..+") + QRegularExpression::escape(temporaryMark) + QStringLiteral("[A-Za-z0-9]{6}$"));
    const QStringList hidden = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : hidden) {
        if (!ownTemporary.match(name).hasMatch())
            continue;
        const QByteArray path = nativePath(QDir(folder).filePath(name));
        const OpenFile temporary(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        // Only a plain file that no running replacement holds.
        if (temporary && ::fstat(temporary.get(), &info) == 0 && S_ISREG(info.st_mode)
            && ::flock(temporary.get(), LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
    }
}

void setAtomicFaultHook(std::function<bool(AtomicStep)> hook)
{
    faultHook() = std::move(hook);
}

} // namespace wm
