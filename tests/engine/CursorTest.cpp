/*
 * Tests how the engine points its cursor. setCursorTarget maps each answer word, letter and digit
 * to a fixed place on the painted board, and getCursorPause turns pointerSpeed into a pause count.
 * showSummonedSpirit shows the spirit's name and the floating cursor. The fixture starts with
 * cursorTarget at (0, 0), which the no-key test relies on.
 */
#include "engine/Cursor.h"

#include "tests/engine/EngineTest.h"

namespace wm::test {
namespace {

// A key text and the place setCursorTarget must set for it, in cursorTarget's own units.
struct PositionCase {
    const char* key;
    int x;
    int y;
};

void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.key; }

class SetCursorTarget : public EngineTest, public ::testing::WithParamInterface<PositionCase> {};

TEST_P(SetCursorTarget, PointsAtTheKeyAsPainted)
{
    const PositionCase& c = GetParam();
    setCursorTarget(c.key);
    EXPECT_EQ(cursorTarget.x, c.x);
    EXPECT_EQ(cursorTarget.y, c.y);
    // A repeated call sets the same place rather than moving on from the last one.
    setCursorTarget(c.key);
    EXPECT_EQ(cursorTarget.x, c.x) << "the same key again gives the same place";
}

// Letters A to N share one row and O to Z another. Digits, SUN and MOON share the top row, while
// YES and NO sit at different heights.
INSTANTIATE_TEST_SUITE_P(
    Cursor, SetCursorTarget,
    ::testing::Values(
        PositionCase{"A", 600, 1680}, PositionCase{"B", 1440, 1680}, PositionCase{"C", 2280, 1680},
        PositionCase{"D", 3120, 1680}, PositionCase{"E", 3960, 1680}, PositionCase{"F", 4680, 1680},
        PositionCase{"G", 5520, 1680}, PositionCase{"H", 6360, 1680}, PositionCase{"I", 7200, 1680},
        PositionCase{"J", 7800, 1680}, PositionCase{"K", 8520, 1680}, PositionCase{"L", 9360, 1680},
        PositionCase{"M", 10200, 1680}, PositionCase{"N", 11280, 1680},
        PositionCase{"O", 1320, 2640}, PositionCase{"P", 2160, 2640}, PositionCase{"Q", 3000, 2640},
        PositionCase{"R", 3840, 2640}, PositionCase{"S", 4560, 2640}, PositionCase{"T", 5400, 2640},
        PositionCase{"U", 6120, 2640}, PositionCase{"V", 7080, 2640}, PositionCase{"W", 8040, 2640},
        PositionCase{"X", 9000, 2640}, PositionCase{"Y", 9840, 2640}, PositionCase{"Z", 10560, 2640},
        PositionCase{"1", 3960, 600}, PositionCase{"2", 4440, 600}, PositionCase{"3", 4800, 600},
        PositionCase{"4", 5280, 600}, PositionCase{"5", 5760, 600}, PositionCase{"6", 6120, 600},
        PositionCase{"7", 6600, 600}, PositionCase{"8", 6960, 600}, PositionCase{"9", 7440, 600},
        PositionCase{"0", 7920, 600},
        PositionCase{"SUN", 2760, 600}, PositionCase{"MOON", 8880, 600},
        PositionCase{"YES", 3000, 3720}, PositionCase{"NO", 9000, 3600},
        PositionCase{"WARNING", 1080, 4080}, PositionCase{"FRIEND", 1080, 4680},
        PositionCase{"BLESSING", 10920, 3960}, PositionCase{"ENEMY", 10920, 4680},
        PositionCase{"GOODBYE", 5880, 7560}),
    [](const auto& info) { return std::string(info.param.key); });

class Cursor : public EngineTest {};

TEST_F(Cursor, TextsThatAreNoKeyLeaveTheTargetWhereItWas)
{
    // Matching is exact: lower case, padding, an empty text, a two-digit number, a split word and
    // @ are not keys.
    const char* others[] = {"a", " ", "", "10", "A ", " A", "sun", "GOOD BYE", "@"};
    for (const char* text : others) {
        setCursorTarget(text);
        EXPECT_EQ(cursorTarget.x, 0) << '"' << text << '"';
        EXPECT_EQ(cursorTarget.y, 0) << '"' << text << '"';
    }
    // From MOON's place, each non-key must leave (8880, 600) untouched rather than reset it to
    // zero.
    setCursorTarget("MOON");
    for (const char* text : others) {
        setCursorTarget(text);
        EXPECT_EQ(cursorTarget.x, 8880) << '"' << text << '"';
        EXPECT_EQ(cursorTarget.y, 600) << '"' << text << '"';
    }
}

TEST_F(Cursor, EachSpeedHasItsPauseAndOtherSpeedsNone)
{
    // Speeds 1 to 20 give pauses falling from 8,000,000 to 10. Zero, 21, negatives and the int16_t
    // limits all give 0.
    const std::pair<int, double> table[] = {
        {1, 8'000'000}, {2, 6'000'000}, {3, 5'000'000}, {4, 4'000'000}, {5, 3'000'000},
        {6, 2'000'000}, {7, 1'000'000}, {8, 900'000},   {9, 800'000},   {10, 700'000},
        {11, 600'000},  {12, 500'000},  {13, 400'000},  {14, 300'000},  {15, 200'000},
        {16, 100'000},  {17, 50'000},   {18, 25'000},   {19, 1'000},    {20, 10},
        {0, 0},         {21, 0},        {-1, 0},        {-32768, 0},    {32767, 0},
    };
    for (const auto& [speed, count] : table) {
        // The values are cast to std::int16_t, whose limits are the -32768 and 32767 in the table.
        pointerSpeed = static_cast<std::int16_t>(speed);
        EXPECT_EQ(getCursorPause(), count) << "speed " << speed;
    }
}

TEST_F(Cursor, ShowSummonedSpiritNamesTheSpiritAndShowsTheCursor)
{
    // Run once with the cursor hidden and once with it shown. It ends up shown both times, but
    // cursorShownCount rises only when it was hidden.
    for (const bool visibleBefore : {false, true}) {
        windows.spiritNameCaptions.clear();
        windows.cursorShownCount = 0;
        windows.floatingCursorVisible = visibleBefore;
        spirit.name = visibleBefore ? "Grey Lady " : "Imp ";
        showSummonedSpirit();
        // The caption is the name exactly, trailing space included.
        EXPECT_EQ(windows.spiritNameCaptions, QStringList{spirit.name});
        EXPECT_TRUE(windows.floatingCursorVisible);
        EXPECT_EQ(windows.cursorShownCount, visibleBefore ? 0 : 1);
        EXPECT_TRUE(windows.answerCaptions.isEmpty());
    }
}

} // namespace
} // namespace wm::test
