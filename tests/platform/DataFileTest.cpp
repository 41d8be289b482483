#include "platform/DataFile.h"

#include "tests/support/ExpectDataError.h"
#include "tests/support/TempProgramFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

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

// A write the file cannot take (a full disk) is a failed write, not a line lost in silence.
TEST_F(DataFile, AnAppendThatCannotBeWrittenIsTold)
{
    ASSERT_TRUE(QFile::link("/dev/full", path("journal.txt")));
    expectDataError([&] { appendDataFile(path("journal.txt"), "x\r\n"); }, Failure::DeviceIoError, path("journal.txt"));
}

TEST(DataText, IsUtf8OrElseWindows1252)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        TextEncoding encoding;
        QString text;
    };
    const Case cases[] = {
        {"UTF-8", "\xC3\x89lf \xE2\x80\x99", TextEncoding::Utf8, QStringLiteral(u"\u00C9lf \u2019")},
        {"plain ASCII and empty files are UTF-8", "", TextEncoding::Utf8, QString()},
        {"a Windows editor's byte-order mark", "\xEF\xBB\xBF@\r\n", TextEncoding::Utf8WithBom, QStringLiteral("@\r\n")},
        {"one byte per character", "\xC9lf O\x92" "Brien \x80", TextEncoding::Windows1252,
         QStringLiteral(u"\u00C9lf O\u2019Brien \u20AC")},
        {"one stray byte makes the whole file one-byte", "\xC3\xBC \xFC", TextEncoding::Windows1252,
         QStringLiteral(u"\u00C3\u00BC \u00FC")},
        {"an encoded surrogate is no UTF-8", "\xED\xA0\x80", TextEncoding::Windows1252, QStringLiteral(u"\u00ED\u00A0\u20AC")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(dataTextEncoding(c.bytes), c.encoding);
        EXPECT_EQ(decodeDataText(c.bytes), c.text);
        // Written back in its own encoding, a file's text is its bytes again.
        EXPECT_EQ(encodeDataText(c.text, c.encoding), c.bytes);
    }
}

TEST(DataText, EveryByteOfTheOneByteCodePageComesBackAsItWas)
{
    QByteArray every;
    for (int byte = 0; byte < 256; ++byte)
        every.append(static_cast<char>(byte));
    const QString text = decodeDataText(every, TextEncoding::Windows1252);
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(text[0x92], QChar(0x2019));
    EXPECT_EQ(encodeDataTextIn(text, TextEncoding::Windows1252), every);
}

TEST(DataText, OnlyTextTheCodePageCannotHoldMovesAFileToUtf8)
{
    const QString held = QStringLiteral(u"Zo\u00EB \u20AC");
    const QString notHeld = QStringLiteral(u"\u0141ucja");
    EXPECT_EQ(encodeDataTextIn(held, TextEncoding::Windows1252), QByteArray("Zo\xEB \x80"));
    EXPECT_EQ(encodeDataTextIn(notHeld, TextEncoding::Windows1252), std::nullopt);
    EXPECT_EQ(encodeDataText(held + notHeld, TextEncoding::Windows1252), (held + notHeld).toUtf8());
    EXPECT_EQ(encodeDataText(notHeld, TextEncoding::Utf8WithBom), "\xEF\xBB\xBF" + notHeld.toUtf8());
    EXPECT_EQ(encodeDataTextIn(notHeld, TextEncoding::Utf8WithBom), notHeld.toUtf8());
}

} // namespace
} // namespace wm::test
