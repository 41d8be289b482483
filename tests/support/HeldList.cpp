/*
 * Takes an exclusive, non-blocking flock on a descriptor that this object opens and owns. The lock
 * lasts until letGo or destruction closes that descriptor. isFree probes a file with a second
 * descriptor of its own. holderWords builds the holder text from the process's own command name
 * and pid.
 */
#include "tests/support/HeldList.h"

#include <QFile>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace wm::test {
namespace {

int openToRead(const QString& path)
{
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
}

} // namespace

HeldList::HeldList(const QString& path) : fd(openToRead(path))
{
    // LOCK_NB makes the call fail at once when the file is already locked, instead of blocking the
    // test.
    EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << "cannot hold " << path.toStdString();
}

HeldList::~HeldList()
{
    letGo();
}

void HeldList::letGo()
{
    // The exchange leaves fd at -1, so a letGo followed by the destructor closes the descriptor
    // once only.
    if (fd >= 0)
        ::close(std::exchange(fd, -1));
}

QString HeldList::holderWords()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    EXPECT_TRUE(comm.open(QIODevice::ReadOnly));
    return QStringLiteral("%1 (process %2)").arg(QString::fromLocal8Bit(comm.readAll().trimmed())).arg(::getpid());
}

bool HeldList::isFree(const QString& path)
{
    const int other = openToRead(path);
    // A fresh descriptor has its own flock, so the probe fails even against a HeldList in this
    // same process. A probe lock that succeeds goes away when other is closed.
    const bool free = ::flock(other, LOCK_EX | LOCK_NB) == 0;
    ::close(other);
    return free;
}

} // namespace wm::test
