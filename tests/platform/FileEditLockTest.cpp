// The edit lock of a list while another program holds it: the holder named from the system's
// lock table, and the wait that never blocks, asks after a while and can be given up.
#include "platform/files/FileEditLock.h"
#include "platform/files/LockHolder.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/HeldList.h"
#include "tests/support/ScriptedSeam.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace wm::test {
namespace {

// ---------------------------------------------------------------------------------------
// The holder, from the lines of /proc/locks

struct TableCase {
    const char* what;
    QByteArray locks;
    std::optional<pid_t> holder;
};

void PrintTo(const TableCase& c, std::ostream* out)
{
    *out << c.what;
}

class LockTable : public ::testing::TestWithParam<TableCase> {};

// The file: device 259:18 (hexadecimal 103:12 in the table), inode 5318082.
TEST_P(LockTable, NamesTheProcessThatHoldsAFlockOnTheFile)
{
    EXPECT_EQ(flockHolderIn(GetParam().locks, ::makedev(259, 18), 5318082), GetParam().holder);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, LockTable,
    ::testing::Values(
        TableCase{"an exclusive flock", "1: FLOCK  ADVISORY  WRITE 5446 103:12:5318082 0 EOF\n", 5446},
        TableCase{"a shared flock, which keeps an exclusive one out too",
                  "1: FLOCK  ADVISORY  READ 812 103:12:5318082 0 EOF\n", 812},
        TableCase{"among other files' locks, and after a lock waited for",
                  "1: POSIX  ADVISORY  WRITE 77 103:12:5318082 0 EOF\n"
                  "2: FLOCK  ADVISORY  WRITE 90 fe:00:5318082 0 EOF\n"
                  "3: FLOCK  ADVISORY  WRITE 91 103:12:5318083 0 EOF\n"
                  "3: -> FLOCK  ADVISORY  WRITE 92 103:12:5318082 0 EOF\n"
                  "4: FLOCK  ADVISORY  WRITE 93 103:12:5318082 0 EOF\n",
                  93},
        TableCase{"only a lock waited for", "1: -> FLOCK  ADVISORY  WRITE 92 103:12:5318082 0 EOF\n", std::nullopt},
        TableCase{"a record lock (fcntl), which does not keep a flock out",
                  "1: POSIX  ADVISORY  WRITE 77 103:12:5318082 0 EOF\n", std::nullopt},
        TableCase{"the same inode on another device", "1: FLOCK  ADVISORY  WRITE 90 fe:00:5318082 0 EOF\n",
                  std::nullopt},
        TableCase{"an empty table", "", std::nullopt},
        TableCase{"a line cut short", "1: FLOCK  ADVISORY  WRITE 90", std::nullopt}));

// A second program holding a file's lock: a forked copy that locks it, says its process id
// and keeps the lock until it is let go.
class SecondProgramHolding {
public:
    explicit SecondProgramHolding(const QString& path)
    {
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(letGo), 0);
        program.emplace([&] {
            const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
            EXPECT_EQ(::flock(fd, LOCK_EX), 0);
            const pid_t self = ::getpid();
            EXPECT_EQ(::write(ready[1], &self, sizeof self), static_cast<ssize_t>(sizeof self));
            char end = 0;
            ::close(letGo[1]);
            EXPECT_EQ(::read(letGo[0], &end, 1), 0);
        });
        ::close(ready[1]);
        ::close(letGo[0]);
        EXPECT_EQ(::read(ready[0], &id, sizeof id), static_cast<ssize_t>(sizeof id));
        ::close(ready[0]);
    }
    ~SecondProgramHolding()
    {
        ::close(letGo[1]);
        EXPECT_EQ(program->wait(), 0);
    }
    SecondProgramHolding(const SecondProgramHolding&) = delete;
    SecondProgramHolding& operator=(const SecondProgramHolding&) = delete;

    pid_t processId() const { return id; }

private:
    int ready[2] = {-1, -1};
    int letGo[2] = {-1, -1};
    std::optional<ChildProcess> program;
    pid_t id = 0;
};

class BusyList : public ::testing::Test {
protected:
    BusyList()
    {
        QFile file(list);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    bool lockIsFree() const { return HeldList::isFree(list); }
    QByteArray contents() const
    {
        QFile file(list);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    QTemporaryDir folder;
    const QString list = folder.filePath(QStringLiteral("Summon List.txt"));
    const QByteArray bytes = "Imp ! small\r\n@\r\n\r\n";
    ScriptedSeam script;
};

TEST_F(BusyList, TheHolderIsNamedByItsProgramAndProcess)
{
    const int fd = ::open(QFile::encodeName(list).constData(), O_RDONLY | O_CLOEXEC);
    EXPECT_EQ(flockHolderOf(fd), QStringLiteral("another program"));
    {
        const SecondProgramHolding holder(list);
        // A forked copy: this program's name, another process.
        const QString name = HeldList::holderWords().section(QStringLiteral(" (process "), 0, 0);
        EXPECT_EQ(flockHolderOf(fd), QStringLiteral("%1 (process %2)").arg(name).arg(holder.processId()));
    }
    ::close(fd);
}

// ---------------------------------------------------------------------------------------
// The wait: a turn of 100 ms at a time through the seam, the question after 25 turns and
// then after every 300 more, the list held here on a descriptor of its own.

struct WaitCase {
    const char* what;
    std::optional<int> letGoAtWait; // the holder closes the list in this wait
    std::vector<int> answers;
    int waits;
    std::vector<int> questionsAfterWaits; // how many waits came before each question
};

void PrintTo(const WaitCase& c, std::ostream* out)
{
    *out << c.what;
}

class WaitForTheHolder : public BusyList, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitForTheHolder, TakesTheLockWhenFreeOrGivesTheEditUp)
{
    const WaitCase& c = GetParam();
    HeldList holder(list);
    script.setWaitAction([&](int wait) {
        if (c.letGoAtWait == wait)
            holder.letGo();
    });
    for (int answer : c.answers)
        script.queueMessageBoxAnswer(answer);

    std::optional<FileEditLock> lock;
    bool givenUp = false;
    try {
        lock.emplace(list);
    } catch (const EditGivenUp& error) {
        givenUp = true;
        EXPECT_EQ(error.path(), list);
    }
    EXPECT_EQ(givenUp, !c.letGoAtWait);
    EXPECT_EQ(script.waitCount(), c.waits);
    EXPECT_EQ(script.log().filter(QStringLiteral("wait 100")).size(), c.waits);

    const QString question = list + QStringLiteral(" is being changed by ") + HeldList::holderWords()
                             + QStringLiteral(". Wait for it? No leaves the list as it is.");
    std::vector<int> askedAfter;
    for (qsizetype at = 0, waits = 0; at < script.log().size(); ++at) {
        if (script.log()[at] == QStringLiteral("wait 100"))
            ++waits;
        else
            askedAfter.push_back(static_cast<int>(waits));
    }
    EXPECT_EQ(askedAfter, c.questionsAfterWaits);
    for (const auto& box : script.messageBoxes()) {
        EXPECT_EQ(box.prompt, question);
        EXPECT_EQ(box.code, vbYesNo);
        EXPECT_EQ(box.title, QStringLiteral("Summon List.txt is busy"));
    }

    if (lock) {
        EXPECT_FALSE(lockIsFree());
        lock.reset();
        EXPECT_TRUE(lockIsFree());
    }
    EXPECT_EQ(contents(), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Holders, WaitForTheHolder,
    ::testing::Values(WaitCase{"let go after three turns", 3, {}, 3, {}},
                      WaitCase{"let go in the last turn before the question", 25, {}, 25, {}},
                      WaitCase{"still held after 2.5 s, and the user gives up", std::nullopt, {vbNo}, 25, {25}},
                      WaitCase{"the user waits on, and it is let go", 40, {vbYes}, 40, {25}},
                      WaitCase{"the user waits on, still held 30 s later, and gives up", std::nullopt, {vbYes, vbNo},
                               325, {25, 325}},
                      WaitCase{"the user waits on twice, and it is let go", 400, {vbYes, vbYes}, 400, {25, 325}}));

// A holder that has put a new list in the old one's place (an edit stopped between its
// rename and its end) still holds the old file: the next try takes the new one at once.
TEST_F(BusyList, ANewListPutInPlaceByTheHolderIsTakenAtOnce)
{
    const HeldList holder(list);
    const QString replacement = folder.filePath(QStringLiteral("new"));
    script.setWaitAction([&](int wait) {
        if (wait != 2)
            return;
        QFile file(replacement);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Wisp ! light\r\n@\r\n\r\n");
        file.close();
        ASSERT_EQ(::rename(QFile::encodeName(replacement).constData(), QFile::encodeName(list).constData()), 0);
    });

    {
        const FileEditLock lock(list);
        EXPECT_EQ(script.waitCount(), 2);
        EXPECT_TRUE(script.messageBoxes().empty());
        EXPECT_FALSE(lockIsFree());
    }
    EXPECT_TRUE(lockIsFree());
}

} // namespace
} // namespace wm::test
