#include "platform/files/DataFile.h"

#include "tests/support/ExpectDataError.h"
#include "tests/support/TempProgramFolder.h"

#include "tests/support/WatchedFifo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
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
    EXPECT_EQ(DataError::textOf(Failure::FileNotFound), "File not found");
    EXPECT_EQ(DataError::textOf(Failure::PathNotFound), "Path not found");
    EXPECT_EQ(DataError::textOf(Failure::TypeMismatch), "Type mismatch");
    EXPECT_STREQ(DataError(Failure::InputPastEndOfFile, "/x/Nothing.txt", "no \"@\" line ends the list").what(),
                 "Input past end of file: /x/Nothing.txt (no \"@\" line ends the list)");
}

// A decoded text encoded again line by line as it was read: its byte-order mark, then every
// line in the bytes it came from.
QByteArray storedBytes(const DataText& decoded, TextEncoding encoding)
{
    QByteArray bytes = byteOrderMark(encoding);
    qsizetype begin = 0;
    for (const QString& line : decoded.text.split(QRegularExpression(QStringLiteral("(?=[\r\n])|(?<=[\r\n])")))) {
        bytes += encodeAsRead(line, decoded.oneByteLines.contain(begin));
        begin += line.size();
    }
    return bytes;
}

class DataFile : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.dataPath(name); }
    TempProgramFolder folder;
};

TEST_F(DataFile, ReadingAMissingFileOrFolderIsTold)
{
    expectDataError([&] { readDataFile(path("none.txt")); }, Failure::FileNotFound, path("none.txt"));
    const QString inMissingFolder = folder.folder() + "/Gone/none.txt";
    expectDataError([&] { readDataFile(inMissingFolder); }, Failure::PathNotFound, inMissingFolder);
    ASSERT_TRUE(QDir(folder.dataFolder()).mkdir("a folder"));
    EXPECT_THROW(readDataFile(path("a folder")), DataError);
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
    const std::pair<const char*, std::function<void()>> uses[] = {
        {"read", [&] { readDataFile(file); }},
        {"append", [&] { appendDataFile(file, "x\r\n"); }},
    };
    for (const auto& [use, action] : uses) {
        SCOPED_TRACE(use);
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

// A small file system of its own, filled up: what an append meets on a full disk. Mounting
// needs the right to, which a test run may not have.
class FullDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        if (::mount("tmpfs", folder.path().toLocal8Bit().constData(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "cannot mount a small file system here: " << std::strerror(errno);
        mounted = true;
    }
    void TearDown() override
    {
        if (mounted)
            ::umount2(folder.path().toLocal8Bit().constData(), MNT_DETACH);
    }
    QString path(const char* name) const { return folder.path() + QLatin1Char('/') + QLatin1String(name); }
    // Takes every free block of the file system.
    void fill() const
    {
        QFile filler(path("filler"));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size() && filler.flush()) {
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
    fill();
    expectDataError([&] { appendDataFile(path("journal.txt"), "Wendigo  Will it rain? YES\r\n"); },
                    Failure::DeviceIoError, path("journal.txt"));
    QFile journal(path("journal.txt"));
    ASSERT_TRUE(journal.open(QIODevice::ReadOnly));
    const QByteArray after = journal.readAll();
    EXPECT_EQ(after.size(), before.size());
    EXPECT_TRUE(after == before);

    // A file the failed append would have made is not left behind, empty.
    expectDataError([&] { appendDataFile(path("new.txt"), QByteArray(8192, 'n')); }, Failure::DeviceIoError,
                    path("new.txt"));
    EXPECT_FALSE(QFileInfo::exists(path("new.txt")));
}

// Each line is decoded on its own: UTF-8 when it is valid UTF-8, else Windows-1252. A line
// that the file's other lines do not match, as hand edits leave them, reads right and leaves
// the others right.
TEST(DataText, EachLineIsUtf8OrElseWindows1252)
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
        {"not held", QStringLiteral(u"\u0141ucja"), TextEncoding::Windows1252, "\xC5\x81ucja"},
        {"one-byte bytes that read as UTF-8", QStringLiteral(u"\u00C3\u00A9"), TextEncoding::Windows1252,
         "\xC3\x83\xC2\xA9"},
        {"a UTF-8 file", QStringLiteral(u"Zo\u00EB"), TextEncoding::Utf8, "Zo\xC3\xAB"},
        {"no second byte-order mark", QStringLiteral(u"Zo\u00EB"), TextEncoding::Utf8WithBom, "Zo\xC3\xAB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(encodeDataLine(c.text, c.encoding), c.bytes);
        EXPECT_EQ(decodeDataText(c.bytes), c.text);
    }
    EXPECT_EQ(encodeDataText(QStringLiteral(u"\u0141ucja"), TextEncoding::Utf8WithBom), "\xEF\xBB\xBF\xC5\x81ucja");
}

} // namespace
} // namespace wm::test
