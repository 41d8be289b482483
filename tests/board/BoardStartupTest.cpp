// The board's start-up: the spirit of the run, its runes, the damned state, and the fight
// dialog that start-up loads early.
#include "tests/board/BoardFixture.h"

#include "platform/files/DataError.h"
#include "tests/support/ExpectDataError.h"

#include <QDir>
#include <QPushButton>

namespace wm::test {
namespace {

// Sets out how the DAMNED.txt marker lies in the data folder: absent, as a file of exactly that
// name, as a file named in lower case, or as a folder of that name.
enum class Marker { none, present, lowerCase, folder };

// One parameterised start-up run: what the data folder and the scripted draws hold, and the board,
// spirit and fight-dialog state expected once start-up ends.
struct StartupCase {
    const char* name;
    QString level;
    std::array<int, 4> runes; // 1 aligns the rune (Air, Earth, Water, Fire), 2 leaves it
    bool inSummonList;
    Marker marker;
    QString label;
    QString spiritName;
    bool noSpirit;
    // The fight dialog: not loaded (empty name), or its name, runes shown and Fight enabled.
    QString fightName;
    // The number of the four fight rune images left visible.
    int fightRunesShown;
};

// Lets gtest name the case by its name field in failure output.
void PrintTo(const StartupCase& c, std::ostream* os)
{
    *os << c.name;
}

// The name part of boardSpiritEntry, up to " ! ", with its trailing blank kept.
const QString wendigo = QStringLiteral("Wendigo ");
const QString devil = QStringLiteral("The Devil");

// Only a file named exactly DAMNED.txt counts as the marker: the lower-case file and the folder
// give the same results as no marker at all. In "Damned", the runes {1, 1, 2, 1} align three
// runes, so the fight dialog shows 3; when the spirit is also in the summon list, the dialog is
// loaded under the drawn name with no runes shown.
const StartupCase startupCases[] = {
    {"LevelOne", levelOne, {1, 2, 1, 2}, false, Marker::none, wendigo, wendigo, false, {}, 0},
    {"LevelTwo", levelTwo, {2, 2, 2, 2}, false, Marker::none, wendigo, wendigo, false, {}, 0},
    {"LevelThree", levelThree, {2, 2, 2, 2}, false, Marker::none, wendigo, wendigo, false, {}, 0},
    {"LevelFour", levelFour, {2, 2, 2, 2}, false, Marker::none, wendigo, wendigo, false, {}, 0},
    {"UltraRare", levelUltraRare, {2, 2, 2, 2}, false, Marker::none, wendigo, wendigo, false, {}, 0},
    {"Nothing", levelNothing, {1, 1, 1, 1}, false, Marker::none, QStringLiteral("No Spirit Heeded the Summons"),
     wendigo, true, {}, 0},
    {"AllRunes", levelOne, {1, 1, 1, 1}, false, Marker::none, wendigo, wendigo, false, {}, 0},
    {"InSummonList", levelOne, {1, 1, 1, 1}, true, Marker::none, wendigo, wendigo, false, wendigo, 0},
    {"Damned", levelTwo, {1, 1, 2, 1}, false, Marker::present, devil, devil, false, devil, 3},
    {"DamnedAndInSummonList", levelTwo, {1, 1, 1, 1}, true, Marker::present, devil, devil, false, wendigo, 0},
    {"DamnedNothing", levelNothing, {2, 2, 2, 2}, false, Marker::present, devil, devil, true, devil, 0},
    {"MarkerInOtherCase", levelTwo, {2, 2, 2, 2}, false, Marker::lowerCase, wendigo, wendigo, false, {}, 0},
    {"MarkerIsAFolder", levelTwo, {2, 2, 2, 2}, false, Marker::folder, wendigo, wendigo, false, {}, 0},
};

class BoardStartup : public BoardTest, public ::testing::WithParamInterface<StartupCase> {};

TEST_P(BoardStartup, SetsUpTheRun)
{
    const StartupCase& c = GetParam();
    // A win writes the name, " ! " and the description, so the drawn name "Wendigo " is
    // followed by two blanks there.
    if (c.inSummonList)
        programFolder.writeLines(summonListName, {QStringLiteral("Wendigo  !  A hungry spirit"), QStringLiteral("@")});
    // The marker has to be in place before the board loads, because start-up reads it.
    switch (c.marker) {
    case Marker::none:
        break;
    case Marker::present:
        programFolder.writeLines(QStringLiteral("DAMNED.txt"), {QStringLiteral("YOUR PROGRAM HAS BEEN ETERNALLY DAMNED")});
        break;
    case Marker::lowerCase:
        programFolder.writeLines(QStringLiteral("damned.txt"), {QStringLiteral("YOUR PROGRAM HAS BEEN ETERNALLY DAMNED")});
        break;
    case Marker::folder:
        // ASSERT so that a failed mkdir cannot let the case pass as if there were no marker.
        ASSERT_TRUE(QDir(programFolder.dataFolder()).mkdir(QStringLiteral("DAMNED.txt")));
        break;
    }

    ScreensaverBk& board = loadBoard(c.level, c.runes);

    // No scripted value is left over, so start-up made every queued draw, the Nothing runs
    // included.
    EXPECT_EQ(script.pendingUniforms(), 0u);
    EXPECT_EQ(spiritLevel, c.level);
    EXPECT_EQ(board.lblSpiritName->text(), c.label);
    EXPECT_EQ(spirit.name, c.spiritName);
    // A present marker replaces the description with the Devil's, whatever the level. Otherwise
    // the description is the text after "!", with its leading blank.
    EXPECT_EQ(spirit.description, c.marker == Marker::present ? QStringLiteral("The Dark Prince. Lucifer or Satan.")
                                                               : QStringLiteral(" A hungry spirit"));
    EXPECT_EQ(noSpirit, c.noSpirit);
    // None of these levels is the unique one, so the flag stays false.
    EXPECT_FALSE(isUniqueSpirit);

    // Pairs each rune image with its global aligned flag, in the Air, Earth, Water, Fire order
    // that c.runes uses.
    const std::array<std::pair<Label*, bool>, 4> runes{{
        {board.imgAir, airAligned}, {board.imgEarth, earthAligned}, {board.imgWater, waterAligned},
        {board.imgFire, fireAligned}}};
    for (std::size_t i = 0; i < runes.size(); ++i) {
        // A draw of 1 both sets the flag and leaves the image shown. A draw of 2 clears the flag
        // and hides the image.
        EXPECT_EQ(runes[i].second, c.runes[i] == 1) << "rune " << i;
        EXPECT_EQ(runes[i].first->isHidden(), c.runes[i] == 2) << "rune " << i;
    }

    // ASSERT so that a dialog which start-up was not expected to load is never inspected.
    ASSERT_EQ(frmFight::isLoaded(), !c.fightName.isEmpty());
    if (frmFight::isLoaded()) {
        frmFight& fight = frmFight::get();
        EXPECT_EQ(fight.lblFightName->text(), c.fightName);
        // In every case where the dialog is loaded, start-up leaves Fight disabled.
        EXPECT_FALSE(fight.cmdFight->isEnabled());
        int shown = 0;
        for (Label* image : {fight.imgFightAir, fight.imgFightEarth, fight.imgFightWater, fight.imgFightFire})
            shown += image->isHidden() ? 0 : 1;
        EXPECT_EQ(shown, c.fightRunesShown);
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, BoardStartup, ::testing::ValuesIn(startupCases),
                         [](const ::testing::TestParamInfo<StartupCase>& info) { return std::string(info.param.name); });

class BoardStartupSteps : public BoardTest {};

// No tier list is written for this case, so start-up would fail with FileNotFound if it opened
// one, as the last case in this file shows.
TEST_F(BoardStartupSteps, AUniqueSpiritIsGeneratedWithoutOpeningAList)
{
    // The short date becomes the first word of the unique spirit's description.
    script.setShortDate(QStringLiteral("31/10/2026"));
    script.queueDraw(levelDraw(levelUnique), 10000);
    script.queueDraws({{1, 3}, {2, 8}, {15, 26}, {24, 26}}); // one word of two letters: " OX"
    script.queueDraw(3, 9);                                  // "EVIL"
    queueRunes({2, 2, 2, 2});
    ScreensaverBk& board = ScreensaverBk::get();

    // The label is "UNIQUE SPIRIT: " followed by the generated name. The name's own leading blank
    // is what makes the two blanks.
    EXPECT_EQ(board.lblSpiritName->text(), QStringLiteral("UNIQUE SPIRIT:  OX"));
    EXPECT_TRUE(isUniqueSpirit);
    EXPECT_EQ(spirit.name, QStringLiteral(" OX"));
    EXPECT_EQ(uniqueSpirit.name, QStringLiteral(" OX"));
    EXPECT_EQ(uniqueSpirit.kind, QStringLiteral("EVIL"));
    // The description is the short date, a blank, then the kind.
    EXPECT_EQ(uniqueSpirit.description, QStringLiteral("31/10/2026 EVIL"));
    EXPECT_EQ(spirit.description, uniqueSpirit.description);
    EXPECT_FALSE(frmFight::isLoaded());
}

TEST_F(BoardStartupSteps, ReseedsStartsTheTimerAndDrawsInOrder)
{
    writeTierList(levelOne, boardSpiritEntry);
    queueStartup(levelOne, {1, 2, 2, 2});
    ScreensaverBk& board = ScreensaverBk::get();
    // Start-up itself starts the timer at 70 ms, unlike loadBoard, which stops it.
    EXPECT_EQ(board.Timer1->interval(), 70);
    EXPECT_TRUE(board.Timer1->isActive());
    // Stopped so that no tick can add entries to the log checked below.
    board.Timer1->stop();
    // Two reseeds come before any draw. Then come six uniform draws: the level, the entry and the
    // four runes, in that order.
    EXPECT_EQ(script.log(), (QStringList{QStringLiteral("reseed"), QStringLiteral("reseed"), QStringLiteral("uniform"),
                                         QStringLiteral("uniform"), QStringLiteral("uniform"), QStringLiteral("uniform"),
                                         QStringLiteral("uniform"), QStringLiteral("uniform")}));
    // Start-up loads the board but leaves it unshown.
    EXPECT_FALSE(board.isVisible());
}

TEST_F(BoardStartupSteps, AMissingSummonListEndsStartUpNamingIt)
{
    programFolder.remove(summonListName);
    writeTierList(levelOne, boardSpiritEntry);
    // Draws are queued only as far as the level and the entry.
    script.queueDraw(levelDraw(levelOne), 10000);
    script.queueUniform(0.5f);
    // The failure must name the kind and the full path of the summon list inside the data folder.
    expectDataError([] { ScreensaverBk::get(); }, DataError::Failure::FileNotFound,
                    programFolder.dataPath(summonListName));
}

TEST_F(BoardStartupSteps, AMissingTierListEndsStartUpNamingIt)
{
    script.queueDraw(levelDraw(levelThree), 10000);
    // Only the level draw is queued and no tier list is written, so the failure names the Level
    // Three list's path.
    expectDataError([] { ScreensaverBk::get(); }, DataError::Failure::FileNotFound,
                    programFolder.dataPath(QStringLiteral("Level Three Spirit List.txt")));
}

} // namespace
} // namespace wm::test
