#include "platform/files/LockHolder.h"

#include <QByteArrayList>
#include <QFile>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace wm {
namespace {

QByteArray wholeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "<major>:<minor>:<inode>", major and minor in hexadecimal.
bool namesFile(const QByteArray& place, dev_t device, ino_t inode)
{
    const QByteArrayList parts = place.split(':');
    bool read[3] = {};
    return parts.size() == 3 && parts[0].toUInt(&read[0], 16) == ::major(device)
           && parts[1].toUInt(&read[1], 16) == ::minor(device) && parts[2].toULongLong(&read[2]) == inode
           && read[0] && read[1] && read[2];
}

} // namespace

// A line: "<id>: [-> ]FLOCK ADVISORY WRITE <pid> <major>:<minor>:<inode> <start> <end>",
// "->" marking a lock that is waited for.
std::optional<pid_t> flockHolderIn(QByteArrayView procLocks, dev_t device, ino_t inode)
{
    for (const QByteArray& line : procLocks.toByteArray().split('\n')) {
        const QByteArrayList fields = line.simplified().split(' ');
        bool pidRead = false;
        const pid_t pid = fields.size() >= 6 ? fields[4].toInt(&pidRead) : 0;
        if (pidRead && fields[1] == "FLOCK" && namesFile(fields[5], device, inode))
            return pid;
    }
    return std::nullopt;
}

QString flockHolderOf(int fd)
{
    struct stat held {};
    if (::fstat(fd, &held) != 0)
        return QStringLiteral("another program");
    const std::optional<pid_t> holder = flockHolderIn(wholeFile(QStringLiteral("/proc/locks")), held.st_dev, held.st_ino);
    if (!holder || *holder <= 0)
        return QStringLiteral("another program");
    // A process whose name is hidden from this one is still named by its number.
    QString program = QString::fromLocal8Bit(wholeFile(QStringLiteral("/proc/%1/comm").arg(*holder)).trimmed());
    if (program.isEmpty())
        program = QStringLiteral("another program");
    return QStringLiteral("%1 (process %2)").arg(program).arg(*holder);
}

} // namespace wm
