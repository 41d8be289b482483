/*
 * Checks the shipped data folder against its plain sources. The tier lists are read back through
 * the program's own reader, and each entry is passed through encodeText; the result must equal the
 * source lines before "@". The shipped bytes must differ from the source, use CR LF, end with "@"
 * and equal the copy compiled into the program. Other cases check the entries' shape and counts,
 * the plain files' starting bytes, the CMake script that places the folder only when none exists,
 * and the encoding tool's refusal of a line that would not read back as one entry.
 */
#include "engine/DataPaths.h"
#include "engine/Encode.h"
#include "engine/ListFiles.h"
#include "engine/SpiritLevels.h"
#include "platform/files/ProgramFolder.h"
#include "resources/data/ShippedLists.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace wm::test {
namespace {

// Both folders come from compile definitions set by the build; the shipped folder's parent serves
// as the program folder.
const QString sourceFolder = QStringLiteral(WM_DATA_SOURCE_DIR);
const QString shippedFolder = QStringLiteral(WM_SHIPPED_DATA_FOLDER);

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    // A failed open is recorded as a test failure naming the path, but the case goes on with
    // whatever readAll returns.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

QString fileNameOf(const QString& relativePath)
{
    // Keeps the text after the last backslash, so "\A\B.txt" gives "B.txt"; a path without a
    // backslash comes back whole.
    return relativePath.section(QLatin1Char('\\'), -1);
}

// The plain source's lines before its "@" line, whatever its line ends.
QStringList sourceEntries(const QString& fileName)
{
    QStringList lines = QString::fromUtf8(bytesOf(sourceFolder + "/" + fileName)).split('\n');
    for (QString& line : lines) {
        // Chopping the CR lets a CR LF source and an LF source give the same entries.
        if (line.endsWith('\r'))
            line.chop(1);
    }
    // For "a\r\nb\r\n@\r\n" the split gives a, b, @ and an empty line, so mid(0, 2) keeps a and b;
    // with no "@", indexOf gives -1 and mid returns every line.
    return lines.mid(0, lines.indexOf("@"));
}

// Reads the shipped lists with the program's own reader, from the shipped program folder.
class ShippedData : public ::testing::Test {
protected:
    // The reader finds the lists under the program folder, so each case points it at the shipped
    // folder's parent; the destructor resets it to an empty path.
    ShippedData() { setProgramFolder(QFileInfo(shippedFolder).absolutePath()); }
    ~ShippedData() override { setProgramFolder(QString()); }

    static QStringList readTierList(const QString& level)
    {
        QStringList plain;
        // The lists are stored scrambled, and encodeText on a read entry gives back the plain text
        // that the source holds.
        for (const QString& entry : readListEntries(getSpiritListFile(level)))
            plain.append(encodeText(entry));
        return plain;
    }
};

// levelUnique has no tier list here, so six levels are checked.
const QString tierLevels[] = {levelNothing, levelOne, levelTwo, levelThree, levelFour, levelUltraRare};

TEST_F(ShippedData, TierListsReadBackUnscrambledAsTheirSources)
{
    for (const QString& level : tierLevels) {
        const QString fileName = fileNameOf(getSpiritListFile(level));
        const QByteArray shipped = bytesOf(shippedFolder + "/" + fileName);
        EXPECT_EQ(readTierList(level), sourceEntries(fileName)) << fileName.toStdString();
        // The counts are equal only when every LF is preceded by a CR.
        EXPECT_EQ(shipped.count("\r\n"), shipped.count('\n')) << "every line ends with CR LF";
        EXPECT_TRUE(shipped.endsWith("\r\n@\r\n")) << fileName.toStdString();
        EXPECT_NE(shipped, bytesOf(sourceFolder + "/" + fileName)) << "scrambled";
        EXPECT_EQ(shippedTierList(fileName), shipped) << "the copy compiled into the program";
    }
    // Only tier lists are compiled in; the summon list gets no embedded copy.
    EXPECT_EQ(shippedTierList("Summon List.txt"), std::nullopt);
}

TEST_F(ShippedData, TierListsHoldWellFormedSpiritsEnough)
{
    for (const QString& level : tierLevels) {
        const QStringList entries = readTierList(level);
        // At least 6 entries for Nothing, 5 for ultra-rare and 15 for each other level.
        const int least = level == levelNothing ? 6 : level == levelUltraRare ? 5 : 15;
        EXPECT_GE(entries.size(), least) << level.toStdString();
        for (const QString& entry : entries) {
            EXPECT_EQ(entry.count('!'), 1) << entry.toStdString();
            EXPECT_TRUE(entry.contains(" ! ")) << entry.toStdString();
            // A comma or a leading quote or blank would split or change the entry when a list is
            // read field by field.
            EXPECT_FALSE(entry.contains(',') || entry.startsWith('"') || entry.startsWith(' '))
                << entry.toStdString();
            EXPECT_FALSE(getSpiritName(entry).trimmed().isEmpty() ||
                         getSpiritDescription(entry).trimmed().isEmpty())
                << entry.toStdString();
        }
    }
}

TEST_F(ShippedData, UltraRareListHoldsTheSpiritsOfTheFightsEndings)
{
    QStringList names;
    for (const QString& entry : readTierList(levelUltraRare))
        names.append(getSpiritName(entry));
    const auto count = [&names](auto predicate) { return std::count_if(names.begin(), names.end(), predicate); };
    // Exactly one name starts with "God" and one with "The Devil"; the following checks need at
    // least one other name starting with G, one other with T, and one starting with neither.
    EXPECT_EQ(count([](const QString& n) { return n.startsWith("God"); }), 1);
    EXPECT_EQ(count([](const QString& n) { return n.startsWith("The Devil"); }), 1);
    EXPECT_GE(count([](const QString& n) { return n.startsWith('G') && !n.startsWith("God"); }), 1);
    EXPECT_GE(count([](const QString& n) { return n.startsWith('T') && !n.startsWith("The Devil"); }), 1);
    EXPECT_GE(count([](const QString& n) { return !n.startsWith('G') && !n.startsWith('T'); }), 1);
}

TEST_F(ShippedData, PlainFilesAreInTheirStartingForms)
{
    EXPECT_EQ(bytesOf(shippedFolder + "/Summon List.txt"), "@\r\n\r\n");
    EXPECT_EQ(bytesOf(shippedFolder + "/Speed.txt"), " 10 \r\n");
    EXPECT_EQ(bytesOf(shippedFolder + "/Tome of Knowledge.txt"), "");
    // Nine files: the six tier lists plus the three plain files checked above.
    EXPECT_EQ(QDir(shippedFolder).entryList(QDir::Files).size(), 9);
}

int placeDataFolder(const QString& destination)
{
    QProcess cmake;
    // Runs the placing script in CMake's script mode, passing both folders as definitions, and
    // waits up to 60 seconds.
    cmake.start(WM_CMAKE_COMMAND, {"-DSHIPPED=" + shippedFolder, "-DDESTINATION=" + destination, "-P",
                                   WM_PLACE_DATA_FOLDER_SCRIPT});
    cmake.waitForFinished(60000);
    return cmake.exitCode();
}

TEST(PlaceDataFolder, PlacesTheShippedFolderOnlyWhereNoneIsYet)
{
    QTemporaryDir build;
    const QString destination = build.path() + "/Wraithmoor Spirit Lists";
    ASSERT_EQ(placeDataFolder(destination), 0);
    EXPECT_EQ(QDir(destination).entryList(QDir::Files), QDir(shippedFolder).entryList(QDir::Files));
    EXPECT_EQ(bytesOf(destination + "/Nothing.txt"), bytesOf(shippedFolder + "/Nothing.txt"));
    // Only the placed folder may be in the build folder, hidden entries included.
    EXPECT_EQ(QDir(build.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Wraithmoor Spirit Lists"}) << "no partial copy left behind";

    QFile summon(destination + "/Summon List.txt");
    ASSERT_TRUE(summon.open(QIODevice::WriteOnly));
    summon.write("Grey Lady  !  A sad ghost\r\n@\r\n\r\n");
    summon.close();
    // The second run must keep both the user's summon list and the deleted file's absence, because
    // the folder already exists.
    QFile::remove(destination + "/Nothing.txt");
    ASSERT_EQ(placeDataFolder(destination), 0);
    EXPECT_EQ(bytesOf(destination + "/Summon List.txt"), "Grey Lady  !  A sad ghost\r\n@\r\n\r\n");
    EXPECT_FALSE(QFile::exists(destination + "/Nothing.txt")) << "a user's folder is never touched";
}

TEST(EncodeListsTool, RefusesASourceLineThatWouldNotReadBackAsOneEntry)
{
    QTemporaryDir sources;
    QTemporaryDir output;
    const QStringList names = QDir(sourceFolder).entryList({"*.txt"}, QDir::Files);
    // Every source is copied to a scratch folder so that only the Level Two list differs from what
    // ships.
    for (const QString& name : names)
        ASSERT_TRUE(QFile::copy(sourceFolder + "/" + name, sources.path() + "/" + name));
    QFile levelTwo(sources.path() + "/Level Two Spirit List.txt");
    ASSERT_TRUE(levelTwo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    levelTwo.write("Ogre ! big\nImp ! small, quick\n@\n");
    levelTwo.close();

    QProcess tool;
    tool.start(WM_ENCODE_LISTS, {sources.path(), output.path()});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_NE(tool.exitCode(), 0);
    // The tool must fail and quote the comma line, which a reader would split in two.
    EXPECT_TRUE(tool.readAllStandardError().contains("Imp ! small, quick"));
}

} // namespace
} // namespace wm::test
