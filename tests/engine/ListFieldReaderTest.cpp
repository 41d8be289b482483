#include "engine/ListFieldReader.h"

#include "tests/support/ExpectDataError.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace wm::test {
namespace {

using Failure = DataError::Failure;

struct FieldCase {
    const char* name;
    QByteArray bytes;
    QStringList fields; // every field of the file; one more read is past its end
};

void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }

class FieldReading : public ::testing::TestWithParam<FieldCase> {
protected:
    TempProgramFolder folder;
};

TEST_P(FieldReading, ReadsEveryFieldThenFailsPastTheEnd)
{
    const FieldCase& c = GetParam();
    folder.write(QStringLiteral("list.txt"), c.bytes);
    ListFieldReader reader(folder.dataPath(QStringLiteral("list.txt")));
    for (const QString& expected : c.fields)
        EXPECT_EQ(reader.readField(), expected);
    expectDataError([&] { reader.readField(); }, Failure::InputPastEndOfFile,
                    folder.dataPath(QStringLiteral("list.txt")));
}

INSTANTIATE_TEST_SUITE_P(
    ListFieldReader, FieldReading,
    ::testing::Values(
        FieldCase{"OneFieldPerCrLfLine", "Imp ! small\r\n@\r\n", {"Imp ! small", "@"}},
        FieldCase{"CommaSplitsALine", "Imp ! small, quick\r\n", {"Imp ! small", "quick"}},
        FieldCase{"LeadingBlanksAndTabsAreSkipped", "   \t Grey Lady ! A sad ghost\r\n",
                  {"Grey Lady ! A sad ghost"}},
        FieldCase{"BlanksAroundTheBangStay", "Grey Lady ! A sad ghost  \r\n", {"Grey Lady ! A sad ghost  "}},
        FieldCase{"EmptyLinesAreEmptyFields", "\r\n\r\n", {"", ""}},
        FieldCase{"BlankLineIsAnEmptyField", "   \r\nx\r\n", {"", "x"}},
        FieldCase{"QuotesHoldCommasAndAreDropped", "\"Imp, the small ! quick\"\r\n", {"Imp, the small ! quick"}},
        FieldCase{"TextAfterTheClosingQuoteIsKept", "\"Imp, the small\" ! quick, next\r\n",
                  {"Imp, the small ! quick", "next"}},
        FieldCase{"UnclosedQuoteEndsAtItsLine", "\"Imp, small\r\nOgre ! big\r\n@\r\n",
                  {"Imp, small", "Ogre ! big", "@"}},
        FieldCase{"LoneLfAndLoneCrEndLines", "a\nb\rc\r\n@", {"a", "b", "c", "@"}},
        FieldCase{"CommaAtALineEndLeavesAnEmptyField", "a,\r\nb\r\n", {"a", "", "b"}},
        FieldCase{"CommaAtTheEndOfTheFileLeavesAnEmptyField", "a,", {"a", ""}},
        FieldCase{"LastLineWithoutLineEnd", "a\r\n@", {"a", "@"}},
        FieldCase{"EmptyFile", "", {}},
        FieldCase{"Utf8Text", "\xC3\x8B" "lf ! \xE2\x80\x94\r\n", {QStringLiteral(u"\u00CBlf ! \u2014")}},
        FieldCase{"Latin1TextOfOlderLists", "\xCB" "lf ! old\r\n", {QStringLiteral(u"\u00CBlf ! old")}},
        FieldCase{"ByteOrderMarkIsNotText", "\xEF\xBB\xBF" "Imp\r\n", {"Imp"}},
        FieldCase{"Utf16LittleEndianWithItsMark", QByteArray("\xFF\xFEI\0m\0p\0,\0 \0\xEB\0\r\0\n\0@\0", 20),
                  {"Imp", QStringLiteral(u"\u00EB"), "@"}},
        FieldCase{"Utf16BigEndianWithItsMark", QByteArray("\xFE\xFF\0I\0m\0p\0\r\0\n\0@", 14), {"Imp", "@"}},
        FieldCase{"LineOfMegabytesReadWhole",
                  '"' + QByteArray(1 << 20, 'a') + ',' + QByteArray(1 << 20, 'b') + "\" " + QByteArray(1 << 20, 'c') + ','
                      + QByteArray(1 << 20, 'd') + "\r\n@\r\n",
                  {QString(1 << 20, u'a') + u',' + QString(1 << 20, u'b') + u' ' + QString(1 << 20, u'c'),
                   QString(1 << 20, u'd'), "@"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct NumberCase {
    const char* name;
    QByteArray bytes;
    int value;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << c.name; }

class NumberReading : public ::testing::TestWithParam<NumberCase> {
protected:
    TempProgramFolder folder;
};

TEST_P(NumberReading, ReadsAWholeNumberField)
{
    folder.write(QStringLiteral("n.txt"), GetParam().bytes);
    EXPECT_EQ(ListFieldReader(folder.dataPath(QStringLiteral("n.txt"))).readInt16Field(), GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(ListFieldReader, NumberReading,
                         ::testing::Values(NumberCase{"BlanksAround", " 7 \r\n", 7},
                                           NumberCase{"OutOfSpeedRangeKept", "25\r\n", 25},
                                           NumberCase{"Smallest", "-32768\r\n", -32768},
                                           NumberCase{"Largest", " 32767 \r\n", 32767},
                                           NumberCase{"FirstFieldOnly", " 12 , 99\r\n", 12}),
                         [](const auto& info) { return std::string(info.param.name); });

class NotANumber : public ::testing::TestWithParam<QByteArray> {
protected:
    TempProgramFolder folder;
};

TEST_P(NotANumber, IsATypeMismatchNamingTheFile)
{
    folder.write(QStringLiteral("n.txt"), GetParam());
    const QString path = folder.dataPath(QStringLiteral("n.txt"));
    expectDataError([&] { ListFieldReader(path).readInt16Field(); }, Failure::TypeMismatch, path);
}

INSTANTIATE_TEST_SUITE_P(ListFieldReader, NotANumber,
                         ::testing::Values("32768\r\n", "-32769\r\n", "fast\r\n", "7.5\r\n", "1 2\r\n",
                                           "\r\n", "0x10\r\n"));

TEST(ListFieldReader, MissingFileAndFolderAreTold)
{
    TempProgramFolder folder;
    const QString missingFile = folder.dataPath(QStringLiteral("none.txt"));
    expectDataError([&] { ListFieldReader reader(missingFile); }, Failure::FileNotFound, missingFile);
    const QString missingFolder = folder.folder() + QStringLiteral("/Gone/none.txt");
    expectDataError([&] { ListFieldReader reader(missingFolder); }, Failure::PathNotFound, missingFolder);
}

} // namespace
} // namespace wm::test
