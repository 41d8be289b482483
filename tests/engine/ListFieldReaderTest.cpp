/*
 * Checks ListFieldReader against files written into a temporary program folder. Most cases give a
 * file's bytes and every field expected from it, read in order; one more read must then raise
 * InputPastEndOfFile naming the file. A second suite reads each file twice, once scanning raw
 * bytes and once scanning decoded text, and requires the same texts, the same stored bytes and the
 * same end from both. Further suites check readInt16Field on whole numbers and its TypeMismatch on
 * anything else, and the failures of opening a missing file or a path through a missing folder.
 */
#include "engine/ListFieldReader.h"

#include "tests/support/ExpectDataError.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace wm::test {
namespace {

using Failure = DataError::Failure;

// One file's bytes and the fields expected from it; name labels the instantiation in test names
// and, through PrintTo, in failure output.
struct FieldCase {
    const char* name;
    QByteArray bytes;
    QStringList fields; // every field of the file; one more read is past its end
};

// Prints a case by its name only, so a failure in the large cases shows a short label rather than
// megabytes of bytes.
void PrintTo(const FieldCase& c, std::ostream* out) { *out << c.name; }

// gtest builds a new fixture for each test, so each case writes its list.txt into a folder of its
// own.
class FieldReading : public ::testing::TestWithParam<FieldCase> {
protected:
    TempProgramFolder folder;
};

TEST_P(FieldReading, ReadsEveryFieldThenFailsPastTheEnd)
{
    const FieldCase& c = GetParam();
    folder.write(QStringLiteral("list.txt"), c.bytes);
    ListFieldReader reader(folder.dataPath(QStringLiteral("list.txt")));
    // Exactly as many reads as the case lists: a reader that yields an extra field fails the error
    // check below, and one that ends early fails inside this loop.
    for (const QString& expected : c.fields)
        EXPECT_EQ(reader.readField(), expected);
    expectDataError([&] { reader.readField(); }, Failure::InputPastEndOfFile,
                    folder.dataPath(QStringLiteral("list.txt")));
}

// Covers line ends (CR LF, lone LF, lone CR, none at the end), commas, leading blanks, quotes and
// the encodings the reader tells apart. The UTF-16 cases give an explicit size so the QByteArray
// keeps their NUL bytes. In the last case, 1 << 20 is 1,048,576, so the first field is the a's, a
// comma, the b's, one blank and the c's: 3 × 1,048,576 + 2 characters, with the text after the
// closing quote kept.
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

// The fields of a file as one reader finds them: each one's text, its stored bytes, and
// whether they are read from the file's own bytes; then the end.
struct FoundField {
    QString text;
    QByteArray stored;
    // True when storedFieldOffset is non-negative, that is when everyField has checked the stored
    // bytes against the file's bytes at that offset.
    bool inFile = false;
    bool operator==(const FoundField&) const = default;
};

// Drains a reader built with the given scan until nextField throws. Any DataError ends the list,
// and a failure other than InputPastEndOfFile is also recorded against the test. For each field, a
// non-negative storedFieldOffset means the stored bytes must be the slice of fileBytes at that
// offset; a negative one means the bytes are not taken from the file.
std::vector<FoundField> everyField(const QString& path, ListFieldReader::Scan scan)
{
    ListFieldReader reader(path, scan);
    std::vector<FoundField> fields;
    for (;;) {
        try {
            reader.nextField();
        } catch (const DataError& error) {
            EXPECT_EQ(error.failure(), Failure::InputPastEndOfFile);
            return fields;
        }
        const qsizetype offset = reader.storedFieldOffset();
        const QByteArray stored = reader.storedField().toByteArray();
        if (offset >= 0) {
            EXPECT_EQ(reader.fileBytes().sliced(offset, stored.size()), stored);
        }
        fields.push_back({reader.field(), stored, offset >= 0});
    }
}

// Fields of every length from 0 to 19 bytes, some with two-byte characters, each ended by a
// comma, CR LF, LF or CR in turn: the bytes are searched several at a time, and a field ends at
// each place of such a run.
FieldCase fieldsOfEveryLength()
{
    // Lengths 0 to 19, each with the end ends[length % 4]: length 0 is an empty field ended by a
    // comma, length 5 ends with CR LF, and length 19 ends the file with a lone CR.
    FieldCase c{"FieldsOfEveryLength", {}, {}};
    const char* const ends[] = {",", "\r\n", "\n", "\r"};
    for (int length = 0; length < 20; ++length) {
        const char letter = static_cast<char>('a' + length);
        // Every third length from 2 begins with the two UTF-8 bytes of é and is padded with length
        // − 2 letters. Its byte count stays equal to length while its text is one character
        // shorter; for example, length 8 is é plus six i's, ended by a comma.
        const bool accented = length % 3 == 2;
        c.bytes += (accented ? "\xC3\xA9" + QByteArray(length - 2, letter) : QByteArray(length, letter)) + ends[length % 4];
        c.fields.append(accented ? QStringLiteral(u"\u00E9") + QString(length - 2, QLatin1Char(letter))
                                 : QString(length, QLatin1Char(letter)));
    }
    return c;
}

// Holds the cases where a scan of the raw bytes could part from a scan of the decoded text.
class BytesAndText : public ::testing::TestWithParam<FieldCase> {
protected:
    TempProgramFolder folder;
};

// Fields are found on the bytes of any file but a UTF-16 one: exactly as in its decoded text,
// each with the same text and the same stored bytes, and the same end.
TEST_P(BytesAndText, FindTheSameFields)
{
    folder.write(QStringLiteral("list.txt"), GetParam().bytes);
    const QString path = folder.dataPath(QStringLiteral("list.txt"));
    // The same file is read once per scan mode; the two runs must stop at the same count before
    // their fields are compared pair by pair.
    const std::vector<FoundField> onBytes = everyField(path, ListFieldReader::Scan::Bytes);
    std::vector<FoundField> onText = everyField(path, ListFieldReader::Scan::DecodedText);
    ASSERT_EQ(onBytes.size(), onText.size());
    QStringList texts;
    for (std::size_t i = 0; i < onBytes.size(); ++i) {
        SCOPED_TRACE("field " + std::to_string(i));
        EXPECT_EQ(onBytes[i].text, onText[i].text);
        EXPECT_EQ(onBytes[i].stored, onText[i].stored);
        // A fresh reader supplies the encoding it detects for the file; decoding a field's stored
        // bytes with it must give the field's text back.
        EXPECT_EQ(decodeAsRead(onBytes[i].stored, ListFieldReader(path).encoding()), onBytes[i].text);
        texts.append(onBytes[i].text);
    }
    // The two scans agreeing is not enough: together they must also give the fields the case
    // expects.
    EXPECT_EQ(texts, GetParam().fields);
    // Most fields are stored as the file holds them: the bytes were scanned, not the text.
    EXPECT_TRUE(std::any_of(onBytes.begin(), onBytes.end(), [](const FoundField& f) { return f.inFile; }));
    // Whether the file holds a NUL must not depend on the scan mode; the reader built without a
    // scan argument is compared against DecodedText.
    EXPECT_EQ(ListFieldReader(path).holdsNul(), ListFieldReader(path, ListFieldReader::Scan::DecodedText).holdsNul());
}

// From the expected fields: a quote after a field's first character is kept as text ("a"b"c" gives
// ab"c"), an unclosed quote ends at its line, and trailing blanks and tabs stay. A mark or U+FEFF
// after the file's start is text. A line holding any byte that is invalid as UTF-8 is read in the
// code page as a whole, even a field of it that alone would be valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    ListFieldReader, BytesAndText,
    ::testing::Values(
        FieldCase{"QuotesAndCommas", "\"Imp, small\" ! quick,  \"a\"b\"c\",\"\",\"open\r\n",
                  {"Imp, small ! quick", "ab\"c\"", "", "open"}},
        FieldCase{"BlankRunsAndTabs", " \t  Imp ! a  \t\r\n  \t\r\n\t,  ,\r\n", {"Imp ! a  \t", "", "", "", ""}},
        FieldCase{"LoneCrLoneLfCrLfAndEmptyLines", "a\rb\nc\r\n\r\n\n\r\r\nd\n\re", {"a", "b", "c", "", "", "", "", "d", "", "e"}},
        FieldCase{"FeffAtTheStartOfALineAndInside", "Imp\r\n\xEF\xBB\xBF" "Ogre ! \xEF\xBB\xBF" "big\r\n",
                  {"Imp", QStringLiteral(u"\uFEFFOgre ! \uFEFFbig")}},
        FieldCase{"ByteOrderMarkThenAnother", "\xEF\xBB\xBF\xEF\xBB\xBF" "Imp,\xEF\xBB\xBF\r\n",
                  {QStringLiteral(u"\uFEFFImp"), QStringLiteral(u"\uFEFF")}},
        FieldCase{"Windows1252Lines", "O\x92" "Brien ! \x80, \xFC\r\n\x93Quoted\x94 \"\xE9,\xE8\"\r\n",
                  {QStringLiteral(u"O\u2019Brien ! \u20AC"), QStringLiteral(u"\u00FC"),
                   QStringLiteral(u"\u201CQuoted\u201D \"\u00E9"), QStringLiteral(u"\u00E8\"")}},
        FieldCase{"MixedLinesAndAPieceValidAlone", "Caf\xC3\xA9\r\nImp \xC3\xA9, Caf\xE9\r\n\xC5\x81\xC3\xB3" "d\xC5\xBA",
                  {QStringLiteral(u"Caf\u00E9"), QStringLiteral(u"Imp \u00C3\u00A9"), QStringLiteral(u"Caf\u00E9"),
                   QStringLiteral(u"\u0141\u00F3d\u017A")}},
        FieldCase{"QuotedPartsThatJoinValidUtf8", "\"\xC3\"\xA9 ok\r\n\"\xE2\x82\"\xAC\r\nImp\r\n",
                  {QStringLiteral(u"\u00C3\u00A9 ok"), QStringLiteral(u"\u00E2\u201A\u00AC"), "Imp"}},
        FieldCase{"CodePageMarkBytesStartingALine", "Ogre\x92\r\n\xFF\xFEImp\xE9\r\n",
                  {QStringLiteral(u"Ogre\u2019"), QStringLiteral(u"\u00FF\u00FEImp\u00E9")}},
        FieldCase{"UnquotedFieldWithTrailingBlanks", "Grey Lady ! A sad ghost   \r\nImp \t,x  \r\n",
                  {"Grey Lady ! A sad ghost   ", "Imp \t", "x  "}},
        FieldCase{"AtInsideQuotesAndTextAfterTheAt", "\"@\"\r\n\"@\" \r\n@ \r\n@\r\nafter, \"the\r\n@",
                  {"@", "@ ", "@ ", "@", "after", "the", "@"}},
        FieldCase{"NulBytesAndControlCharacters", QByteArray("a\0b\x01\r\n\x7F,\x81\x8D\r\n", 12),
                  {QString::fromLatin1("a\0b\x01", 4), "\x7F", QStringLiteral(u"\u0081\u008D")}},
        FieldCase{"CommaAtTheEndAndNoLastLineEnd", "a,b,", {"a", "b", ""}}, fieldsOfEveryLength()),
    [](const auto& info) { return std::string(info.param.name); });

// value is what readInt16Field must return for bytes.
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
    // Only the first field is parsed, with blanks around it allowed. The accepted range is that of
    // a signed 16-bit integer, -32768 to 32767; as 25 shows, no narrower range is checked here.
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

// Each is rejected as TypeMismatch: one past either end of the 16-bit range, a word, a decimal,
// two numbers in one field, an empty field, and hex notation.
INSTANTIATE_TEST_SUITE_P(ListFieldReader, NotANumber,
                         ::testing::Values("32768\r\n", "-32769\r\n", "fast\r\n", "7.5\r\n", "1 2\r\n",
                                           "\r\n", "0x10\r\n"));

// The constructor already fails: a missing file in an existing folder is FileNotFound, and a path
// through a folder that does not exist is PathNotFound. Both errors name the path.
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
