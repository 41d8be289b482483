// Data folders and lists that are links: a rewrite reaches the file that a read of the same
// path reads, as the kernel follows the links, whatever the text of the path says.
#include "platform/files/AtomicFile.h"
#include "platform/files/FileEditLock.h"
#include "tests/atomic_file/FileTestTools.h"
#include "tests/support/ExpectDataError.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <vector>

namespace wm::test {
namespace {

const QByteArray oldList = "Asmodeus ! A prince of Hell\r\n@\r\n\r\n";
const QByteArray newList = "Asmodeus ! A prince of Hell\r\nBelial ! A king\r\n@\r\n\r\n";

struct Link {
    const char* at; // under the test's root
    const char* to; // as written in the link; "@" stands for the test's root
};

struct Case {
    const char* what;
    std::vector<Link> links; // made in this order
    const char* list;        // the path the program names, under the root
    const char* file;        // the file a read of it reaches, under the root
    bool fileExists;
};

// Every plain file under the root (links not followed, links themselves left out).
QStringList plainFilesUnder(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (!info.isSymLink())
            files.append(QDir(root).relativeFilePath(info.filePath()));
    }
    return files;
}

TEST(LinkedFileTest, ARewriteReachesTheFileThatAReadOfThePathReaches)
{
    const Case cases[] = {
        {"the data folder a link, the list a relative link through \"..\"",
         {{"prog/Lists", "@/data/real/lists"}, {"data/real/lists/l1.txt", "../store/l1.txt"}},
         "prog/Lists/l1.txt", "data/real/store/l1.txt", true},
        {"the same, the list not there yet",
         {{"prog/Lists", "@/data/real/lists"}, {"data/real/lists/l1.txt", "../store/l1.txt"}},
         "prog/Lists/l1.txt", "data/real/store/l1.txt", false},
        {"the data folder a relative link, the list a plain file",
         {{"prog/Lists", "../data/real/lists"}},
         "prog/Lists/l1.txt", "data/real/lists/l1.txt", true},
        {"the list an absolute link",
         {{"prog/Lists/l1.txt", "@/data/real/store/l1.txt"}},
         "prog/Lists/l1.txt", "data/real/store/l1.txt", true},
        {"the list a relative link in its own folder",
         {{"prog/Lists/l1.txt", "l1 kept.txt"}},
         "prog/Lists/l1.txt", "prog/Lists/l1 kept.txt", true},
        {"a link to a link in another folder, relative from there",
         {{"prog/Lists/l1.txt", "../../data/real/lists/l1.txt"}, {"data/real/lists/l1.txt", "../store/l1.txt"}},
         "prog/Lists/l1.txt", "data/real/store/l1.txt", true},
        {"a linked folder on the way of the list's link",
         {{"data/alias", "real/store"}, {"prog/Lists", "@/data/real/lists"},
          {"data/real/lists/l1.txt", "../../alias/l1.txt"}},
         "prog/Lists/l1.txt", "data/real/store/l1.txt", true},
        {"the program folder a link, its data folder a relative link",
         {{"links/prog", "../prog"}, {"prog/Lists", "../data/real/lists"}},
         "links/prog/Lists/l1.txt", "data/real/lists/l1.txt", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir temporary;
        const QString root = temporary.path();
        const QDir rootDir(root);
        for (const char* folder : {"prog/Lists", "data/real/lists", "data/real/store", "links"})
            rootDir.mkpath(QString::fromLatin1(folder));
        for (const Link& link : c.links) {
            const QString at = rootDir.filePath(QString::fromUtf8(link.at));
            QDir(at).removeRecursively();
            const QString to = QString::fromUtf8(link.to).replace(u'@', root);
            ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(at).constData()), 0) << link.at;
        }
        const QString list = rootDir.filePath(QString::fromUtf8(c.list));
        const QString file = rootDir.filePath(QString::fromUtf8(c.file));
        const QString dataFolder = QFileInfo(list).path();
        if (c.fileExists)
            write(file, oldList);
        // A temporary that a killed replacement left beside the file goes at the next start.
        const QString leftOver = QFileInfo(file).dir().filePath(u'.' + QFileInfo(file).fileName()
                                                               + QStringLiteral(".wraithmoor-new-aB3xYz"));
        write(leftOver, "x");
        removeLeftOverTemporaries(dataFolder);
        EXPECT_FALSE(QFileInfo::exists(leftOver));

        replaceFileAtomically(list, newList);

        EXPECT_EQ(contents(file), newList);
        EXPECT_EQ(contents(list), newList);
        EXPECT_EQ(plainFilesUnder(root), QStringList{QString::fromUtf8(c.file)});
        for (const Link& link : c.links)
            EXPECT_TRUE(QFileInfo(rootDir.filePath(QString::fromUtf8(link.at))).isSymLink()) << link.at;
        // The edit lock holds that same file.
        const FileEditLock lock(list);
        const OpenFile other(::open(QFile::encodeName(file).constData(), O_RDONLY));
        EXPECT_EQ(other.tryLockExclusively(), EWOULDBLOCK);
    }
}

// Links that lead to no file that can be written fail as an open for writing of the path fails
// in the kernel, and nothing is written anywhere.
TEST(LinkedFileTest, ALinkToNoWritableFileFailsAsTheKernelsOpenFails)
{
    struct Case {
        const char* what;
        const char* to; // the list's link, in prog/Lists
    };
    const Case cases[] = {
        {"a loop", "l1.txt"},
        {"a loop of two", "../../data/l2.txt"},
        {"into a missing folder through \"..\"", "../../data/gone/l1.txt"},
        {"to a folder", "../../data"},
        {"to a file as if it were a folder", "../../data/file.txt/"},
        {"to a missing folder's folder", "../../data/gone/"},
        {"to \"..\"", "../.."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QTemporaryDir temporary;
        const QDir root(temporary.path());
        root.mkpath(QStringLiteral("prog/Lists"));
        root.mkpath(QStringLiteral("data"));
        write(root.filePath(QStringLiteral("data/file.txt")), oldList);
        ASSERT_TRUE(QFile::link(QStringLiteral("../prog/Lists/l1.txt"), root.filePath(QStringLiteral("data/l2.txt"))));
        const QString list = root.filePath(QStringLiteral("prog/Lists/l1.txt"));
        ASSERT_EQ(::symlink(c.to, QFile::encodeName(list).constData()), 0);
        const OpenFile kernels(::open(QFile::encodeName(list).constData(), O_RDWR | O_CREAT, 0666));
        ASSERT_FALSE(kernels);
        const int kernelsError = errno;

        expectDataError([&] { replaceFileAtomically(list, newList); }, DataError::failureOfSystemError(kernelsError),
                        list);

        EXPECT_EQ(plainFilesUnder(temporary.path()), QStringList{QStringLiteral("data/file.txt")});
        EXPECT_EQ(contents(root.filePath(QStringLiteral("data/file.txt"))), oldList);
    }
}

} // namespace
} // namespace wm::test
