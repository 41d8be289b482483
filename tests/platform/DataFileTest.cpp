#include "platform/files/DataFile.h"

#include "platform/files/AtomicFile.h"

#include "tests/support/ExpectDataError.h"
#include "tests/support/TempProgramFolder.h"

#include "tests/support/WatchedFifo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <sys/mount.h>

namespace wm::test {
namespace {

using Failure = DataError::Failure;

TEST(DataError, NamesTheFailureAndTheFileInOneLine)
{
    const DataError error(Failure::InputPastEndOfFile, "/x/Wraithmoor Spirit Lists/Nothing.txt");
    EXPECT_STREQ(error.what(), "Input past end of file: /x/Wraithmoor Spirit Lists/Nothing.txt");
    EXPECT_EQ(error.failure(), Failure::InputPastEndOfFile);
    EXPECT_STREQ(DataError(Failure::InputPastEndOfFile, "/x/Nothing.txt", "no \"@\" line ends the list").what(),
                 "Input past end of file: /x/Nothing.txt (no \"@\" line ends the list)");
}

// Each failure of a system call is told in the words of the failures the user knows, with
// what it is where the words alone do not say it.
TEST(DataError, NamesEachSystemFailure)
{
    struct Case {
        int error;
        Failure failure;
        const char* message;
    };
    const Case cases[] = {
        {ENOENT, Failure::PathNotFound, "Path not found: /x/Nothing.txt"},
        {ENOTDIR, Failure::PathNotFound, "Path not found: /x/Nothing.txt"},
        {EACCES, Failure::PermissionDenied, "Permission denied: /x/Nothing.txt"},
        {EROFS, Failure::PermissionDenied, "Permission denied: /x/Nothing.txt"},
        {ENOSPC, Failure::DiskFull, "Disk full: /x/Nothing.txt"},
        {EDQUOT, Failure::DiskFull, "Disk full: /x/Nothing.txt"},
        {ELOOP, Failure::TooManyLinks, "Too many links: /x/Nothing.txt (a loop of symbolic links)"},
        {EISDIR, Failure::PathFileAccessError, "Path/File access error: /x/Nothing.txt (a folder, not a file)"},
        {EIO, Failure::DeviceIoError, "Device I/O error: /x/Nothing.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(DataError::failureOfSystemError(c.error), c.failure);
        EXPECT_STREQ(DataError(c.failure, "/x/Nothing.txt").what(), c.message);
    }
    EXPECT_EQ(DataError::textOf(Failure::FileNotFound), "File not found");
    EXPECT_EQ(DataError::textOf(Failure::TypeMismatch), "Type mismatch");
}

// A decoded text encoded again line by line as it was read: its byte-order mark, then every
// line in the bytes it came from.
QByteArray storedBytes(const DataText& decoded, TextEncoding encoding)
{
    QByteArray bytes;
    qsizetype begin = 0;
    for (const QString& line : decoded.text.split(QRegularExpression(QStringLiteral("(?=[\r\n])|(?<=[\r\n])")))) {
        bytes += encodeAsRead(line, decoded.oneByteLines.contain(begin), encoding);
        begin += line.size();
    }
    return byteOrderMark(encoding, bytes) + bytes;
}

QByteArray utf16(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

class DataFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.dataPath(name); }
    TempProgramFolder folder;
};

// What is in the place of a file, or of its folder, is told as the failure it is.
TEST_F(DataFile, AFileThatCannotBeReadIsToldWhy)
{
    struct Case {
        const char* what;
        std::function<bool()> make;
        QString file;
        Failure failure;
    };
    const QString data = folder.dataFolder();
    const QString loopFolder = folder.folder() + "/Loop";
    const Case cases[] = {
        {"a missing file", [] { return true; }, path("none.txt"), Failure::FileNotFound},
        {"a link to nothing", [&] { return QFile::link(path("gone.txt"), path("dangling.txt")); }, path("dangling.txt"),
         Failure::FileNotFound},
        {"a missing folder", [] { return true; }, folder.folder() + "/Gone/none.txt", Failure::PathNotFound},
        {"a file in a folder's place", [&] { return QFile(path("plain")).open(QIODevice::WriteOnly); },
         path("plain") + "/none.txt", Failure::PathNotFound},
        {"a loop of links", [&] { return QFile::link(path("loop.txt"), path("loop.txt")); }, path("loop.txt"),
         Failure::TooManyLinks},
        {"two links leading to each other",
         [&] { return QFile::link(path("ping.txt"), path("pong.txt")) && QFile::link(path("pong.txt"), path("ping.txt")); },
         path("ping.txt"), Failure::TooManyLinks},
        {"a folder that is a loop of links", [&] { return QFile::link(loopFolder, loopFolder); },
         loopFolder + "/Summon List.txt", Failure::TooManyLinks},
        {"a folder in the file's place", [&] { return QDir(data).mkdir("Summon List.txt"); }, path("Summon List.txt"),
         Failure::PathFileAccessError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        expectDataError([&] { readDataFile(c.file); }, c.failure, c.file);
    }
}

TEST_F(DataFile, AppendingIntoAMissingFolderIsTold)
{
    folder.removeDataFolder();
    expectDataError([&] { appendDataFile(path("list.txt"), "x\r\n"); }, Failure::PathNotFound, path("list.txt"));
}

TEST_F(DataFile, AppendAddsAtTheEndAndCreatesTheFile)
{
    appendDataFile(path("journal.txt"), "first\r\n");
    appendDataFile(path("journal.txt"), "second\r\n");
    EXPECT_EQ(folder.read("journal.txt"), "first\r\nsecond\r\n");
}

// A pipe or a device in a data file's place is refused at once, naming the file: reading
// a pipe would wait for a writer for ever, reading /dev/zero would never end.
TEST_F(DataFile, OnlyRegularFilesAreReadOrAppendedTo)
{
    const QString file = path("list.txt");
    struct Use {
        const char* what;
        std::function<void()> action;
    };
    const Use uses[] = {
        {"read", [&] { readDataFile(file); }},
        {"append", [&] { appendDataFile(file, "x\r\n"); }},
    };
    for (const Use& use : uses) {
        SCOPED_TRACE(use.what);
        const std::function<void()>& action = use.action;
        {
            const WatchedFifo fifo(file);
            EXPECT_TRUE(fifo.endsWithoutWaiting([&] { expectDataError(action, Failure::DeviceIoError, file); }));
            EXPECT_EQ(QFileInfo(file).isFile(), false);
            QFile::remove(file);
        }
        for (const char* device : {"/dev/zero", "/dev/full", "/dev/null"}) {
            SCOPED_TRACE(device);
            ASSERT_TRUE(QFile::link(device, file));
            try {
                action();
                ADD_FAILURE() << "a device was taken for a file";
            } catch (const DataError& error) {
                EXPECT_EQ(error.failure(), Failure::DeviceIoError);
                EXPECT_STREQ(error.what(), ("Device I/O error: " + file + " (not a regular file)").toUtf8().constData());
            }
            QFile::remove(file);
        }
    }
}

// A small file system of its own, filled up: what a write meets on a full disk. Mounting
// needs the right to, which a test run may not have.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        if (::mount("tmpfs", folder.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k,nr_inodes=16") != 0)
            GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
        mounted = true;
    }
    void TearDown() override
    {
        if (mounted)
            ::umount2(folder.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    QString path(const QString& name) const { return folder.path() + QLatin1Char('/') + name; }
    // Takes every free block of the file system.
    void fillBlocks() const
    {
        QFile filler(path("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // Takes every free inode: empty files, until no more can be made.
    void fillInodes() const
    {
        for (int i = 0;; ++i) {
            if (!QFile(path(QStringLiteral("filler%1").arg(i))).open(QIODevice::WriteOnly))
                return;
        }
    }

    QTemporaryDir folder;
    bool mounted = false;
};

// With ten bytes left in the journal's last block, the first ten bytes of a line fit and the
// rest does not: the failure is told and the journal keeps exactly the bytes it had.
TEST_F(FullDisk, AFailedAppendLeavesTheFileAsItWas)
{
    const QByteArray before = QByteArray(4096 - 10, 'j');
    {
        QFile journal(path("journal.txt"));
        ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
        ASSERT_EQ(journal.write(before), before.size());
    }
    fillBlocks();
    expectDataError([&] { appendDataFile(path("journal.txt"), "Wendigo  Will it rain? YES\r\n"); }, Failure::DiskFull,
                    path("journal.txt"));
    QFile journal(path("journal.txt"));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const QByteArray after = journal.readAll();
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(after == before);
}

// A disk without a free block or without a free inode takes no new file: a rewrite and an
// append that would make a file are told "Disk full", and leave everything as it was.
TEST_F(FullDisk, ANewFileThatFindsNoRoomIsDiskFullAndChangesNothing)
{
    const QByteArray list = "Imp ! small\r\n@\r\n";
    struct Case {
        const char* what;
        std::function<void()> fill;
    };
    const Case cases[] = {
        {"no free block", [this] { fillBlocks(); }},
        {"no free inode", [this] { fillInodes(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            QFile file(path("list.txt"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(list), list.size());
        }
        c.fill();
        expectDataError([&] { replaceFileAtomically(path("list.txt"), list + list); }, Failure::DiskFull,
                        path("list.txt"));
        expectDataError([&] { appendDataFile(path("new.txt"), QByteArray(8192, 'n')); }, Failure::DiskFull,
                        path("new.txt"));
        EXPECT_FALSE(QFileInfo::exists(path("new.txt")));
        QFile file(path("list.txt"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), list);
        for (const QString& name : QDir(folder.path()).entryList(QDir::Files | QDir::Hidden))
            ASSERT_TRUE(QFile::remove(path(name)));
    }
}

// Each line is decoded on its own: UTF-8 when it is valid UTF-8, else Windows-1252. A line
// that the file's other lines do not match, as hand edits leave them, reads right and leaves
// the others right. A file with the UTF-16 byte-order mark is UTF-16. Only the mark at the
// file's very start is no text.
TEST(DataText, EachLineIsUtf8OrElseWindows1252AndAMarkedFileUtf16)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        QString text;
        TextEncoding newLines;
    };
    const Case cases[] = {
        {"UTF-8", "\xC3\x89lf \xE2\x80\x99", QStringLiteral(u"\u00C9lf \u2019"), TextEncoding::Utf8},
        {"plain ASCII and empty files are UTF-8", "", QString(), TextEncoding::Utf8},
        {"a Windows editor's byte-order mark", "\xEF\xBB\xBF@\r\n", QStringLiteral("@\r\n"), TextEncoding::Utf8WithBom},
        {"one byte per character", "\xC9lf O\x92" "Brien \x80", QStringLiteral(u"\u00C9lf O\u2019Brien \u20AC"),
         TextEncoding::Windows1252},
        {"ASCII lines beside one-byte ones", "Imp\r\nCaf\xE9\nWisp", QStringLiteral(u"Imp\r\nCaf\u00E9\nWisp"),
         TextEncoding::Windows1252},
        {"one stray line among UTF-8 ones", "Caf\xC3\xA9\r\nO\x92" "Brien\r\n\xC5\x81\xC3\xB3" "d\xC5\xBA\r\n",
         QStringLiteral(u"Caf\u00E9\r\nO\u2019Brien\r\n\u0141\u00F3d\u017A\r\n"), TextEncoding::Utf8},
        {"a lone CR ends a line", "Caf\xC3\xA9\rCaf\xE9", QStringLiteral(u"Caf\u00E9\rCaf\u00E9"), TextEncoding::Utf8},
        {"a byte-order mark before a one-byte line", "\xEF\xBB\xBF" "Caf\xE9\r\nCaf\xC3\xA9",
         QStringLiteral(u"Caf\u00E9\r\nCaf\u00E9"), TextEncoding::Utf8WithBom},
        {"an encoded surrogate is no UTF-8", "\xED\xA0\x80", QStringLiteral(u"\u00ED\u00A0\u20AC"),
         TextEncoding::Windows1252},
        {"a second byte-order mark is text", "\xEF\xBB\xBF\xEF\xBB\xBF@\r\n", QStringLiteral(u"\uFEFF@\r\n"),
         TextEncoding::Utf8WithBom},
        {"U+FEFF starting a later line", "Imp\r\n\xEF\xBB\xBFOgre", QStringLiteral(u"Imp\r\n\uFEFFOgre"),
         TextEncoding::Utf8},
        {"U+FEFF starting a later line of a mixed file", "Caf\xE9\r\n\xEF\xBB\xBFImp\r\n",
         QStringLiteral(u"Caf\u00E9\r\n\uFEFFImp\r\n"), TextEncoding::Utf8},
        {"UTF-16, little endian", utf16(QStringLiteral(u"Zo\u00EB \u20AC \U0001D50A\r\n@\r\n"), QStringConverter::Utf16LE),
         QStringLiteral(u"Zo\u00EB \u20AC \U0001D50A\r\n@\r\n"), TextEncoding::Utf16LE},
        {"UTF-16, big endian, a second mark kept", utf16(QStringLiteral(u"\uFEFF\u0141\u00F3d\u017A\n@"), QStringConverter::Utf16BE),
         QStringLiteral(u"\uFEFF\u0141\u00F3d\u017A\n@"), TextEncoding::Utf16BE},
        {"UTF-16 with a lone surrogate", QByteArray("\xFF\xFE\x00\xD8\x40\x00", 6), QStringLiteral(u"\xD800@"), TextEncoding::Utf16LE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dataTextEncoding(c.bytes), c.newLines);
        EXPECT_EQ(decodeDataText(c.bytes), c.text);
        EXPECT_EQ(storedBytes(decodeDataLines(c.bytes), c.newLines), c.bytes);
    }
}

TEST(DataText, EveryByteOfTheOneByteCodePageComesBackAsItWas)
{
    QByteArray every;
    for (int byte = 0; byte < 256; ++byte)
        every.append(static_cast<char>(byte));
    const DataText decoded = decodeDataLines(every);
    EXPECT_EQ(decoded.text.size(), 256);
    EXPECT_EQ(decoded.text[0x92], QChar(0x2019));
    EXPECT_EQ(storedBytes(decoded, TextEncoding::Windows1252), every);
}

// A new line takes the file's one-byte code page only where it reads back as written.
TEST(DataText, NewLinesAreWindows1252OnlyWhereTheyReadBack)
{
    struct Case {
        const char* what;
        QString text;
        TextEncoding encoding;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"held by the code page", QStringLiteral(u"Zo\u00EB \u20AC\r\n"), TextEncoding::Windows1252, "Zo\xEB \x80\r\n"},
        {"a UTF-16 file's", QStringLiteral(u"Zo\u00EB\r\n"), TextEncoding::Utf16LE, QByteArray("Z\0o\0\xEB\0\r\0\n\0", 10)},
        {"a big-endian UTF-16 file's", QStringLiteral(u"Zo\u00EB"), TextEncoding::Utf16BE, QByteArray("\0Z\0o\0\xEB", 6)},
        {"not held", QStringLiteral(u"\u0141ucja"), TextEncoding::Windows1252, "\xC5\x81ucja"},
        {"one-byte bytes that read as UTF-8", QStringLiteral(u"\u00C3\u00A9"), TextEncoding::Windows1252,
         "\xC3\x83\xC2\xA9"},
        {"a UTF-8 file", QStringLiteral(u"Zo\u00EB"), TextEncoding::Utf8, "Zo\xC3\xAB"},
        {"no second byte-order mark", QStringLiteral(u"Zo\u00EB"), TextEncoding::Utf8WithBom, "Zo\xC3\xAB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(encodeDataLine(c.text, c.encoding), c.bytes);
        EXPECT_EQ(decodeDataText(byteOrderMark(c.encoding, c.bytes) + c.bytes), c.text);
    }
    EXPECT_EQ(encodeDataText(QStringLiteral(u"\u0141ucja"), TextEncoding::Utf8WithBom), "\xEF\xBB\xBF\xC5\x81ucja");
}

// A file's text that begins with the bytes of a byte-order mark keeps them as text: the
// file gets a mark of its own before them.
TEST(DataText, TextThatBeginsLikeAByteOrderMarkStaysText)
{
    struct Case {
        const char* what;
        QString text;
        TextEncoding encoding;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"U+FEFF first in a UTF-8 file", QStringLiteral(u"\uFEFFImp"), TextEncoding::Utf8, "\xEF\xBB\xBF\xEF\xBB\xBFImp"},
        {"U+FEFF first in a file with the mark", QStringLiteral(u"\uFEFFImp"), TextEncoding::Utf8WithBom,
         "\xEF\xBB\xBF\xEF\xBB\xBFImp"},
        {"the code page's bytes of the UTF-16 mark", QStringLiteral(u"\u00FF\u00FEImp\u00E9"), TextEncoding::Windows1252,
         "\xEF\xBB\xBF\xFF\xFEImp\xE9"},
        {"the code page's bytes of the UTF-8 mark", QStringLiteral(u"\u00EF\u00BB\u00BFImp\u00E9"),
         TextEncoding::Windows1252, "\xEF\xBB\xBF\xEF\xBB\xBFImp\xE9"},
        {"U+FEFF first in a UTF-16 file", QStringLiteral(u"\uFEFFI"), TextEncoding::Utf16BE,
         QByteArray("\xFE\xFF\xFE\xFF\0I", 6)},
        {"no mark where none is needed", QStringLiteral(u"Imp\u00E9"), TextEncoding::Windows1252, "Imp\xE9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(encodeDataText(c.text, c.encoding), c.bytes);
        EXPECT_EQ(decodeDataText(c.bytes), c.text);
    }
}

} // namespace
} // namespace wm::test
