// The key-phrase table: every question, title and prompt as the user sees it in the box.
#include "tests/question/QuestionFixture.h"

#include "dialogs/KeyPhrases.h"

namespace wm::test {
namespace {

// A prompt is either given whole, or by its length and opening words.
struct ExpectedRow {
    // The exact text the test types and the text the lookup must match, so capitals, blanks and
    // punctuation count.
    const char* question;
    // Compared whole with the box's title; some titles end in '!' and others do not, so that mark
    // is part of what is checked.
    const char* title;
    const char* prompt; // the whole prompt, or its opening words when length is given
    int length = 0;     // 0: the prompt is given whole
};

// One row per key phrase, in the same order as keyPhrases(): the parameter indexes this array, and
// the table test below reads rows 1 and 3 by position. Where length is non-zero the box's prompt
// must have exactly that many characters and start with the given words. For example, the SIGIL #3
// row needs a 640-character prompt. The SIGIL #1 row gives no opening words, so only its length is
// checked, because any prompt starts with an empty string.
const std::array<ExpectedRow, 21> expectedRows{{
    {"Who made this program?", "Programmer!", "-Dorvane-"},
    {"PALE OMEN SIGIL #1", "SECRET #1!", "", 68},
    {"PALE OMEN SIGIL #2", "SECRET #2", "To whom is this program dedicated?"},
    {"PALE OMEN SIGIL #3", "SECRET #3!", "How can I become a better person? Stop eating meat.", 640},
    {"PALE OMEN SIGIL #4", "SECRET #4!", "Is the spirit realm real? Yes. Those who try to tell you", 227},
    {"PALE OMEN SIGIL #5", "SECRET #5!", "What is money? Money is materialized power."},
    {"PALE OMEN SIGIL #6", "SECRET #6!", "What is the greatest threat to the human race today? Dominators.", 284},
    {"PALE OMEN SIGIL #7", "SECRET #7!", "What is the secret to power? The circle and the pentagram", 307},
    {"PALE OMEN SIGIL #8", "SECRET #8!", "Who is the most natural point guard in the NBA? Tolvarre"},
    {"PALE OMEN SIGIL #9", "SECRET #9!", "Who was the smoothest dunker ever to play in the NBA? Quennick"},
    {"PALE OMEN SIGIL #10", "SECRET #10!", "What percentage of human beings suck? 99.9% of humans suck."},
    {"VOICES FROM BURIED MARKS #1", "SECRET OF THE DAMNED #1",
     "What is the purpose of life? To horde as much wealth and power as possible at the expense of others."},
    {"VOICES FROM BURIED MARKS #2", "SECRET OF THE DAMNED #2",
     "What is the meaning of freedom and diversity? All things which are", 187},
    {"VOICES FROM BURIED MARKS #3", "SECRET OF THE DAMNED #3",
     "How should I look at the world? All things should be judged", 212},
    {"VOICES FROM BURIED MARKS #4", "SECRET OF THE DAMNED #4!",
     "How should I view traditional values? Traditional values, such as religious beliefs", 377},
    {"VOICES FROM BURIED MARKS #5", "SECRET OF THE DAMNED #5!",
     "How should I treat the powerless? Treat the powerless in the way", 323},
    {"VOICES FROM BURIED MARKS #6", "SECRET OF THE DAMNED #6!",
     "How should I view vegans and vegetarians? Vegans and vegetarians are your mortal enemy", 672},
    {"VOICES FROM BURIED MARKS #7", "SECRET OF THE DAMNED #7",
     "Should I judge people solely by their appearance? Stereotypes are reality. Inner strength is meaningless."},
    {"VOICES FROM BURIED MARKS #8", "SECRET OF THE DAMNED #8",
     "Should I share information with those who ask me questions? Never share", 260},
    {"VOICES FROM BURIED MARKS #9", "SECRET OF THE DAMNED #9",
     "Should I always attempt to be the leader of any social group?", 376},
    {"VOICES FROM BURIED MARKS #10", "SECRET OF THE DAMNED #10",
     "What will make me the type of person to whom others look up to?", 268},
}};

// Runs one instance per row; the int parameter is the row's index in expectedRows.
class KeyPhraseBox : public QuestionTest, public ::testing::WithParamInterface<int> {};

TEST_P(KeyPhraseBox, AskingTheKeyPhraseShowsItsBox)
{
    const ExpectedRow& row = expectedRows[static_cast<std::size_t>(GetParam())];
    // Goes through the real dialog: it opens from the board, the question is typed key by key and
    // the Ask button is clicked.
    ask(QString::fromLatin1(row.question));

    // ASSERT stops the test before element 0 is read when no box, or more than one, appeared.
    ASSERT_EQ(script.messageBoxes().size(), 1u);
    const ScriptedSeam::MessageBoxCall& box = script.messageBoxes()[0];
    EXPECT_EQ(box.code, vbInformation);
    EXPECT_EQ(box.title, QString::fromLatin1(row.title));
    // A zero length means the row holds the prompt whole, so equality is required; otherwise only
    // the size and the opening words are compared.
    if (row.length == 0) {
        EXPECT_EQ(box.prompt, QString::fromLatin1(row.prompt));
    } else {
        EXPECT_EQ(box.prompt.size(), row.length);
        // Prints the actual prompt on failure so a change in wording can be seen.
        EXPECT_TRUE(box.prompt.startsWith(QString::fromLatin1(row.prompt))) << box.prompt.toStdString();
    }
    // Only index 2, the SIGIL #2 row, loads the dedication picture window; every other row must
    // leave it unloaded.
    EXPECT_EQ(frmCindrel::isLoaded(), GetParam() == 2);
    EXPECT_TRUE(answerRequested); // the spirit still answers the key phrase
}

// The range end is exclusive, so 0 to 20 covers the 21 rows; the names count from Row1 so they
// match the rows as people number them.
INSTANTIATE_TEST_SUITE_P(Rows, KeyPhraseBox, ::testing::Range(0, 21),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Row" + std::to_string(info.param + 1);
                         });

// Reads the program's own table directly instead of going through the dialog, so it checks the
// text as stored.
TEST(KeyPhraseTable, PromptsLeftToUsKeepTheirVoice)
{
    const std::span<const KeyPhrase> table = keyPhrases();
    // Keeps the table and expectedRows one to one, so a phrase added to only one of them fails
    // here.
    ASSERT_EQ(table.size(), expectedRows.size());
    for (const KeyPhrase& row : table) {
        const QString prompt = QString::fromLatin1(row.prompt);
        // trimmed() only drops blanks at the ends, while simplified() also collapses each run of
        // blanks inside the text, so the two differ only for inner blanks. For example, "a  b"
        // stays as it is when trimmed but becomes "a b" when simplified. A trailing blank passes,
        // because both functions drop it.
        EXPECT_EQ(prompt.trimmed(), prompt.simplified()) << row.question << ": no doubled or stray blanks";
        EXPECT_FALSE(prompt.contains(QLatin1Char('\n'))) << row.question;
    }
    // The fourth stored prompt keeps its final blank, which the check above lets through.
    EXPECT_TRUE(QString::fromLatin1(table[3].prompt).endsWith(QLatin1Char(' '))); // row 4 ends with a blank
    // The second stored prompt is the one whose expected row gives only a length, so its content
    // is pinned here by one word.
    EXPECT_TRUE(QString::fromLatin1(table[1].prompt).contains(QStringLiteral("C++")));
}

TEST(KeyPhraseTable, OnlyAnExactQuestionMatches)
{
    EXPECT_NE(findKeyPhrase(QStringLiteral("PALE OMEN SIGIL #1")), nullptr);
    // Each near miss must find nothing. "#01" and "#11" rule out number-aware and prefix matching,
    // the lower case and the leading blank rule out case-folding and trimming, and the CRLF and
    // the empty string must also miss.
    for (const QString& near : {QStringLiteral("PALE OMEN SIGIL #01"), QStringLiteral("PALE OMEN SIGIL #11"),
                                QStringLiteral("pale omen sigil #1"), QStringLiteral(" PALE OMEN SIGIL #1"),
                                QStringLiteral("PALE OMEN SIGIL #1\r\n"), QString()})
        EXPECT_EQ(findKeyPhrase(near), nullptr) << near.toStdString();
    // "#10" has "#1" as a prefix, so getting the "#10" title proves the lookup picks the exact
    // row.
    EXPECT_EQ(QString::fromLatin1(findKeyPhrase(QStringLiteral("PALE OMEN SIGIL #10"))->title),
              QStringLiteral("SECRET #10!"));
}

} // namespace
} // namespace wm::test
