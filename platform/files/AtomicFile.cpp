#include "platform/files/AtomicFile.h"

#include "platform/files/DataError.h"
#include "platform/files/SystemFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace wm {
namespace {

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

mode_t newFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// The rename is in the folder's entries; without this a power cut may still undo it.
// The new file is in place by now, so a failure here is no failure of the replacement.
void syncFolder(const QString& folder)
{
    const OpenFile opened(::open(nativePath(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (opened)
        ::fsync(opened.get());
}

// The program's temporaries of the file named fileName, or of any file when it is empty.
QRegularExpression temporariesOf(const QString& fileName)
{
    const QString file = fileName.isEmpty() ? QStringLiteral(".+") : QRegularExpression::escape(fileName);
    return QRegularExpression(QStringLiteral("^\\.") + file + QRegularExpression::escape(temporaryMark)
                              + QStringLiteral("[A-Za-z0-9]{6}$"));
}

void removeTemporaries(const QString& folder, const QRegularExpression& temporaries)
{
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!temporaries.match(name).hasMatch())
            continue;
        const QByteArray path = nativePath(dir.filePath(name));
        const OpenFile temporary(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        // Only a plain file that no running replacement holds, still under its name once
        // locked: a replacement locks its temporary from its creation to its rename.
        if (temporary && ::fstat(temporary.get(), &info) == 0 && S_ISREG(info.st_mode)
            && temporary.tryLockExclusively() == 0 && temporary.isNamedBy(path))
            ::unlink(path.constData());
    }
}

} // namespace

PendingReplacement::PendingReplacement(const QString& path, const QByteArray& bytes)
    : shownPath(path), file(finalTarget(path))
{
    // An old file must be one the user may write, as a plain open for writing would ask;
    // the rename alone needs only the folder.
    const OpenFile old(::open(nativePath(file).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!old && errno != ENOENT && errno != ENOTDIR)
        fail(errno);
    struct stat oldInfo {};
    if (old && (::fstat(old.get(), &oldInfo) != 0 || !S_ISREG(oldInfo.st_mode)))
        fail(EIO); // a device or a pipe in the place of a data file is never replaced

    try {
        createTemporary();
        writeTemporary(bytes, old ? oldInfo.st_mode & 07777 : newFileMode());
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
// for a left-over and remove it, and then another is made.
void PendingReplacement::createTemporary()
{
    const QString folder = QFileInfo(file).absolutePath();
    const QString pattern = folder + QStringLiteral("/.") + QFileInfo(file).fileName() + temporaryMark + QStringLiteral("XXXXXX");
    for (;;) {
        temporaryName = nativePath(pattern);
        temporary = OpenFile(::mkstemp(temporaryName.data()));
        if (!temporary) {
            const int error = errno;
            if (error == EACCES || error == EPERM || error == EROFS)
                throw DataError(DataError::failureOfSystemError(error), folder,
                                QStringLiteral("this folder cannot be written, and its files are only ever replaced "
                                               "by new files written beside them"));
            fail(error);
        }
        if (faultAt(AtomicStep::TemporaryNamed))
            fail(EIO);
        if (const int error = temporary.lockExclusively(); error != 0)
            fail(error);
        if (temporary.isNamedBy(temporaryName))
            return;
    }
}

// mkstemp makes the file for its owner only: it gets the old file's permissions, or those
// of a plain create, and is written whole and synced.
void PendingReplacement::writeTemporary(const QByteArray& bytes, mode_t mode)
{
    const auto step = [this](AtomicStep reached, int error) {
        if (error != 0)
            fail(error);
        if (faultAt(reached))
            fail(EIO);
    };
    step(AtomicStep::TemporaryCreated, ::fchmod(temporary.get(), mode) == 0 ? 0 : errno);
    const qsizetype half = bytes.size() / 2;
    step(AtomicStep::HalfWritten, writeAll(temporary.get(), QByteArrayView(bytes).first(half)));
    step(AtomicStep::Written, writeAll(temporary.get(), QByteArrayView(bytes).sliced(half)));
    step(AtomicStep::Flushed, ::fsync(temporary.get()) == 0 ? 0 : errno);
}

void PendingReplacement::commit()
{
    if (::rename(temporaryName.constData(), nativePath(file).constData()) != 0)
        fail(errno);
    temporary.close();
    faultAt(AtomicStep::Renamed); // asked only to be told: nothing fails the replacement now
    syncFolder(QFileInfo(file).absolutePath());
}

void replaceFileAtomically(const QString& path, const QByteArray& bytes)
{
    PendingReplacement(path, bytes).commit();
}

void removeLeftOverTemporaries(const QString& folder)
{
    removeTemporaries(folder, temporariesOf(QString()));
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& link : files) {
        if (!link.isSymLink())
            continue;
        try {
            const QFileInfo target(finalTarget(link.absoluteFilePath()));
            if (target.absolutePath() != QFileInfo(folder).absoluteFilePath())
                removeTemporaries(target.absolutePath(), temporariesOf(target.fileName()));
        } catch (const DataError&) {
            // A loop of links leads nowhere: no file of it is ever replaced.
        }
    }
}

void setAtomicFaultHook(std::function<bool(AtomicStep)> hook)
{
    faultHook() = std::move(hook);
}

} // namespace wm
