#include "platform/files/AtomicFile.h"
#include "platform/files/DataError.h"
#include "tests/atomic_file/FileTestTools.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ExpectDataError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace wm::test {
namespace {

const QByteArray oldList = "Asmodeus ! A prince of Hell\r\n@\r\n\r\n";
const QByteArray newList = "Asmodeus ! A prince of Hell\r\nBelial ! A king\r\n@\r\n\r\n";

class AtomicFileTest : public ::testing::Test {
protected:
    void TearDown() override { setAtomicFaultHook({}); }

    QString path(const QString& name = QStringLiteral("Summon List.txt")) const
    {
        return folder.filePath(name);
    }
    // Only the named file: no temporary is left behind.
    QStringList entries() const
    {
        return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    QTemporaryDir folder;
};

TEST_F(AtomicFileTest, ReplacesTheWholeFileAndKeepsItsPermissions)
{
    write(path(), oldList);
    ::chmod(QFile::encodeName(path()).constData(), 0640);
    replaceFileAtomically(path(), newList);
    EXPECT_EQ(contents(path()), newList);
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Summon List.txt")});
}

TEST_F(AtomicFileTest, CreatesAMissingFileReadableAsAPlainCreateWould)
{
    const mode_t mask = ::umask(022);
    replaceFileAtomically(path(QStringLiteral("DAMNED.txt")), "Damned\r\n");
    ::umask(mask);
    EXPECT_EQ(contents(path(QStringLiteral("DAMNED.txt"))), QByteArray("Damned\r\n"));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path(QStringLiteral("DAMNED.txt"))).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(AtomicFileTest, WritesAnEmptyFile)
{
    write(path(), oldList);
    replaceFileAtomically(path(), QByteArray());
    EXPECT_EQ(contents(path()), QByteArray());
}

const AtomicStep stepsBeforeTheRename[] = {AtomicStep::TemporaryNamed, AtomicStep::TemporaryCreated,
                                           AtomicStep::HalfWritten, AtomicStep::Written, AtomicStep::Flushed};

// A fault at any step, as a full disk or a lost device would cause, leaves the old list
// byte for byte and no temporary beside it.
TEST_F(AtomicFileTest, AFaultAtAnyStepLeavesTheOldFile)
{
    for (AtomicStep step : stepsBeforeTheRename) {
        SCOPED_TRACE(static_cast<int>(step));
        write(path(), oldList);
        setAtomicFaultHook([step](AtomicStep reached) { return reached == step; });
        expectDataError([this] { replaceFileAtomically(path(), newList); }, DataError::Failure::DeviceIoError, path());
        EXPECT_EQ(contents(path()), oldList);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("Summon List.txt")});
    }
}

// Root passes every permission check; checked as nobody (a file-system identity of this
// thread alone, which also drops root's overrides), permissions hold for it too.
template <typename Action>
void asAnotherUser(Action&& action)
{
    const bool asRoot = ::geteuid() == 0;
    if (asRoot)
        ::setfsuid(65534);
    action();
    if (asRoot)
        ::setfsuid(0);
}

ino_t inodeOf(const QString& path)
{
    return statusOf(path).st_ino;
}

// What may be written: the list as a plain open for writing would allow it, in a folder that
// can be written. A folder that cannot be written is named: a list in it, even a writable one,
// is never rewritten in place, where a kill halfway would leave it cut short.
TEST_F(AtomicFileTest, PermissionsAreThoseOfAnOpenForWritingInAWritableFolder)
{
    struct Case {
        const char* what;
        mode_t folderMode;
        std::optional<mode_t> fileMode; // none: no file yet
        std::optional<DataError::Failure> failure;
        bool folderNamed;
    };
    const Case cases[] = {
        {"a writable list in a writable folder", 0777, 0666, std::nullopt, false},
        {"a read-only list in a writable folder", 0777, 0444, DataError::Failure::PermissionDenied, false},
        {"a read-only list in a read-only folder", 0555, 0444, DataError::Failure::PermissionDenied, false},
        {"a new file in a read-only folder", 0555, std::nullopt, DataError::Failure::PermissionDenied, true},
        {"a writable list in a read-only folder", 0555, 0666, DataError::Failure::PermissionDenied, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        QFile::remove(path());
        if (c.fileMode) {
            write(path(), oldList);
            ::chmod(QFile::encodeName(path()).constData(), *c.fileMode);
        }
        const ino_t before = c.fileMode ? inodeOf(path()) : 0;
        ::chmod(QFile::encodeName(folder.path()).constData(), c.folderMode);
        asAnotherUser([&] {
            if (c.failure)
                expectDataError([&] { replaceFileAtomically(path(), newList); }, *c.failure,
                                c.folderNamed ? folder.path() : path());
            else
                replaceFileAtomically(path(), newList);
        });
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        if (!c.fileMode) {
            EXPECT_TRUE(entries().isEmpty());
            continue;
        }
        EXPECT_EQ(contents(path()), c.failure ? oldList : newList);
        if (c.failure) {
            EXPECT_EQ(inodeOf(path()), before);
        }
        EXPECT_EQ(statusOf(path()).st_uid, ::geteuid()); // rewritten by another, it is still the owner's
        EXPECT_EQ(entries(), QStringList{QStringLiteral("Summon List.txt")});
    }
}

// A replacement killed at any moment (a child process ends itself at each step, as a kill
// there would) leaves the old list or the new one, whole, and a temporary that the next
// start's sweep removes.
TEST_F(AtomicFileTest, AKillAtAnyStepLeavesTheOldOrTheNewFile)
{
    struct Case {
        AtomicStep step;
        QByteArray left;
    };
    std::vector<Case> cases;
    for (AtomicStep step : stepsBeforeTheRename)
        cases.push_back({step, oldList});
    cases.push_back({AtomicStep::Renamed, newList});
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        write(path(), oldList);
        ChildProcess killed([&] {
            setAtomicFaultHook([&c](AtomicStep reached) {
                if (reached == c.step)
                    ::_exit(0);
                return false;
            });
            replaceFileAtomically(path(), newList);
            ::_exit(2); // the step was never reached
        });
        ASSERT_EQ(killed.wait(), 0);
        EXPECT_EQ(contents(path()), c.left);
        removeLeftOverTemporaries(folder.path());
        EXPECT_EQ(entries(), QStringList{QStringLiteral("Summon List.txt")});
    }
}

// Two steps: until its commit nothing of the new file shows, a start's sweep leaves its
// temporary alone, and dropped uncommitted it leaves the old file and no temporary.
TEST_F(AtomicFileTest, APendingReplacementShowsOnlyOnceCommitted)
{
    for (bool committed : {false, true}) {
        SCOPED_TRACE(committed ? "committed" : "dropped");
        write(path(), oldList);
        {
            PendingReplacement pending(path(), newList);
            removeLeftOverTemporaries(folder.path());
            EXPECT_EQ(contents(path()), oldList);
            EXPECT_EQ(entries().size(), 2);
            if (committed)
                pending.commit();
        }
        EXPECT_EQ(contents(path()), committed ? newList : oldList);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("Summon List.txt")});
    }
}

// Only the program's own temporaries go, and none that a replacement still writes.
TEST_F(AtomicFileTest, LeftOverTemporariesAreRemovedAndNothingElse)
{
    const QStringList leftOvers = {
        QStringLiteral(".Summon List.txt.wraithmoor-new-aB3xYz"),
        QStringLiteral(".Tome of Knowledge.txt.wraithmoor-new-000000"),
    };
    const QStringList kept = {
        QStringLiteral("Summon List.txt"),
        QStringLiteral(".Summon List.txt.wraithmoor-new-aB3xY"),
        QStringLiteral(".Summon List.txt.wraithmoor-new-aB3xYz.bak"),
        QStringLiteral(".Summon List.txt.aB3xYz"),
        QStringLiteral("Summon List.txt.wraithmoor-new-aB3xYz"),
        QStringLiteral("..wraithmoor-new-aB3xYz"),
        QStringLiteral(".notes.txt.wraithmoor-old-aB3xYz"),
        QStringLiteral(".in use.wraithmoor-new-aB3xYz"),
    };
    for (const QString& name : leftOvers + kept)
        write(path(name), "x");
    ASSERT_TRUE(QFile::link(path(QStringLiteral("Summon List.txt")), path(QStringLiteral(".link.wraithmoor-new-aB3xYz"))));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral(".folder.wraithmoor-new-aB3xYz")));
    const int inUse = ::open(QFile::encodeName(path(QStringLiteral(".in use.wraithmoor-new-aB3xYz"))).constData(), O_RDONLY);
    ASSERT_EQ(::flock(inUse, LOCK_EX), 0);

    removeLeftOverTemporaries(folder.path());
    ::close(inUse);

    QStringList left = entries();
    QStringList expected = kept + QStringList{QStringLiteral(".link.wraithmoor-new-aB3xYz")};
    left.sort();
    expected.sort();
    EXPECT_EQ(left.join(u'|').toStdString(), expected.join(u'|').toStdString());
    EXPECT_TRUE(QFileInfo(path(QStringLiteral(".folder.wraithmoor-new-aB3xYz"))).isDir());
}

// A list linked into another folder is replaced there, so its left-over temporary is there:
// the sweep of the data folder follows its links, and takes only that file's temporaries.
TEST_F(AtomicFileTest, LeftOverTemporariesOfALinkedListAreRemovedInItsTargetsFolder)
{
    const QTemporaryDir synced;
    const QString target = synced.filePath(QStringLiteral("Kept Spirits.txt"));
    write(target, oldList);
    ASSERT_TRUE(QFile::link(target, path()));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("loop")), path(QStringLiteral("loop"))));
    const QString leftOver = QStringLiteral(".Kept Spirits.txt.wraithmoor-new-aB3xYz");
    const QString another = QStringLiteral(".Notes.txt.wraithmoor-new-aB3xYz");
    write(synced.filePath(leftOver), "x");
    write(synced.filePath(another), "x");

    removeLeftOverTemporaries(folder.path());

    EXPECT_FALSE(QFileInfo::exists(synced.filePath(leftOver)));
    EXPECT_TRUE(QFileInfo::exists(synced.filePath(another)));
    EXPECT_EQ(contents(target), oldList);
}

// Another start sweeping at any step of a running replacement, even between the creation of
// its temporary and its lock, takes nothing from it: the replacement ends as if alone.
TEST_F(AtomicFileTest, ASweepNeverRemovesARunningReplacementsTemporary)
{
    for (AtomicStep step : stepsBeforeTheRename) {
        SCOPED_TRACE(static_cast<int>(step));
        write(path(), oldList);
        bool swept = false;
        setAtomicFaultHook([&](AtomicStep reached) {
            if (reached == step && !swept) {
                swept = true;
                removeLeftOverTemporaries(folder.path());
            }
            return false;
        });
        replaceFileAtomically(path(), newList);
        EXPECT_TRUE(swept);
        EXPECT_EQ(contents(path()), newList);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("Summon List.txt")});
    }
}

TEST_F(AtomicFileTest, NamesAMissingFolderOrAFolderInThePlaceOfTheFile)
{
    const QString inMissingFolder = folder.filePath(QStringLiteral("gone/Summon List.txt"));
    expectDataError([&] { replaceFileAtomically(inMissingFolder, newList); }, DataError::Failure::PathNotFound,
                    inMissingFolder);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Summon List.txt")));
    expectDataError([this] { replaceFileAtomically(path(), newList); }, DataError::Failure::PathFileAccessError, path());
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST_F(AtomicFileTest, NamesALoopOfLinks)
{
    ASSERT_TRUE(QFile::link(path(), path()));
    expectDataError([this] { replaceFileAtomically(path(), newList); }, DataError::Failure::TooManyLinks, path());
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
}

} // namespace
} // namespace wm::test
