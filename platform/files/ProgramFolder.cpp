/*
 * Gives the folder data paths are built on: the executable's own folder unless setProgramFolder
 * overrode it. A folder whose byte name does not survive Qt's decoding is opened once and reached
 * through a /proc/self/fd path, recorded in one process-wide list. shownPath uses that same list
 * to turn such paths back into the folder's own name.
 */
#include "platform/files/ProgramFolder.h"

#include <QFile>
#include <QList>

#include <climits>
#include <fcntl.h>
#include <unistd.h>

namespace wm {
namespace {

// Empty means no override, so programFolder falls back to the executable's folder.
QString& overrideFolder()
{
    static QString folder;
    return folder;
}

// A folder reached through /proc/self/fd: its own name, and the path that reaches it.
struct StandIn {
    QByteArray folder;
    QString path;
};

// Only ever grows, and each entry's descriptor stays open, so a folder seen again reuses its first
// entry.
QList<StandIn>& standIns()
{
    static QList<StandIn> folders;
    return folders;
}

QString executableFolder()
{
    static const QString folder = [] {
        char target[PATH_MAX];
        const ssize_t length = ::readlink("/proc/self/exe", target, sizeof target);
        // Any failure leaves the program folder empty for the whole run, since the result is kept.
        if (length <= 0)
            return QString();
        const QByteArray executable(target, length);
        return reachableFolder(executable.left(executable.lastIndexOf('/')));
    }();
    return folder;
}

} // namespace

QString programFolder()
{
    const QString& folder = overrideFolder();
    return folder.isEmpty() ? executableFolder() : folder;
}

void setProgramFolder(const QString& folder)
{
    overrideFolder() = folder;
}

QString reachableFolder(const QByteArray& folder)
{
    const QString name = QFile::decodeName(folder);
    if (QFile::encodeName(name) == folder)
        return name;
    for (const StandIn& standIn : standIns()) {
        if (standIn.folder == folder)
            return standIn.path;
    }
    // Held open, and never closed: the path names it for the rest of the run.
    const int fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return name;
    standIns().append({folder, QStringLiteral("/proc/self/fd/%1").arg(fd)});
    return standIns().constLast().path;
}

QString shownPath(const QString& path)
{
    for (const StandIn& standIn : standIns()) {
        const QString& reached = standIn.path;
        // The slash check keeps "/proc/self/fd/3" from matching "/proc/self/fd/31/x".
        if (path == reached || (path.startsWith(reached) && path[reached.size()] == u'/'))
            return QFile::decodeName(standIn.folder) + path.sliced(reached.size());
    }
    return path;
}

QString programPath(const QString& relativePath)
{
    QString path = relativePath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Also makes "a\b" become "/a/b", so the folder and the path always join with one slash.
    if (!path.startsWith(QLatin1Char('/')))
        path.prepend(QLatin1Char('/'));
    return programFolder() + path;
}

} // namespace wm
