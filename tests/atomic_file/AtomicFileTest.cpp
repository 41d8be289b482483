#include "platform/AtomicFile.h"
#include "platform/DataError.h"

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

namespace wm {
namespace {

const QByteArray oldList = "Asmodeus ! A prince of Hell\r\n@\r\n\r\n";
const QByteArray newList = "Asmodeus ! A prince of Hell\r\nBelial ! A king\r\n@\r\n\r\n";

QByteArray contents(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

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
    DataError::Failure failureOfReplace(const QString& target, const QByteArray& bytes)
    {
        try {
            replaceFileAtomically(target, bytes);
        } catch (const DataError& error) {
            EXPECT_EQ(error.path(), target);
            return error.failure();
        }
        ADD_FAILURE() << "no failure reported";
        return DataError::Failure::FileNotFound;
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

// A fault at any step, as a full disk or a lost device would cause, leaves the old list
// byte for byte and no temporary beside it.
TEST_F(AtomicFileTest, AFaultAtAnyStepLeavesTheOldFile)
{
    for (AtomicStep step : {AtomicStep::TemporaryCreated, AtomicStep::HalfWritten, AtomicStep::Flushed}) {
        SCOPED_TRACE(static_cast<int>(step));
        write(path(), oldList);
        setAtomicFaultHook([step](AtomicStep reached) { return reached == step; });
        EXPECT_EQ(failureOfReplace(path(), newList), DataError::Failure::DeviceIoError);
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
    struct stat info {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_ino;
}

// What may be written: the list as a plain open for writing would allow it, whatever the
// folder allows; a writable list in a folder that cannot be written is rewritten in place.
TEST_F(AtomicFileTest, PermissionsAreThoseOfAnOpenForWriting)
{
    struct Case {
        const char* what;
        mode_t folderMode;
        std::optional<mode_t> fileMode; // none: no file yet
        std::optional<DataError::Failure> failure;
    };
    const Case cases[] = {
        {"a read-only list in a writable folder", 0777, 0444, DataError::Failure::PermissionDenied},
        {"a read-only list in a read-only folder", 0555, 0444, DataError::Failure::PermissionDenied},
        {"a new file in a read-only folder", 0555, std::nullopt, DataError::Failure::PermissionDenied},
        {"a writable list in a read-only folder, in place", 0555, 0666, std::nullopt},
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
        std::optional<DataError::Failure> failure;
        asAnotherUser([&] {
            if (c.failure)
                failure = failureOfReplace(path(), newList);
            else
                replaceFileAtomically(path(), newList);
        });
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        EXPECT_EQ(failure, c.failure);
        if (!c.fileMode) {
            EXPECT_TRUE(entries().isEmpty());
            continue;
        }
        EXPECT_EQ(contents(path()), c.failure ? oldList : newList);
        EXPECT_EQ(inodeOf(path()), before);
        EXPECT_EQ(entries(), QStringList{QStringLiteral("Summon List.txt")});
    }
}

// In place, the file is written from its first changed byte and cut to its new length; a
// fault at any step puts the old bytes back.
TEST_F(AtomicFileTest, AnInPlaceRewriteOfAnyLengthOrAFaultInItLeavesAWholeFile)
{
    const QByteArray shorter = "Asmodeus ! A prince\r\n@\r\n\r\n";
    struct Case {
        QByteArray bytes;
        std::optional<AtomicStep> fault;
    };
    const Case cases[] = {
        {newList, std::nullopt},
        {shorter, std::nullopt},
        {oldList, std::nullopt},
        {newList, AtomicStep::TemporaryCreated},
        {newList, AtomicStep::HalfWritten},
        {shorter, AtomicStep::HalfWritten},
        {newList, AtomicStep::Flushed},
        {shorter, AtomicStep::Flushed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes.toStdString() + (c.fault ? " with a fault at step " + std::to_string(static_cast<int>(*c.fault)) : ""));
        write(path(), oldList);
        ::chmod(QFile::encodeName(path()).constData(), 0666);
        ::chmod(QFile::encodeName(folder.path()).constData(), 0555);
        setAtomicFaultHook([&c](AtomicStep reached) { return c.fault == reached; });
        std::optional<DataError::Failure> failure;
        asAnotherUser([&] {
            if (c.fault)
                failure = failureOfReplace(path(), c.bytes);
            else
                replaceFileAtomically(path(), c.bytes);
        });
        ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
        EXPECT_EQ(failure, c.fault ? std::optional(DataError::Failure::DeviceIoError) : std::nullopt);
        EXPECT_EQ(contents(path()), c.fault ? oldList : c.bytes);
    }
}

// A list linked into another folder (a synced one, say) stays a link, and the file it
// leads to gets the new list; its temporary lives and goes in that file's folder.
TEST_F(AtomicFileTest, ALinkStaysALinkAndItsTargetIsReplaced)
{
    const QTemporaryDir synced;
    const QString target = synced.filePath(QStringLiteral("Summon List.txt"));
    struct Case {
        const char* what;
        QString linkTo;
        bool targetExists;
    };
    const Case cases[] = {
        {"an absolute link", target, true},
        {"a relative link", QDir(folder.path()).relativeFilePath(target), true},
        {"a link to a link", QStringLiteral("second link"), true},
        {"a link to a file not there yet", target, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path());
        QFile::remove(path(QStringLiteral("second link")));
        QFile::remove(target);
        if (c.targetExists)
            write(target, oldList);
        ASSERT_TRUE(QFile::link(target, path(QStringLiteral("second link"))));
        ASSERT_EQ(::symlink(QFile::encodeName(c.linkTo).constData(), QFile::encodeName(path()).constData()), 0);
        replaceFileAtomically(path(), newList);
        EXPECT_TRUE(QFileInfo(path()).isSymLink());
        EXPECT_EQ(QFileInfo(path()).symLinkTarget(), QFileInfo(c.linkTo.startsWith(u'/') ? c.linkTo : folder.filePath(c.linkTo)).absoluteFilePath());
        EXPECT_EQ(contents(target), newList);
        EXPECT_EQ(QDir(synced.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
                  QStringList{QStringLiteral("Summon List.txt")});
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

TEST_F(AtomicFileTest, NamesAMissingFolderOrAFolderInThePlaceOfTheFile)
{
    EXPECT_EQ(failureOfReplace(folder.filePath(QStringLiteral("gone/Summon List.txt")), newList),
              DataError::Failure::PathNotFound);
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Summon List.txt")));
    EXPECT_EQ(failureOfReplace(path(), newList), DataError::Failure::PermissionDenied);
}

} // namespace
} // namespace wm
