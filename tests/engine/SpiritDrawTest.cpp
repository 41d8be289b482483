/*
 * Tests the random draws through the seam inherited from EngineTest, which hands out queued draws
 * and uniforms and logs each call. A summon reseeds and then makes one draw out of 10000, which
 * picks a band. Letters, natures and unique names map scripted draws to their results directly.
 */
#include "engine/SpiritDraw.h"

#include "engine/SpiritLevels.h"
#include "engine/UniqueSpirit.h"
#include "tests/engine/EngineTest.h"

namespace wm::test {
namespace {

class SpiritDraw : public EngineTest {};

TEST_F(SpiritDraw, EachBandEdgeGivesItsLevel)
{
    // The bands out of 10000 are 1 to 3500 Nothing, 3501 to 6001 One, 6002 to 8002 Two, 8003 to
    // 9003 Three, 9004 to 9504 Four, 9505 to 9999 Unique, and 10000 UltraRare.
    const std::pair<int, QString> edges[] = {
        {1, levelNothing},      {3500, levelNothing}, {3501, levelOne},      {6001, levelOne},
        {6002, levelTwo},       {8002, levelTwo},     {8003, levelThree},    {9003, levelThree},
        {9004, levelFour},      {9504, levelFour},    {9505, levelUnique},   {9999, levelUnique},
        {10000, levelUltraRare},
    };
    for (const auto& [n, level] : edges) {
        seam.clearRecords();
        seam.queueDraw(n, 10000);
        EXPECT_EQ(attemptToSummonSpirit(), level) << "n = " << n;
        EXPECT_EQ(seam.log(), QStringList({"reseed", "uniform"})) << "reseeds, then draws";
    }
}

TEST_F(SpiritDraw, TheExtremeUniformsGiveNothingAndUltraRare)
{
    // 0x1.fffffep-1f is the largest float below 1, so the two uniforms reach the lowest and the
    // highest band.
    seam.queueUniforms({0.0f, 0x1.fffffep-1f});
    EXPECT_EQ(attemptToSummonSpirit(), levelNothing);
    EXPECT_EQ(attemptToSummonSpirit(), levelUltraRare);
}

TEST_F(SpiritDraw, RandomLetterRunsFromAToZ)
{
    // A draw of n out of 26 gives the nth letter.
    seam.queueDraws({{1, 26}, {13, 26}, {26, 26}});
    EXPECT_EQ(randomLetter(), "A");
    EXPECT_EQ(randomLetter(), "M");
    EXPECT_EQ(randomLetter(), "Z");
}

TEST_F(SpiritDraw, EachNatureHasItsDraw)
{
    const char* natures[] = {"GOOD", "NEUTRAL", "EVIL", "TOLERANT", "DIABOLICAL",
                             "EARTH SPIRIT", "WATER SPIRIT", "AIR SPIRIT", "FIRE SPIRIT"};
    for (int v = 1; v <= 9; ++v) {
        seam.queueDraw(v, 9);
        EXPECT_EQ(generateUniqueNature(), natures[v - 1]);
    }
}

TEST_F(SpiritDraw, UniqueNameDrawsWordCountThenEachWordsLengthAndLetters)
{
    // 2 of 3 gives two words; the first has length 2 with letters 11 and 15 (K, O), and the second
    // has length 1 with letter 26 (Z). Each word is preceded by a blank.
    seam.queueDraws({{2, 3}, {2, 8}, {11, 26}, {15, 26}, {1, 8}, {26, 26}});
    EXPECT_EQ(generateUniqueSpiritName(), " KO Z");
    queueCapitalWords(3, {"KO", "Z"});
    EXPECT_EQ(generateUniqueSpiritName(), " KO Z") << "the helper scripts the same draws";
    // Naming a unique spirit never reseeds.
    EXPECT_EQ(seam.reseedCount(), 0);
}

TEST_F(SpiritDraw, ShortestUniqueNameIsABlankAndOneLetter)
{
    queueCapitalWords(3, {"A"});
    EXPECT_EQ(generateUniqueSpiritName(), " A");
}

TEST_F(SpiritDraw, LongestUniqueNameIsTwentySevenCharacters)
{
    // Three words of eight letters, each preceded by a blank, make 3 × 9 = 27 characters.
    queueCapitalWords(3, {"XXXXXXXX", "YYYYYYYY", "ZZZZZZZZ"});
    EXPECT_EQ(generateUniqueSpiritName(), " XXXXXXXX YYYYYYYY ZZZZZZZZ");
}

} // namespace
} // namespace wm::test
