#include "platform/files/FileEditLock.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/DataError.h"

#include <QFile>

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
    for (;;) {
        OpenFile file(openToLock(name));
        if (!file)
            return file;
        if (const int error = file.lockExclusively(); error != 0)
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

} // namespace wm
