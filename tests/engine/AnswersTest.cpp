/*
 * Tests the engine's answer generation through a seam that hands out queued draws and logs each
 * call. chooseMessageType picks one of four kinds, and answerYesNo, answerMessage, answerNumber
 * and answerPhrase build the words. In each queued pair, the first number is the drawn value and
 * the second matches how many choices that draw has, as the expectations show. generateAnswer is
 * checked as a whole: it always reseeds first, then draws the kind and its answer when a question
 * is pending, and clears answerRequested.
 */
#include "engine/Answers.h"

#include "engine/SpiritLevels.h"
#include "tests/engine/EngineTest.h"

namespace wm::test {
namespace {

class Answers : public EngineTest {};

TEST_F(Answers, EachDrawHasItsKindAndWord)
{
    const char* kinds[] = {"YESNO", "MESSAGE", "PHRASE", "NUMBER"};
    for (int k = 1; k <= 4; ++k) {
        seam.queueDraw(k, 4);
        EXPECT_EQ(chooseMessageType(), kinds[k - 1]);
    }
    seam.queueDraws({{1, 2}, {2, 2}});
    EXPECT_EQ(answerYesNo(), "YES");
    EXPECT_EQ(answerYesNo(), "NO");
    const char* words[] = {"SUN", "MOON", "GOODBYE", "WARNING", "BLESSING", "FRIEND", "ENEMY"};
    for (int k = 1; k <= 7; ++k) {
        seam.queueDraw(k, 7);
        EXPECT_EQ(answerMessage(), words[k - 1]);
    }
}

TEST_F(Answers, NumberDrawsItsLengthThenEachDigitAndTenIsZero)
{
    // Length 3, then digits 10, 1 and 9, read as 0, 1 and 9. A single draw of 10 gives the
    // one-digit answer 0.
    seam.queueDraws({{3, 9}, {10, 10}, {1, 10}, {9, 10}});
    EXPECT_EQ(answerNumber(), "019");
    seam.queueDraws({{1, 9}, {10, 10}});
    EXPECT_EQ(answerNumber(), "0");
}

TEST_F(Answers, PhraseDrawsWordCountThenEachWordsLengthAndLetters)
{
    // Two words. The first is one letter long, and letter 7 gives G. The second is two long, and
    // 15 and 11 give O and K. A space leads each word.
    seam.queueDraws({{2, 6}, {1, 8}, {7, 26}, {2, 8}, {15, 26}, {11, 26}});
    EXPECT_EQ(answerPhrase(), " G OK");
}

TEST_F(Answers, LongestPhraseIsFiftyFourCharacters)
{
    // Six words of eight letters, the most these draw ranges allow, each with its leading space: 6
    // × 9 = 54.
    queueCapitalWords(6, QStringList(6, "AAAAAAAA"));
    const QString phrase = answerPhrase();
    EXPECT_EQ(phrase.size(), 54);
    EXPECT_EQ(phrase, QString(" AAAAAAAA").repeated(6));
}

TEST_F(Answers, WithoutAQuestionGenerateAnswerOnlyReseeds)
{
    spiritLevel = levelOne;
    messageType = "NUMBER";
    // answerRequested is left unset, so the call only reseeds and leaves messageType and the
    // captions as they were.
    generateAnswer();
    EXPECT_EQ(seam.log(), QStringList{"reseed"});
    EXPECT_TRUE(windows.answerCaptions.isEmpty());
    EXPECT_EQ(messageType, "NUMBER");
    EXPECT_FALSE(spiritSaidGoodbye);
}

TEST_F(Answers, WhenNoSpiritCameTheAnswerIsEmptyAndNothingIsDrawn)
{
    spiritLevel = levelNothing;
    answerRequested = true;
    // levelNothing still ends with one empty caption and a cleared kind, and no draw is taken.
    generateAnswer();
    EXPECT_EQ(seam.log(), QStringList{"reseed"});
    EXPECT_EQ(windows.answerCaptions, QStringList{""});
    EXPECT_TRUE(messageType.isEmpty());
    EXPECT_FALSE(answerRequested);
}

struct AnswerCase {
    const char* name;
    std::vector<std::pair<int, int>> draws; // the kind first, then its generator's draws
    const char* kind;
    const char* answer;
    bool goodbye;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class GenerateAnswer : public EngineTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(GenerateAnswer, ReseedsThenDrawsTheKindThenItsAnswer)
{
    const AnswerCase& c = GetParam();
    spiritLevel = levelTwo;
    answerRequested = true;
    for (const auto& [k, n] : c.draws)
        seam.queueDraw(k, n);
    generateAnswer();
    QStringList expectedLog{"reseed"};
    // After the reseed, one uniform draw is logged for each queued pair.
    for (std::size_t i = 0; i < c.draws.size(); ++i)
        expectedLog.append("uniform");
    EXPECT_EQ(seam.log(), expectedLog);
    EXPECT_EQ(messageType, c.kind);
    EXPECT_EQ(windows.answerCaptions, QStringList{c.answer});
    EXPECT_EQ(spiritSaidGoodbye, c.goodbye);
    EXPECT_FALSE(answerRequested);
}

// Kind 2 with word 3 is GOODBYE and sets spiritSaidGoodbye. The phrase case spells the same
// letters (7, 15, 15, 4, 2, 25, 5), but as a PHRASE with a leading space, and leaves it false.
INSTANTIATE_TEST_SUITE_P(
    Answers, GenerateAnswer,
    ::testing::Values(
        AnswerCase{"YesNo", {{1, 4}, {2, 2}}, "YESNO", "NO", false},
        AnswerCase{"Message", {{2, 4}, {5, 7}}, "MESSAGE", "BLESSING", false},
        AnswerCase{"Goodbye", {{2, 4}, {3, 7}}, "MESSAGE", "GOODBYE", true},
        AnswerCase{"PhraseSpellingGoodbyeIsNoGoodbye",
                   {{3, 4}, {1, 6}, {7, 8}, {7, 26}, {15, 26}, {15, 26}, {4, 26}, {2, 26}, {25, 26}, {5, 26}},
                   "PHRASE", " GOODBYE", false},
        AnswerCase{"Number", {{4, 4}, {2, 9}, {10, 10}, {7, 10}}, "NUMBER", "07", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Answers, EachQuestionGetsANewAnswerAndGoodbyeStays)
{
    spiritLevel = levelUltraRare;
    answerRequested = true;
    seam.queueDraws({{2, 4}, {3, 7}});
    generateAnswer();
    answerRequested = true;
    seam.queueDraws({{1, 4}, {1, 2}});
    generateAnswer();
    // spiritSaidGoodbye stays true after the later YES, while messageType follows the newest
    // answer.
    EXPECT_EQ(windows.answerCaptions, QStringList({"GOODBYE", "YES"}));
    EXPECT_EQ(messageType, "YESNO");
    EXPECT_TRUE(spiritSaidGoodbye);
}

} // namespace
} // namespace wm::test
