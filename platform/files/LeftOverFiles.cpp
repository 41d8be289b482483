#include "platform/files/LeftOverFiles.h"

#include "platform/files/AtomicFaults.h"
#include "platform/files/DataError.h"
#include "platform/files/OpenFile.h"
#include "platform/files/SystemFile.h"

#include <QByteArrayList>
#include <QFile>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wm {
namespace {

const QByteArray temporaryMark = QByteArrayLiteral(".wraithmoor-new-");
const QByteArray copyMark = QByteArrayLiteral(".wraithmoor-undo-");
constexpr qsizetype uniqueLength = 6;

// The name of the file that entry is a temporary or a copy of, by its mark; empty when entry
// is no such file.
QByteArray fileMarkedIn(QByteArrayView entry, QByteArrayView mark)
{
    if (entry.size() < 2 + mark.size() + uniqueLength || !entry.startsWith('.'))
        return {};
    const QByteArrayView unique = entry.last(uniqueLength);
    if (!std::all_of(unique.begin(), unique.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); }))
        return {};
    const QByteArrayView named = entry.chopped(uniqueLength);
    return named.endsWith(mark) ? named.sliced(1).chopped(mark.size()).toByteArray() : QByteArray();
}

QByteArrayList entriesOf(const QByteArray& folder)
{
    QByteArrayList names;
    DIR* const dir = ::opendir(folder.constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir))
        names.append(entry->d_name);
    ::closedir(dir);
    return names;
}

OpenFile openToSweep(const QByteArray& path)
{
    return OpenFile(::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
}

// Whether an open file is a left-over of the program: a plain file, not a link, that nobody
// holds (once locked, still under its name). It stays locked for as long as it stays open.
bool isLeftOver(const OpenFile& file, const QByteArray& path)
{
    struct stat info {};
    return file && ::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode) && file.tryLockExclusively() == 0
           && file.isNamedBy(path);
}

// Puts the old bytes of folder/fileName back from a copy left beside it, then removes the
// copy: 0, or the errno of what failed (the copy stays). A copy whose file has gone since is
// removed with nothing put back: the user removed the file.
int restoreFromCopy(const QByteArray& folder, const QByteArray& copyName, const QByteArray& fileName)
{
    const QByteArray copyPath = FinalTarget{folder, copyName}.path();
    const OpenFile copy = openToSweep(copyPath);
    // A copy this user may not read is still a rewrite left halfway; a link is none of the program's.
    if (!copy && errno != ENOENT && errno != ELOOP)
        return errno;
    if (!isLeftOver(copy, copyPath))
        return 0; // a running rewrite's own, or put back meanwhile
    const OpenFile file(::open(FinalTarget{folder, fileName}.path().constData(),
                               O_RDWR | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!file && errno != ENOENT)
        return errno;
    struct stat info {};
    if (file && (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)))
        return EIO;
    if (file) {
        if (const int error = putBytesBack(file.get(), copy.get()); error != 0)
            return error;
    }
    if (::unlink(copyPath.constData()) != 0)
        return errno;
    syncFolder(folder);
    return 0;
}

void removeTemporaryIfLeftOver(const QByteArray& path)
{
    const OpenFile temporary = openToSweep(path);
    if (isLeftOver(temporary, path))
        ::unlink(path.constData());
}

// Clears the left-overs of the file named onlyFile in folder, or of every file when it is empty.
void sweepFolder(const QByteArray& folder, const QByteArray& onlyFile)
{
    for (const QByteArray& entry : entriesOf(folder)) {
        const QByteArray ofTemporary = fileMarkedIn(entry, temporaryMark);
        const QByteArray ofCopy = fileMarkedIn(entry, copyMark);
        if (!ofTemporary.isEmpty() && (onlyFile.isEmpty() || ofTemporary == onlyFile))
            removeTemporaryIfLeftOver(FinalTarget{folder, entry}.path());
        if (!ofCopy.isEmpty() && (onlyFile.isEmpty() || ofCopy == onlyFile))
            restoreFromCopy(folder, entry, ofCopy);
    }
}

} // namespace

QByteArray temporaryPattern(const FinalTarget& file)
{
    return FinalTarget{file.folder, '.' + file.name + temporaryMark + "XXXXXX"}.path();
}

QByteArray copyNameOf(const QByteArray& temporaryName)
{
    return temporaryName.chopped(temporaryMark.size() + uniqueLength) + copyMark + temporaryName.last(uniqueLength);
}

int putBytesBack(int fd, int copy)
{
    struct stat info {};
    if (::fstat(copy, &info) != 0)
        return errno;
    const off_t half = info.st_size / 2;
    if (const int error = copyBytes(copy, fd, 0, half); error != 0)
        return error;
    if (atomicFaultAt(AtomicStep::HalfRestored))
        return EIO;
    if (const int error = copyBytes(copy, fd, half, info.st_size - half); error != 0)
        return error;
    if (::ftruncate(fd, info.st_size) != 0 || ::fsync(fd) != 0)
        return errno;
    return atomicFaultAt(AtomicStep::Restored) ? EIO : 0;
}

void putBackLeftOverCopies(const FinalTarget& file, const QString& shownPath)
{
    for (const QByteArray& entry : entriesOf(file.folder)) {
        if (fileMarkedIn(entry, copyMark) != file.name)
            continue;
        if (const int error = restoreFromCopy(file.folder, entry, file.name); error != 0)
            throw DataError(DataError::failureOfSystemError(error), shownPath,
                            QStringLiteral("a rewrite of it was stopped halfway, and the copy of its old content, ")
                                + QFile::decodeName(FinalTarget{file.folder, entry}.path())
                                + QStringLiteral(", cannot be put back and removed"));
    }
}

void removeLeftOverTemporaries(const QString& folder)
{
    QByteArray real;
    if (findRealFolder(QFile::encodeName(folder), real) != 0)
        return;
    sweepFolder(real, QByteArray());
    for (const QByteArray& entry : entriesOf(real)) {
        const QByteArray path = FinalTarget{real, entry}.path();
        struct stat info {};
        FinalTarget target;
        // A loop of links leads nowhere: no file of it is ever replaced.
        if (::lstat(path.constData(), &info) == 0 && S_ISLNK(info.st_mode) && findFinalTarget(path, target) == 0
            && target.folder != real)
            sweepFolder(target.folder, target.name);
    }
}

void recoverInterruptedRewrite(const QString& path)
{
    FinalTarget file;
    if (findFinalTarget(QFile::encodeName(path), file) == 0)
        putBackLeftOverCopies(file, path);
}

} // namespace wm
