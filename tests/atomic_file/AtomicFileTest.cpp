#include "platform/files/AtomicFile.h"
#include "platform/files/DataError.h"
#include "platform/files/FileEditLock.h"
#include "tests/atomic_file/FileTestTools.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ExpectDataError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace wm::test {
namespace {

const QByteArray oldList = "Asmodeus ! A prince of Hell\r\n@\r\n\r\n";
const QByteArray newList = "Belial ! A king\r\nAsmodeus ! A prince of Hell\r\n@\r\n\r\n";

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

ino_t inodeOf(const QString& path)
{
    return statusOf(path).st_ino;
}

// The two ways a file is replaced: a temporary renamed over it, or, for a file whose other
// names (a hard link here) a rename would part from it, a rewrite in place behind a copy of its
// old bytes.
enum class Way { Renamed, InPlace };

std::string nameOf(Way way)
{
    return way == Way::Renamed ? "Renamed" : "InPlace";
}

class BothWays : public AtomicFileTest, public ::testing::WithParamInterface<Way> {
protected:
    bool inPlace() const { return GetParam() == Way::InPlace; }

    void writeOldList() const
    {
        QFile::remove(path(secondName));
        write(path(), oldList);
        if (inPlace()) {
            ASSERT_EQ(::link(QFile::encodeName(path()).constData(), QFile::encodeName(path(secondName)).constData()),
                      0);
        }
    }
    // The list and its second name, and no temporary or copy beside them.
    QStringList listNames() const
    {
        return inPlace() ? QStringList{secondName, QStringLiteral("Summon List.txt")}
                         : QStringList{QStringLiteral("Summon List.txt")};
    }
    QStringList sortedEntries() const
    {
        QStringList names = entries();
        names.sort();
        return names;
    }
    // Each step before the new bytes are in place, in order.
    std::vector<AtomicStep> stepsBeforeTheEnd() const
    {
        std::vector<AtomicStep> steps{AtomicStep::TemporaryNamed, AtomicStep::TemporaryCreated,
                                      AtomicStep::HalfWritten, AtomicStep::Written, AtomicStep::Flushed};
        if (inPlace())
            steps.insert(steps.end(), {AtomicStep::CopyKept, AtomicStep::HalfRewritten, AtomicStep::Rewritten,
                                       AtomicStep::RewriteFlushed});
        return steps;
    }
    AtomicStep lastStep() const { return inPlace() ? AtomicStep::CopyRemoved : AtomicStep::Renamed; }

    const QString secondName = QStringLiteral("Second Name.txt");
};

INSTANTIATE_TEST_SUITE_P(AtomicFile, BothWays, ::testing::Values(Way::Renamed, Way::InPlace),
                         [](const ::testing::TestParamInfo<Way>& info) { return nameOf(info.param); });

// A fault at any step, as a full disk or a lost device would cause, leaves the old list
// byte for byte and no temporary or copy beside it.
TEST_P(BothWays, AFaultAtAnyStepLeavesTheOldFile)
{
    for (AtomicStep step : stepsBeforeTheEnd()) {
        SCOPED_TRACE(static_cast<int>(step));
        writeOldList();
        const ino_t inode = inodeOf(path());
        setAtomicFaultHook([step](AtomicStep reached) { return reached == step; });
        expectDataError([this] { replaceFileAtomically(path(), newList); }, DataError::Failure::DeviceIoError, path());
        EXPECT_EQ(contents(path()), oldList);
        EXPECT_EQ(inodeOf(path()), inode);
        EXPECT_EQ(sortedEntries(), listNames());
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

// Runs action in a child process that ends itself at step, as a kill there would.
void killedAt(AtomicStep step, const std::function<void()>& action)
{
    ChildProcess killed([&] {
        setAtomicFaultHook([step](AtomicStep reached) {
            if (reached == step)
                ::_exit(0);
            return false;
        });
        action();
        ::_exit(2); // the step was never reached
    });
    ASSERT_EQ(killed.wait(), 0) << "killed at step " << static_cast<int>(step);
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
// there would) leaves, after the next start's sweep, the old list or the new one, whole, and
// no temporary or copy. A rename leaves it whole even before.
TEST_P(BothWays, AKillAtAnyStepLeavesTheOldOrTheNewFile)
{
    std::vector<AtomicStep> steps = stepsBeforeTheEnd();
    steps.push_back(lastStep());
    for (AtomicStep step : steps) {
        SCOPED_TRACE(static_cast<int>(step));
        writeOldList();
        killedAt(step, [this] { replaceFileAtomically(path(), newList); });
        const QByteArray left = step == lastStep() ? newList : oldList;
        if (!inPlace()) {
            EXPECT_EQ(contents(path()), left);
        }
        removeLeftOverTemporaries(folder.path());
        EXPECT_EQ(contents(path()), left);
        if (inPlace()) {
            EXPECT_EQ(contents(path(secondName)), left);
        }
        EXPECT_EQ(sortedEntries(), listNames());
    }
}

// New bytes in pieces, as a list edit gives them: more pieces than one write takes, empty ones
// among them, and the half inside a long one. They reach the file one after the other, and a
// kill halfway leaves the old file.
TEST_P(BothWays, BytesInPiecesAreWrittenOneAfterTheOther)
{
    std::vector<QByteArray> parts;
    for (int i = 0; i < 3000; ++i)
        parts.push_back(i == 1500 ? QByteArray(100000, 'x') : i % 7 == 0 ? QByteArray() : QByteArray::number(i) + "\r\n");
    BytePieces pieces;
    QByteArray joined;
    for (const QByteArray& part : parts) {
        pieces.append(part);
        joined += part;
    }
    writeOldList();
    killedAt(inPlace() ? AtomicStep::HalfRewritten : AtomicStep::HalfWritten,
             [&] { replaceFileAtomically(path(), pieces); });
    removeLeftOverTemporaries(folder.path());
    EXPECT_EQ(contents(path()), oldList);

    replaceFileAtomically(path(), pieces);
    EXPECT_EQ(contents(path()), joined);
    if (inPlace()) {
        EXPECT_EQ(contents(path(secondName)), joined);
    }
    EXPECT_EQ(sortedEntries(), listNames());
}

// Two steps: until its commit nothing of the new file shows, a start's sweep leaves its
// temporary or copy alone, and dropped uncommitted it leaves the old file and neither.
TEST_P(BothWays, APendingReplacementShowsOnlyOnceCommitted)
{
    for (bool committed : {false, true}) {
        SCOPED_TRACE(committed ? "committed" : "dropped");
        writeOldList();
        {
            PendingReplacement pending(path(), newList);
            removeLeftOverTemporaries(folder.path());
            EXPECT_EQ(contents(path()), oldList);
            EXPECT_EQ(entries().size(), listNames().size() + 1);
            if (committed)
                pending.commit();
        }
        EXPECT_EQ(contents(path()), committed ? newList : oldList);
        EXPECT_EQ(sortedEntries(), listNames());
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
// its temporary and its lock, takes nothing from it and puts back no old bytes under it: the
// replacement ends as if alone.
TEST_P(BothWays, ASweepNeverTakesARunningReplacementsTemporaryOrCopy)
{
    for (AtomicStep step : stepsBeforeTheEnd()) {
        SCOPED_TRACE(static_cast<int>(step));
        writeOldList();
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
        EXPECT_EQ(sortedEntries(), listNames());
    }
}

// Another program's sweep that holds a new temporary, stopped before it removes it, never
// holds the replacement up: it makes another temporary, and the held one is the sweep's.
TEST_P(BothWays, ATemporaryHeldByAStoppedSweepIsLeftToIt)
{
    writeOldList();
    std::optional<int> held;
    setAtomicFaultHook([&](AtomicStep reached) {
        if (reached == AtomicStep::TemporaryNamed && !held) {
            const QStringList temporaries = entries().filter(QStringLiteral(".wraithmoor-new-"));
            EXPECT_EQ(temporaries.size(), 1);
            held = ::open(QFile::encodeName(path(temporaries.value(0))).constData(), O_RDONLY | O_CLOEXEC);
            EXPECT_EQ(::flock(*held, LOCK_EX), 0);
        }
        return false;
    });
    replaceFileAtomically(path(), newList);
    ASSERT_TRUE(held);
    EXPECT_EQ(contents(path()), newList);
    EXPECT_EQ(entries().size(), listNames().size() + 1);

    ::close(*held);
    removeLeftOverTemporaries(folder.path());
    EXPECT_EQ(sortedEntries(), listNames());
}

class InPlace : public BothWays {};

INSTANTIATE_TEST_SUITE_P(AtomicFile, InPlace, ::testing::Values(Way::InPlace),
                         [](const ::testing::TestParamInfo<Way>& info) { return nameOf(info.param); });

// The old bytes come back from the copy whatever stops their putting back: a rewrite whose
// failure could not put them back (the disk went), or a start killed while putting them back,
// leaves the copy for the next start.
TEST_P(InPlace, OldBytesComeBackWhateverStopsTheirPuttingBack)
{
    struct Case {
        const char* what;
        bool killed; // else failed
        AtomicStep stoppedAt;
    };
    const Case cases[] = {
        {"a failed rewrite, putting back fails halfway", false, AtomicStep::HalfRestored},
        {"a failed rewrite, putting back fails before the copy goes", false, AtomicStep::Restored},
        {"a start killed halfway through putting back", true, AtomicStep::HalfRestored},
        {"a start killed before the copy goes", true, AtomicStep::Restored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeOldList();
        if (c.killed) {
            killedAt(AtomicStep::HalfRewritten, [this] { replaceFileAtomically(path(), newList); });
            killedAt(c.stoppedAt, [this] { removeLeftOverTemporaries(folder.path()); });
        } else {
            setAtomicFaultHook(
                [&c](AtomicStep reached) { return reached == AtomicStep::HalfRewritten || reached == c.stoppedAt; });
            expectDataError([this] { replaceFileAtomically(path(), newList); }, DataError::Failure::DeviceIoError,
                            path());
            setAtomicFaultHook({});
        }
        EXPECT_EQ(entries().size(), listNames().size() + 1); // the copy
        removeLeftOverTemporaries(folder.path());
        EXPECT_EQ(contents(path()), oldList);
        EXPECT_EQ(sortedEntries(), listNames());
    }
}

// A program killed halfway through a rewrite in place, and another program's edit before any
// start: the edit starts from the old bytes, and a later start undoes nothing of it.
TEST_P(InPlace, AnEditAfterAKilledRewriteStartsFromTheOldBytes)
{
    const QByteArray killedList = "Belial ! A king\r\n@\r\n\r\n";
    const QByteArray otherList = "Imp ! small\r\n@\r\n\r\n";
    for (bool byLock : {true, false}) {
        SCOPED_TRACE(byLock ? "an edit's lock" : "a rewrite with no lock");
        writeOldList();
        killedAt(AtomicStep::HalfRewritten, [&] { replaceFileAtomically(path(), killedList); });
        ASSERT_NE(contents(path()), oldList);
        if (byLock) {
            const FileEditLock lock(path());
            EXPECT_EQ(contents(path()), oldList);
        }
        replaceFileAtomically(path(), otherList);
        EXPECT_EQ(sortedEntries(), listNames());
        removeLeftOverTemporaries(folder.path());
        EXPECT_EQ(contents(path()), otherList);
    }
}

// A list of some megabytes is copied and put back piece by piece, whole.
TEST_P(InPlace, ALongListComesBackWhole)
{
    QByteArray longList;
    for (int entry = 0; longList.size() < 3'500'000; ++entry)
        longList += "Spirit " + QByteArray::number(entry) + " ! bound\r\n";
    longList += "@\r\n\r\n";
    writeOldList();
    write(path(), longList);
    killedAt(AtomicStep::Rewritten, [this] { replaceFileAtomically(path(), newList); });
    removeLeftOverTemporaries(folder.path());
    EXPECT_TRUE(contents(path()) == longList);
    replaceFileAtomically(path(), longList + longList);
    EXPECT_TRUE(contents(path(secondName)) == longList + longList);
    EXPECT_EQ(sortedEntries(), listNames());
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
