/*
 * Checks how the program folder is found and how data paths written with backslashes map onto it,
 * including a folder whose name in bytes is no UTF-8. programFolder() is the running executable's
 * folder until setProgramFolder gives another, and an empty string brings the default back. Each
 * test that sets the folder clears it again before it ends, so later tests see the default. The
 * non-UTF-8 case goes through reachableFolder, then reads, replaces and appends through the
 * program's own file calls, and checks the bytes on disk with plain POSIX reads.
 */
#include "platform/files/ProgramFolder.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/DataError.h"
#include "platform/files/DataFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wm {
namespace {

TEST(ProgramFolder, IsTheRunningExecutablesFolderUnlessSet)
{
    // On Linux /proc/self/exe is a link to the running executable, so the folder of its target is
    // the expected default.
    const QString executable = QFileInfo("/proc/self/exe").symLinkTarget();
    EXPECT_EQ(programFolder(), QFileInfo(executable).absolutePath());
    setProgramFolder("/tmp/elsewhere");
    EXPECT_EQ(programFolder(), "/tmp/elsewhere");
    // An empty QString undoes the earlier setting rather than naming a folder.
    setProgramFolder(QString());
    EXPECT_EQ(programFolder(), QFileInfo(executable).absolutePath());
}

TEST(ProgramFolder, MapsDataPathsOntoThisFileSystem)
{
    setProgramFolder("/opt/wm");
    EXPECT_EQ(programPath("\\Wraithmoor Spirit Lists\\Summon List.txt"),
              "/opt/wm/Wraithmoor Spirit Lists/Summon List.txt");
    // A trailing backslash becomes a trailing slash, so a folder path keeps its end.
    EXPECT_EQ(programPath("\\Wraithmoor Spirit Lists\\"), "/opt/wm/Wraithmoor Spirit Lists/");
    setProgramFolder(QString());
}

QByteArray nativeContents(const QByteArray& path)
{
    // At most 256 bytes are read, more than any file this test writes.
    QByteArray bytes(256, '\0');
    const int fd = ::open(path.constData(), O_RDONLY);
    const ssize_t got = fd < 0 ? -1 : ::read(fd, bytes.data(), bytes.size());
    if (fd >= 0)
        ::close(fd);
    // A failed open or read gives a marker text instead of bytes, so the comparison fails with a
    // readable value.
    return got < 0 ? QByteArray("(unreadable)") : bytes.left(got);
}

// A folder whose name is no UTF-8 (a Latin-1 "latin1-\xE9") is one Qt cannot name: its files
// are read, replaced and appended to all the same, and a failure names the folder by its name.
TEST(ProgramFolder, AFolderWhoseNameIsNoUtf8IsReachedAndNamedInMessages)
{
    const QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    const QByteArray folder = QFile::encodeName(top.path()) + "/latin1-\xE9";
    const QByteArray data = folder + "/Wraithmoor Spirit Lists";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    // Qt cannot name the folder to remove it: it goes under a name that is text.
    struct Renamed {
        QByteArray from, to;
        ~Renamed() { ::rename(from.constData(), to.constData()); }
    } const removable{folder, QFile::encodeName(top.path()) + "/latin1"};
    ASSERT_EQ(::mkdir(data.constData(), 0700), 0);
    {
        const int fd = ::open((data + "/Summon List.txt").constData(), O_WRONLY | O_CREAT, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, "@\r\n", 3), 3);
        ::close(fd);
    }

    setProgramFolder(reachableFolder(folder));
    const QString list = programPath("\\Wraithmoor Spirit Lists\\Summon List.txt");
    EXPECT_EQ(readDataFile(list), "@\r\n");
    replaceFileAtomically(list, "Imp ! small\r\n@\r\n");
    appendDataFile(programPath("\\Wraithmoor Spirit Lists\\Tome of Knowledge.txt"), "Imp  Will it rain? NO\r\n");
    EXPECT_EQ(nativeContents(data + "/Summon List.txt"), "Imp ! small\r\n@\r\n");
    EXPECT_EQ(nativeContents(data + "/Tome of Knowledge.txt"), "Imp  Will it rain? NO\r\n");
    EXPECT_EQ(reachableFolder(folder), programFolder()) << "one folder, one path";

    try {
        readDataFile(programPath("\\Wraithmoor Spirit Lists\\Nothing.txt"));
        ADD_FAILURE() << "a missing file was read";
    } catch (const DataError& error) {
        // The message shows the byte that is no UTF-8 as U+FFFD.
        EXPECT_EQ(QString::fromUtf8(error.what()),
                  "File not found: " + top.path() + QStringLiteral(u"/latin1-\uFFFD/Wraithmoor Spirit Lists/Nothing.txt"));
    }
    setProgramFolder(QString());

    EXPECT_EQ(reachableFolder(QFile::encodeName(top.path())), top.path()) << "a name that is text is itself";
    EXPECT_EQ(shownPath(top.path() + "/x"), top.path() + "/x");
    // For a folder that is not there, the result is the name as it is shown, with U+FFFD for the
    // byte.
    EXPECT_EQ(reachableFolder(folder + "/gone"), top.path() + QStringLiteral(u"/latin1-\uFFFD/gone"));
}

} // namespace
} // namespace wm
