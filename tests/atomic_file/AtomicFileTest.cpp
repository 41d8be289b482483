#include "platform/AtomicFile.h"
#include "platform/DataError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST_F(AtomicFileTest, AReadOnlyFolderLeavesTheOldFile)
{
    write(path(), oldList);
    ::chmod(QFile::encodeName(folder.path()).constData(), 0555);
    // Root passes every permission check; checked as nobody (a file-system identity of this
    // thread alone, which also drops root's overrides), the folder is read-only for it too.
    const bool asRoot = ::geteuid() == 0;
    if (asRoot)
        ::setfsuid(65534);
    const DataError::Failure failure = failureOfReplace(path(), newList);
    if (asRoot)
        ::setfsuid(0);
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    EXPECT_EQ(failure, DataError::Failure::PermissionDenied);
    EXPECT_EQ(contents(path()), oldList);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Summon List.txt")});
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
