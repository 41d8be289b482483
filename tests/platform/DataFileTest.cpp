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

TEST(DataText, IsUtf8WithLatin1ForOlderFiles)
{
    EXPECT_EQ(decodeDataText("\xC3\x89lf"), QStringLiteral(u"\u00C9lf"));
    EXPECT_EQ(decodeDataText("\xC9lf"), QStringLiteral(u"\u00C9lf"));
    EXPECT_EQ(encodeDataText(QStringLiteral(u"\u00C9lf")), "\xC3\x89lf");
    EXPECT_EQ(decodeDataText(encodeDataText(QStringLiteral(u"Grey \u2014 Lady"))), QStringLiteral(u"Grey \u2014 Lady"));
}

} // namespace
} // namespace wm::test
