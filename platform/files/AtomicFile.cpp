#include "platform/files/AtomicFile.h"

#include "platform/files/AtomicFaults.h"
#include "platform/files/DataError.h"
#include "platform/files/FileAttributes.h"
#include "platform/files/LeftOverFiles.h"
#include "platform/files/SystemFile.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wm {
namespace {

// Writes bytes over an open file from its start and cuts it to their size: 0, or the errno.
int overwriteFile(int fd, const BytePieces& bytes)
{
    const qint64 size = sizeOf(bytes);
    if (::lseek(fd, 0, SEEK_SET) != 0)
        return errno;
    if (const int error = writePieces(fd, bytes, 0, size / 2); error != 0)
        return error;
    if (atomicFaultAt(AtomicStep::HalfRewritten))
        return EIO;
    if (const int error = writePieces(fd, bytes, size / 2, size); error != 0)
        return error;
    return ::ftruncate(fd, size) == 0 ? 0 : errno;
}

} // namespace

PendingReplacement::PendingReplacement(const QString& path, const QByteArray& bytes)
    : shownPath(path), givenBytes(bytes), newBytes{givenBytes}
{
    prepare();
}

PendingReplacement::PendingReplacement(const QString& path, const BytePieces& pieces)
    : shownPath(path), newBytes(pieces)
{
    prepare();
}

void PendingReplacement::prepare()
{
    if (const int error = findFinalTarget(QFile::encodeName(shownPath), file); error != 0)
        fail(error);
    putBackLeftOverCopies(file, shownPath);
    // An old file must be one the user may write, as a plain open for writing would ask;
    // the rename alone needs only the folder.
    OpenFile old(::open(file.path().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!old && errno != ENOENT)
        fail(errno);
    struct stat oldInfo {};
    if (old && (::fstat(old.get(), &oldInfo) != 0 || !S_ISREG(oldInfo.st_mode)))
        fail(EIO); // a device or a pipe in the place of a data file is never replaced

    try {
        createTemporary(!old);
        if (!old || (oldInfo.st_nlink == 1 && takeFileAttributes(old.get(), oldInfo, temporary.get()))) {
            writeTemporary();
            return;
        }
        inPlace = std::move(old);
        keepOldBytes(oldInfo);
    } catch (...) {
        if (temporary)
            ::unlink(temporaryName.constData());
        throw;
    }
}

PendingReplacement::~PendingReplacement()
{
    if (temporary)
        ::unlink(temporaryName.constData());
}

void PendingReplacement::fail(int error) const
{
    throw DataError(DataError::failureOfSystemError(error), shownPath);
}

// mkstemp's file, locked until the rename. A start-up's removal of left-overs takes only
// temporaries it can lock: in the moment between mkstemp and the lock it may take this one
// for a left-over and remove it, and then another is made. A new file is made again under
// mkstemp's name as a plain create makes it, with the umask or the folder's default ACL; a
// temporary that takes an old file's place is its owner's alone until it has the old file's
// permissions. The lock is only tried: another program that holds it is removing the file,
// and may be stopped while it does.
void PendingReplacement::createTemporary(bool asPlainCreate)
{
    for (;;) {
        temporaryName = temporaryPattern(file);
        temporary = OpenFile(::mkstemp(temporaryName.data()));
        if (temporary && asPlainCreate) {
            ::unlink(temporaryName.constData());
            temporary = OpenFile(
                ::open(temporaryName.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0666));
            if (!temporary && errno == EEXIST)
                continue;
        }
        if (!temporary) {
            const int error = errno;
            if (error == EACCES || error == EPERM || error == EROFS)
                throw DataError(DataError::failureOfSystemError(error), QFile::decodeName(file.folder),
                                QStringLiteral("this folder cannot be written, and a file in it is never rewritten "
                                               "without a file written beside it first"));
            fail(error);
        }
        if (atomicFaultAt(AtomicStep::TemporaryNamed))
            fail(EIO);
        const int error = temporary.tryLockExclusively();
        if (error != 0 && error != EWOULDBLOCK)
            fail(error);
        if (error == 0 && temporary.isNamedBy(temporaryName))
            return;
    }
}

// A step done: fails with its error, or where the tests' hook makes it fail.
void PendingReplacement::reach(AtomicStep step, int error) const
{
    if (error != 0)
        fail(error);
    if (atomicFaultAt(step))
        fail(EIO);
}

// Written whole and synced.
void PendingReplacement::writeTemporary()
{
    reach(AtomicStep::TemporaryCreated, 0);
    const qint64 size = sizeOf(newBytes);
    reach(AtomicStep::HalfWritten, writePieces(temporary.get(), newBytes, 0, size / 2));
    reach(AtomicStep::Written, writePieces(temporary.get(), newBytes, size / 2, size));
    reach(AtomicStep::Flushed, ::fsync(temporary.get()) == 0 ? 0 : errno);
}

// The temporary becomes the copy of the old bytes, readable by those who may read the file so
// that any of them can put it back: the file's group and ACL where this user may give the
// group, else no more for this user's group than the file gives to all.
void PendingReplacement::keepOldBytes(const struct stat& oldInfo)
{
    const bool groupGiven = ::fchown(temporary.get(), static_cast<uid_t>(-1), oldInfo.st_gid) == 0;
    const mode_t mode = oldInfo.st_mode & 0666;
    const mode_t copyMode = groupGiven ? mode : (mode & 0606) | ((mode & 06) << 3);
    const int error = ::fchmod(temporary.get(), copyMode) == 0 ? 0 : errno;
    if (groupGiven)
        takeAccessAcl(inPlace.get(), temporary.get());
    reach(AtomicStep::TemporaryCreated, error);
    const off_t half = oldInfo.st_size / 2;
    reach(AtomicStep::HalfWritten, copyBytes(inPlace.get(), temporary.get(), 0, half));
    reach(AtomicStep::Written, copyBytes(inPlace.get(), temporary.get(), half, -1));
    reach(AtomicStep::Flushed, ::fsync(temporary.get()) == 0 ? 0 : errno);
    const QByteArray copyName = copyNameOf(temporaryName);
    if (::rename(temporaryName.constData(), copyName.constData()) != 0)
        fail(errno);
    temporaryName = copyName;
    syncFolder(file.folder);
    if (atomicFaultAt(AtomicStep::CopyKept))
        fail(EIO);
}

void PendingReplacement::commit()
{
    if (inPlace) {
        rewriteInPlace();
        return;
    }
    if (::rename(temporaryName.constData(), file.path().constData()) != 0)
        fail(errno);
    temporary.close();
    atomicFaultAt(AtomicStep::Renamed); // asked only to be told: nothing fails the replacement now
    syncFolder(file.folder);
}

// The new bytes over the old ones, synced before the copy goes. A write that fails puts the
// old bytes back and removes the copy; when even that fails, the copy stays for the next start.
void PendingReplacement::rewriteInPlace()
{
    int error = overwriteFile(inPlace.get(), newBytes);
    if (error == 0 && atomicFaultAt(AtomicStep::Rewritten))
        error = EIO;
    if (error == 0 && ::fsync(inPlace.get()) != 0)
        error = errno;
    if (error == 0 && atomicFaultAt(AtomicStep::RewriteFlushed))
        error = EIO;
    if (error != 0) {
        if (putBytesBack(inPlace.get(), temporary.get()) == 0)
            ::unlink(temporaryName.constData());
        temporary.close();
        fail(error);
    }
    ::unlink(temporaryName.constData());
    temporary.close();
    atomicFaultAt(AtomicStep::CopyRemoved); // asked only to be told: the rewrite is done
    syncFolder(file.folder);
}

void replaceFileAtomically(const QString& path, const QByteArray& bytes)
{
    PendingReplacement(path, bytes).commit();
}

void replaceFileAtomically(const QString& path, const BytePieces& pieces)
{
    PendingReplacement(path, pieces).commit();
}

} // namespace wm
