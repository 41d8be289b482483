/*
 * Tests the spirit-list functions on files in a temporary program folder, under EngineTest, with
 * random draws scripted through the seam. The tests cover how level words map to list paths, how
 * an entry splits at its '!', how an entry is picked by a uniform draw, how a list is read up to
 * its '@' line, and which DataError each installation fault raises, always with the file's full
 * path. Several tests read a list keeping each entry's stored bytes and encoding, rewrite the file
 * from those bytes, and require it to read back as before. The summon-list check is tested by
 * counting how often it disables the fight button.
 */
#include "engine/ListFiles.h"

#include "engine/DataPaths.h"
#include "engine/SpiritLevels.h"
#include "engine/StoredList.h"
#include "platform/files/ProgramFolder.h"
#include "tests/engine/EngineTest.h"
#include "tests/support/ExpectDataError.h"
#include "tests/support/WatchedFifo.h"

#include <QDir>
#include <QFile>
#include <QStringEncoder>

namespace wm::test {
namespace {

using Failure = DataError::Failure;

// The level-one list path as the engine names it; programPath(level1) gives the full path that the
// expected errors carry.
const QString level1 = QStringLiteral("\\Wraithmoor Spirit Lists\\Level One Spirit List.txt");
// The largest float below 1.0, that is 1 − 2^-24: the top of the uniform range, used to draw the
// last entry.
constexpr float largestUniform = 0x1.fffffep-1f;

TEST(GetSpiritListFile, MapsEachLevelWordExactly)
{
    // Only the exact level words map to a path: a change of case, a trailing blank or an empty
    // word gives an empty string.
    const std::pair<QString, QString> cases[] = {
        {levelNothing, "\\Wraithmoor Spirit Lists\\Nothing.txt"},
        {levelOne, "\\Wraithmoor Spirit Lists\\Level One Spirit List.txt"},
        {levelTwo, "\\Wraithmoor Spirit Lists\\Level Two Spirit List.txt"},
        {levelThree, "\\Wraithmoor Spirit Lists\\Level Three Spirit List.txt"},
        {levelFour, "\\Wraithmoor Spirit Lists\\Level Four Spirit List.txt"},
        {levelUnique, "\\Wraithmoor Spirit Lists\\Unique Spirit List.txt"},
        {levelUltraRare, "\\Wraithmoor Spirit Lists\\Ultra Rare Spirit List.txt"},
        {"level one", ""},
        {"LEVEL ONE ", ""},
        {"", ""},
    };
    for (const auto& [level, path] : cases)
        EXPECT_EQ(getSpiritListFile(level), path) << level.toStdString();
}

TEST(SpiritEntry, SplitsIntoNameAndDescription)
{
    struct Case {
        QString entry, name, description;
    };
    // The name is the text before the first '!' and the description the text after the last '!',
    // with blanks kept (A!B!C gives A and C). With no '!', both are the whole entry.
    const Case cases[] = {
        {"Grey Lady ! A sad ghost", "Grey Lady ", " A sad ghost"},
        {"A!B!C", "A", "C"},
        {"!only a description", "", "only a description"},
        {"only a name!", "only a name", ""},
        {"No bang at all", "No bang at all", "No bang at all"},
        {"", "", ""},
        {"Grey Lady  !  A sad ghost", "Grey Lady  ", "  A sad ghost"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getSpiritName(c.entry), c.name) << c.entry.toStdString();
        EXPECT_EQ(getSpiritDescription(c.entry), c.description) << c.entry.toStdString();
    }
}

class PickSpiritEntry : public EngineTest {};

TEST_F(PickSpiritEntry, EachEntryHasItsBandAndTheEndMarkerNone)
{
    folder.writeLines("Level One Spirit List.txt", {"Imp ! small", "Ogre ! big", "Wisp ! pale", "@"});
    // The expected picks follow floor(u × 3) over the three entries before '@': 0.0 gives index 0,
    // 0.34 gives 1.02 and so index 1, 0.67 gives 2.01 and so index 2, and the largest uniform
    // gives 2.99… and so index 2 again. The marker itself is never drawn.
    seam.queueUniforms({0.0f, 0.34f, 0.67f, largestUniform});
    EXPECT_EQ(pickSpiritEntry(level1), "Imp ! small");
    EXPECT_EQ(pickSpiritEntry(level1), "Ogre ! big");
    EXPECT_EQ(pickSpiritEntry(level1), "Wisp ! pale");
    EXPECT_EQ(pickSpiritEntry(level1), "Wisp ! pale");
    EXPECT_EQ(seam.reseedCount(), 0) << "the caller reseeds, not the pick";
}

TEST_F(PickSpiritEntry, ListOfOnlyTheEndMarkerGivesIt)
{
    // With no entry before the marker, the pick returns '@' itself rather than failing.
    folder.writeLines("Level One Spirit List.txt", {"@", ""});
    seam.queueUniform(largestUniform);
    EXPECT_EQ(pickSpiritEntry(level1), "@");
}

TEST_F(PickSpiritEntry, ACommaMakesTwoEntries)
{
    folder.writeLines("Level One Spirit List.txt", {"Imp ! small, quick", "@"});
    // The comma splits the line into two entries, so 0.75 of two (1.5) lands on the second,
    // "quick".
    seam.queueUniform(0.75f);
    EXPECT_EQ(pickSpiritEntry(level1), "quick");
}

TEST_F(PickSpiritEntry, NothingAfterTheEndMarkerIsRead)
{
    // The unclosed quote after '@' would end in an error or an extra field if reading went on;
    // since reading stops at the marker, only the first entry comes back.
    folder.write("Level One Spirit List.txt", "Imp ! small\r\n@\r\nOgre ! big\r\n\"never closed");
    EXPECT_EQ(readListEntries(level1), QStringList{"Imp ! small"});
}

TEST_F(PickSpiritEntry, ReadsListsOfAnyLength)
{
    QStringList lines;
    // 20,000 entries: the largest draw must reach the last one, so the pick is not limited by the
    // list's length.
    for (int i = 1; i <= 20000; ++i)
        lines.append(QStringLiteral("Spirit %1 ! number %1").arg(i));
    lines.append("@");
    folder.writeLines("Level One Spirit List.txt", lines);
    seam.queueUniform(largestUniform);
    EXPECT_EQ(pickSpiritEntry(level1), "Spirit 20000 ! number 20000");
}

TEST_F(PickSpiritEntry, InstallationFaultsNameTheFailureAndTheFile)
{
    // One path, three faults in turn: no file, a file that runs out without an '@' line, and no
    // data folder at all.
    const QString path = programPath(level1);
    expectDataError([] { pickSpiritEntry(level1); }, Failure::FileNotFound, path);

    folder.writeLines("Level One Spirit List.txt", {"Imp ! small", "Ogre ! big"});
    expectDataError([] { pickSpiritEntry(level1); }, Failure::InputPastEndOfFile, path);

    folder.removeDataFolder();
    expectDataError([] { pickSpiritEntry(level1); }, Failure::PathNotFound, path);
}

// What stands in a list's place is named as what it is.
TEST_F(PickSpiritEntry, ALinkLoopOrAFolderInAListsPlaceIsNamed)
{
    const QString path = programPath(level1);
    // A link that points to itself: opening it must report TooManyLinks, not FileNotFound.
    ASSERT_TRUE(QFile::link(path, path));
    expectDataError([] { pickSpiritEntry(level1); }, Failure::TooManyLinks, path);
    folder.remove("Level One Spirit List.txt");
    // A directory in the list's place reports PathFileAccessError.
    ASSERT_TRUE(QDir(folder.dataFolder()).mkdir("Level One Spirit List.txt"));
    expectDataError([] { pickSpiritEntry(level1); }, Failure::PathFileAccessError, path);
}

// Only a field that is exactly "@" ends a list; the message of a list that has none says so,
// and why where it is UTF-16 without the byte-order mark that tells it.
TEST_F(PickSpiritEntry, AListThatNoAtLineEndsSaysSo)
{
    const QString path = programPath(level1);
    const QString noEnd = "Input past end of file: " + path + " (no \"@\" line ends the list";
    // Only a field that is exactly '@' ends the list: trailing blanks or a tab keep it from
    // matching, and an empty file has no marker. The last case is UTF-16 little-endian text with
    // no mark, and the explicit size of 16 keeps its NUL bytes; its message adds the reason.
    const std::pair<QByteArray, QString> files[] = {
        {"Imp ! small\r\nOgre ! big\r\n", noEnd + ")"},
        {"Imp ! small\r\n@  \r\n", noEnd + ")"},
        {"@\t\r\n", noEnd + ")"},
        {"", noEnd + ")"},
        {QByteArray("I\0m\0p\0\r\0\n\0@\0\r\0\n\0", 16),
         noEnd + "; it holds NUL characters: a UTF-16 list is read only with its byte-order mark)"},
    };
    for (const auto& file : files) {
        folder.write("Level One Spirit List.txt", file.first);
        try {
            readListEntries(level1);
            ADD_FAILURE() << "no failure for " << file.first.toStdString();
        } catch (const DataError& error) {
            EXPECT_EQ(error.failure(), Failure::InputPastEndOfFile);
            EXPECT_EQ(QString::fromStdString(error.what()), file.second);
        }
    }
}

// A pipe in a list's place would hold the start-up for ever, /dev/zero would be read until
// memory runs out: both are named at once.
TEST_F(PickSpiritEntry, AListThatIsAPipeOrADeviceIsNamedAtOnce)
{
    const QString path = programPath(level1);
    {
        const WatchedFifo pipe(path);
        EXPECT_TRUE(pipe.endsWithoutWaiting(
            [&] { expectDataError([] { pickSpiritEntry(level1); }, Failure::DeviceIoError, path); }));
        folder.remove("Level One Spirit List.txt");
    }
    // A link to /dev/zero, whose reads never end, must also fail at once as DeviceIoError.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
    expectDataError([] { pickSpiritEntry(level1); }, Failure::DeviceIoError, path);
}

// Each entry comes with the bytes its line holds it in, whatever the encoding of the other
// lines: a field of a line, without the quotes around it.
TEST_F(PickSpiritEntry, EachEntryKeepsTheBytesItWasReadFrom)
{
    // The file starts with a UTF-8 mark, yet its lines mix code-page bytes and UTF-8, and its end
    // marker follows a lone CR. Entries are decoded line by line, while storedEntries keep each
    // field's bytes without its quotes or leading blanks; the encoding reported is still
    // Utf8WithBom.
    folder.write("Level One Spirit List.txt",
                 "\xEF\xBB\xBF" "Caf\xE9 ! Ein \"Gast\"\r\n  \"Caf\xC3\xA9, ok\"\r\nCaf\xE9, O\x92" "Brien\r\n"
                 "\xC5\x81\xC3\xB3" "d\xC5\xBA\r@\r\n");
    const ListFile list = readListFile(level1);
    EXPECT_EQ(list.entries, QStringList({QStringLiteral(u"Caf\u00E9 ! Ein \"Gast\""), QStringLiteral(u"Caf\u00E9, ok"),
                                         QStringLiteral(u"Caf\u00E9"), QStringLiteral(u"O\u2019Brien"),
                                         QStringLiteral(u"\u0141\u00F3d\u017A")}));
    EXPECT_EQ(list.storedEntries, QByteArrayList({"Caf\xE9 ! Ein \"Gast\"", "Caf\xC3\xA9, ok", "Caf\xE9",
                                                  "O\x92" "Brien", "\xC5\x81\xC3\xB3" "d\xC5\xBA"}));
    EXPECT_EQ(list.encoding, TextEncoding::Utf8WithBom);
}

// Encodes text in the given UTF-16 byte order with a byte-order mark at its start, as a file saved
// that way begins.
QByteArray utf16(const QString& text, QStringConverter::Encoding encoding)
{
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

// An edit writes each entry it keeps from the bytes it was read from, on a line of its own,
// and the list reads as it did: all of it, or all but its first entry, whatever then comes
// first in the file.
TEST_F(PickSpiritEntry, ARewriteOfTheEntriesReadsAsTheListDid)
{
    struct Case {
        const char* what;
        QByteArray file;
        QByteArray rewritten;
    };
    const QString utf16List = QStringLiteral(u"Zo\u00EB ! \u20AC\r\n\uFEFFImp, \U0001D50A\r\n@\r\n");
    // Each case gives a file and the exact bytes its rewrite must hold. In the first case, the
    // piece that alone is valid UTF-8 was read on a code-page line; its expected rewrite holds the
    // UTF-8 form of the characters that line read, not the file's own bytes. The other cases
    // rewrite the marks and U+FEFF as they were read.
    const Case cases[] = {
        {"pieces of a one-byte line, one of them valid UTF-8 alone", "Ogre\r\nImp \xC3\xA9, Caf\xE9\r\n@\r\n",
         "Ogre\r\nImp \xC3\x83\xC2\xA9\r\nCaf\xE9\r\n@\r\n"},
        {"a line that begins with U+FEFF in a mixed file", "Caf\xE9\r\n\xEF\xBB\xBFImp\r\nCaf\xC3\xA9\r\n@\r\n",
         "Caf\xE9\r\n\xEF\xBB\xBFImp\r\nCaf\xC3\xA9\r\n@\r\n"},
        {"two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBFImp\r\nOgre\r\n@\r\n",
         "\xEF\xBB\xBF\xEF\xBB\xBFImp\r\nOgre\r\n@\r\n"},
        {"the code page's bytes of a mark starting a line", "Ogre\x92\r\n\xFF\xFEImp\xE9\r\n@\r\n",
         "Ogre\x92\r\n\xFF\xFEImp\xE9\r\n@\r\n"},
        {"UTF-16, little endian", utf16(utf16List, QStringConverter::Utf16LE),
         utf16(QStringLiteral(u"Zo\u00EB ! \u20AC\r\n\uFEFFImp\r\n\U0001D50A\r\n@\r\n"), QStringConverter::Utf16LE)},
        {"UTF-16, big endian", utf16(utf16List, QStringConverter::Utf16BE),
         utf16(QStringLiteral(u"Zo\u00EB ! \u20AC\r\n\uFEFFImp\r\n\U0001D50A\r\n@\r\n"), QStringConverter::Utf16BE)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        folder.write("Level One Spirit List.txt", c.file);
        const ListFile list = readListFile(level1);
        // Entries and stored bytes must pair one to one, and there must be at least two entries so
        // that dropping the first still leaves one to compare.
        ASSERT_EQ(list.entries.size(), list.storedEntries.size());
        ASSERT_GE(list.entries.size(), 2);
        // The marker is encoded in the list's own encoding, so a UTF-16 list gets a UTF-16 '@'
        // line.
        const QByteArray listEndBytes = encodeDataLine(listEnd, list.encoding);

        writeListFile(level1, list.storedEntries + QByteArrayList{listEndBytes}, list.encoding);
        EXPECT_EQ(folder.read("Level One Spirit List.txt"), c.rewritten);
        EXPECT_EQ(readListEntries(level1), list.entries);

        // Dropping the first entry puts the second at the file's start, where a mark or U+FEFF
        // could be taken for the encoding's mark; the file must still read as the rest of the
        // list.
        writeListFile(level1, list.storedEntries.mid(1) + QByteArrayList{listEndBytes}, list.encoding);
        EXPECT_EQ(readListEntries(level1), list.entries.mid(1));
    }
}

// A list in UTF-16 takes its new entries in UTF-16, as a Windows editor saved it.
TEST_F(PickSpiritEntry, AUtf16ListTakesNewEntriesInUtf16)
{
    folder.write("Level One Spirit List.txt", utf16(QStringLiteral("Imp ! small\r\n@\r\n"), QStringConverter::Utf16LE));
    const ListFile list = readListFile(level1);
    EXPECT_EQ(list.entries, QStringList{"Imp ! small"});
    EXPECT_EQ(list.encoding, TextEncoding::Utf16LE);
    // The new entry and the marker are encoded in UTF-16 LE. The trailing empty QByteArray becomes
    // a last empty line, so the file ends with two CR LFs, and only the file's start carries the
    // mark.
    writeListFile(level1, {list.storedEntries.first(), encodeDataLine(QStringLiteral(u"\u0141ucja ! new"), list.encoding),
                           encodeDataLine(listEnd, list.encoding), QByteArray()},
                  list.encoding);
    EXPECT_EQ(folder.read("Level One Spirit List.txt"),
              utf16(QStringLiteral(u"Imp ! small\r\n\u0141ucja ! new\r\n@\r\n\r\n"), QStringConverter::Utf16LE));
}

// Lists whose entries' bytes are easily read wrong alone: each encoding, marks, U+FEFF, and
// pieces of a one-byte line that alone are valid UTF-8; no field holds a comma in quotes, which
// a rewrite puts on a line of its own as two.
QList<QByteArray> listsOfEveryEncoding()
{
    // Besides U+FEFF at a line start, this list holds a character outside the Basic Multilingual
    // Plane, which UTF-16 stores as a surrogate pair.
    const QString utf16List = QStringLiteral(u"Zo\u00EB ! \u20AC\r\n\uFEFFImp, \U0001D50A\r\n@\r\n");
    return {
        "\xEF\xBB\xBF" "Caf\xE9 ! Ein \"Gast\"\r\n  \"Caf\xC3\xA9\" ok\r\nCaf\xE9, O\x92" "Brien\r\n"
        "\xC5\x81\xC3\xB3" "d\xC5\xBA\r@\r\n",
        "Imp ! small,\xEF\xBB\xBF" "Wisp ! pale\r\n\xE2\x82\xAC ! \xF0\x9F\x91\xBB\r\n\r\n@\r\n",
        "O\x92" "Brien ! \x80, \xFC\r\n@\r\n",
        "Ogre\r\nImp \xC3\xA9, Caf\xE9\r\n@\r\n",
        "\xEF\xBB\xBF\xEF\xBB\xBFImp\r\nOgre\r\n@\r\n",
        "Ogre\x92\r\n\xFF\xFEImp\xE9\r\n@\r\n",
        utf16(utf16List, QStringConverter::Utf16LE),
        utf16(utf16List, QStringConverter::Utf16BE),
    };
}

// The pick holds the list as its stored bytes and decodes only the entry drawn: each entry
// comes back as the whole list reads it, whatever the encoding of its line.
TEST_F(PickSpiritEntry, EachEntryIsPickedAsTheListReadsIt)
{
    for (const QByteArray& bytes : listsOfEveryEncoding()) {
        folder.write("Level One Spirit List.txt", bytes);
        const QStringList entries = readListEntries(level1);
        for (qsizetype k = 0; k < entries.size(); ++k) {
            // (k + 0.5) / n draws the middle of entry k's band, away from both of its edges; for
            // example, entry 1 of 4 gets 0.375.
            seam.queueUniform((static_cast<float>(k) + 0.5f) / static_cast<float>(entries.size()));
            EXPECT_EQ(pickSpiritEntry(level1), entries[k]) << bytes.toStdString() << ", entry " << k;
        }
    }
}

// An edit holds the list as its stored bytes: the entry it takes reads as the list read it, and
// the rewrite reads as the list did without it, whatever then comes first in the file.
TEST_F(PickSpiritEntry, AnEditOfTheStoredListReadsAsTheListDid)
{
    for (const QByteArray& bytes : listsOfEveryEncoding()) {
        folder.write("Level One Spirit List.txt", bytes);
        const QStringList entries = readListEntries(level1);
        for (qsizetype k = 0; k < entries.size(); ++k) {
            SCOPED_TRACE(bytes.toStdString() + ", entry " + std::to_string(k));
            // The file is written again for each k, because the rewrite below changes it.
            folder.write("Level One Spirit List.txt", bytes);
            StoredList list(level1);
            // take must return the text the whole list gave for entry k; rewrite is called on an
            // rvalue, so the StoredList is not used after it, and the file must then read as the
            // entries without k.
            EXPECT_EQ(list.take(k), entries[k]);
            std::move(list).rewrite(ListEnding::AtEnd);
            QStringList left = entries;
            left.removeAt(k);
            EXPECT_EQ(readListEntries(level1), left);
        }
    }
}

TEST_F(PickSpiritEntry, WriteListFileWritesCrLfLinesAndReadsBack)
{
    // Every given line, the empty last one included, is ended with CR LF; reading stops at '@', so
    // the trailing blank line adds no entry.
    writeListFile(level1, {"Imp ! small", "@", ""}, TextEncoding::Utf8);
    EXPECT_EQ(folder.read("Level One Spirit List.txt"), "Imp ! small\r\n@\r\n\r\n");
    EXPECT_EQ(readListEntries(level1), QStringList{"Imp ! small"});

    folder.removeDataFolder();
    // With the data folder gone, writing fails as PathNotFound naming the full path.
    expectDataError([] { writeListFile(level1, {"@"}, TextEncoding::Utf8); }, Failure::PathNotFound, programPath(level1));
}

class CheckSummonList : public EngineTest {};

TEST_F(CheckSummonList, MatchesTheWayAWinWritesTheList)
{
    struct Case {
        const char* what;
        QString spiritName;
        QStringList summonList;
        int disabled;
    };
    // Each case checks how many times checkSummonList disables the fight button. From the
    // expectations, an entry matches when its name equals spirit.name with one blank added: "Grey
    // Lady" matches "Grey Lady ! …", but "Grey Lady " does not. A leading blank in the entry's
    // name prevents a match, and "@" never matches.
    const Case cases[] = {
        {"drawn from a tier list, won and written with a second blank", "Grey Lady ",
         {"Grey Lady  !  A sad ghost", "@", ""}, 1},
        {"a name without its blank matches an entry written with one", "Grey Lady",
         {"Grey Lady ! A sad ghost", "@"}, 1},
        {"every match counts", "Grey Lady ", {"Grey Lady  ! one", "Imp ! x", "Grey Lady  ! two", "@"}, 2},
        {"no match leaves the dialog alone", "Grey Lady ", {"Grey Lady ! A sad ghost", "@"}, 0},
        {"a kept unique spirit no longer matches its win", "KOR ",
         {" KOR ! 13/12/2026 EVIL", "@"}, 0},
        {"the end marker never matches", "@", {"@"}, 0},
        {"an empty list", "Imp ", {"@", ""}, 0},
    };
    for (const Case& c : cases) {
        // The fixture's fake windows last through the whole loop, so the counter is reset for each
        // case.
        windows.fightButtonDisabledCount = 0;
        spirit.name = c.spiritName;
        folder.writeLines("Summon List.txt", c.summonList);
        checkSummonList();
        EXPECT_EQ(windows.fightButtonDisabledCount, c.disabled) << c.what;
    }
}

// Names compared as the list reads them, whatever their line's encoding, however many bytes
// their characters take, quoted or not.
TEST_F(CheckSummonList, MatchesNamesAsTheListReadsThem)
{
    struct Case {
        const char* what;
        QString spiritName;
        QByteArray summonList;
        int disabled;
    };
    // Names are compared with the text the list decodes for each line, not with raw bytes. A
    // code-page line therefore matches only through its decoded characters, while a key's UTF-8
    // bytes on such a line read as other characters and do not match. A quoted name keeps the text
    // after its closing quote, and in the UTF-16 case only the first entry matches.
    const Case cases[] = {
        {"UTF-8 beyond ASCII", QStringLiteral(u"Zo\u00EB "), "Zo\xC3\xAB  ! x\r\nZo\xC3\xAB ! y\r\n@\r\n", 1},
        {"a line in the code page", QStringLiteral(u"Zo\u00EB "), "Zo\xEB  ! x\xFF\r\n@\r\n", 1},
        {"the key's UTF-8 bytes on a line in the code page", QStringLiteral(u"Zo\u00EB "),
         "Zo\xC3\xAB  ! x\xFF\r\n@\r\n", 0},
        {"the same bytes read in the code page", QStringLiteral(u"Zo\u00C3\u00AB "),
         "Zo\xC3\xAB  ! x\xFF\r\n@\r\n", 1},
        {"a piece of a code-page line valid UTF-8 alone", QStringLiteral(u"Zo\u00C3\u00AB "),
         "Zo\xC3\xAB  ! x, \xFF\r\n@\r\n", 1},
        {"a quoted name", "Grey Lady ", "\"Grey Lady \" ! x\r\n\"Grey Lady\"  ! y\r\n@\r\n", 2},
        {"a name with no \"!\"", "Imp", "Imp \r\nImp\r\n@\r\n", 1},
        {"UTF-16", QStringLiteral(u"Zo\u00EB "),
         utf16(QStringLiteral(u"Zo\u00EB  ! x\r\n\u2021!  ! y\r\n@\r\n"), QStringConverter::Utf16LE), 1},
    };
    for (const Case& c : cases) {
        windows.fightButtonDisabledCount = 0;
        spirit.name = c.spiritName;
        folder.write("Summon List.txt", c.summonList);
        checkSummonList();
        EXPECT_EQ(windows.fightButtonDisabledCount, c.disabled) << c.what;
    }
}

TEST_F(CheckSummonList, InstallationFaultsNameTheFailureAndTheFile)
{
    const QString path = programPath(summonListFile);
    // A missing summon list is FileNotFound, and one without an '@' line is InputPastEndOfFile;
    // both name the full path.
    expectDataError([] { checkSummonList(); }, Failure::FileNotFound, path);
    folder.writeLines("Summon List.txt", {"Imp ! small"});
    expectDataError([] { checkSummonList(); }, Failure::InputPastEndOfFile, path);
}

} // namespace
} // namespace wm::test
