// The entry procedure's modes: which window each command line opens, by its first two
// characters compared exactly, the single-instance test made for "/s" alone, and the speed
// setting read whatever the mode.
#include "shell/Main.h"

#include "shell/frmAbout.h"
#include "shell/frmDisplay.h"
#include "tests/board/BoardFixture.h"
#include "tests/gui_support/ProgramEnded.h"
#include "tests/support/ExpectDataError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <ostream>
#include <stdexcept>

namespace wm::test {
namespace {

enum class Opened { Nothing, Board, AboutBox, Preview };

const char* nameOf(Opened opened)
{
    switch (opened) {
    case Opened::Nothing:
        return "nothing";
    case Opened::Board:
        return "the board";
    case Opened::AboutBox:
        return "the about box";
    case Opened::Preview:
        return "the preview";
    }
    return "?";
}

class MainModes : public BoardTest {
protected:
    void SetUp() override
    {
        BoardTest::SetUp();
        programFolder.writeLines(QStringLiteral("Speed.txt"), {QStringLiteral("7")});
        writeTierList(levelOne, boardSpiritEntry);
    }
    void TearDown() override
    {
        frmAbout::unload();
        frmDisplay::unload();
        BoardTest::TearDown();
    }

    // Runs Main with a stand-in for the display's windows, and tells which window it opened.
    // The preview mode has no host window to go into here: it ends the program, or fails to
    // reach the display, once it has loaded its window.
    Opened runMain(const QString& commandLine, bool boardRunning)
    {
        const auto firstInstance = [this, boardRunning](const QString& title) {
            instanceTitles.append(title);
            return !boardRunning;
        };
        try {
            Main(commandLine, firstInstance);
        } catch (const ProgramEnded&) {
            if (!frmDisplay::isLoaded())
                throw;
        } catch (const std::runtime_error&) {
            if (!frmDisplay::isLoaded())
                throw;
        }
        if (frmDisplay::isLoaded())
            return Opened::Preview;
        if (frmAbout::isLoaded() && frmAbout::get().isVisible())
            return Opened::AboutBox;
        if (ScreensaverBk::isLoaded() && ScreensaverBk::get().isVisible())
            return Opened::Board;
        return Opened::Nothing;
    }

    QStringList instanceTitles;
};

struct ModeCase {
    const char* commandLine;
    bool boardRunning; // what the single-instance test would find
    Opened opened;
    bool instanceTested;
};

void PrintTo(const ModeCase& c, std::ostream* out)
{
    *out << "command line \"" << c.commandLine << (c.boardRunning ? "\", a board running" : "\"");
}

class CommandLines : public MainModes, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CommandLines, TheFirstTwoCharactersChooseTheWindowExactly)
{
    const ModeCase& c = GetParam();
    if (c.opened == Opened::Board)
        queueStartup(levelOne, {unaligned, unaligned, unaligned, unaligned});

    const Opened opened = runMain(QString::fromLatin1(c.commandLine), c.boardRunning);

    EXPECT_STREQ(nameOf(opened), nameOf(c.opened));
    EXPECT_EQ(instanceTitles.join(u',').toStdString(), c.instanceTested ? "screensaverBK" : "");
    EXPECT_EQ(pointerSpeed, 7);
}

INSTANTIATE_TEST_SUITE_P(Modes, CommandLines,
                         ::testing::Values(ModeCase{"/s", false, Opened::Board, true},
                                           ModeCase{"/s", true, Opened::Nothing, true},
                                           ModeCase{"/s 12", false, Opened::Board, true},
                                           ModeCase{"/S", true, Opened::Board, false},
                                           ModeCase{"/c", false, Opened::AboutBox, false},
                                           ModeCase{"/c:1234", false, Opened::AboutBox, false},
                                           ModeCase{"/C", false, Opened::Board, false},
                                           ModeCase{"/p 1234", false, Opened::Preview, false},
                                           ModeCase{"/P 1234", false, Opened::Board, false},
                                           ModeCase{"/a", true, Opened::Nothing, false},
                                           ModeCase{"/A", false, Opened::Board, false},
                                           ModeCase{"", true, Opened::Board, false},
                                           ModeCase{"/", false, Opened::Board, false},
                                           ModeCase{"x", true, Opened::Board, false},
                                           ModeCase{" /s", true, Opened::Board, false}));

// A rewrite of a list linked into another folder, killed halfway, left its temporary beside
// the list's target: every start removes it there, as it does in the data folder.
TEST_F(MainModes, StartUpRemovesALinkedListsLeftOverTemporaryBesideItsTarget)
{
    const QTemporaryDir synced;
    const QString target = synced.filePath(summonListName);
    const QString leftOver = synced.filePath(QStringLiteral(".Summon List.txt.wraithmoor-new-Xy12Zq"));
    QFile::rename(programFolder.dataPath(summonListName), target);
    ASSERT_TRUE(QFile::link(target, programFolder.dataPath(summonListName)));
    QFile file(leftOver);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    EXPECT_STREQ(nameOf(runMain(QStringLiteral("/a"), false)), nameOf(Opened::Nothing));

    EXPECT_FALSE(QFileInfo::exists(leftOver));
    EXPECT_TRUE(QFileInfo::exists(target));
}

// A rewrite in place of the speed file (a file of another owner, in a shared folder) killed
// halfway left it half new beside the copy of its old bytes: the start puts them back before
// it reads the speed.
TEST_F(MainModes, StartUpPutsBackAFileWhoseRewriteInPlaceWasKilledHalfway)
{
    const QString speedFile = QStringLiteral("Speed.txt");
    const QString copy = QStringLiteral(".Speed.txt.wraithmoor-undo-Xy12Zq");
    programFolder.write(speedFile, " 37 \r\n"); // " 3 " half written over " 17 "
    programFolder.write(copy, " 17 \r\n");

    EXPECT_STREQ(nameOf(runMain(QStringLiteral("/a"), false)), nameOf(Opened::Nothing));

    EXPECT_EQ(pointerSpeed, 17);
    EXPECT_EQ(programFolder.read(speedFile), QByteArray(" 17 \r\n"));
    EXPECT_FALSE(programFolder.exists(copy));
}

TEST_F(MainModes, AMissingSpeedFileEndsEveryModeBeforeAnyWindowOpens)
{
    programFolder.remove(QStringLiteral("Speed.txt"));
    for (const char* commandLine : {"/s", "/c", "/p 1234", "/a", ""}) {
        SCOPED_TRACE(commandLine);
        expectDataError([&] { runMain(QString::fromLatin1(commandLine), false); }, DataError::Failure::FileNotFound,
                        programFolder.dataPath(QStringLiteral("Speed.txt")));
        EXPECT_FALSE(ScreensaverBk::isLoaded() || frmAbout::isLoaded() || frmDisplay::isLoaded());
        EXPECT_TRUE(instanceTitles.isEmpty());
    }
}

} // namespace
} // namespace wm::test
