#include "platform/files/FileEditLock.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/BusyListWait.h"
#include "platform/files/DataError.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>

namespace wm {
namespace {

// Opened for writing where the user may write it: a file system that shares locks between
// machines (NFS) grants an exclusive lock only on a file open for writing.
int openToLock(const QByteArray& path)
{
    const int flags = O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    const int fd = ::open(path.constData(), O_RDWR | flags);
    return fd >= 0 ? fd : ::open(path.constData(), O_RDONLY | flags);
}

OpenFile lockedFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    BusyListWait wait(path);
    for (;;) {
        OpenFile file(openToLock(name));
        if (!file)
            return file;
        // Opened afresh at every try: a rewrite by the holder puts a new, free file in place.
        const int error = file.tryLockExclusively();
        if (error == EWOULDBLOCK) {
            wait.waitForHolderOf(file);
            continue;
        }
        if (error != 0)
            throw DataError(DataError::failureOfSystemError(error), path);
        if (file.isNamedBy(name))
            return file;
    }
}

} // namespace

FileEditLock::FileEditLock(const QString& path) : locked(lockedFile(path))
{
    recoverInterruptedRewrite(path);
}

EditGivenUp::EditGivenUp(const QString& path)
    : std::runtime_error(("the edit of " + path + " was given up").toStdString()), listPath(path)
{
}

} // namespace wm
