/*
 * Holds a fixed table of 21 key phrases, each a question, a title and a prompt, and answers
 * lookups into it. Only the third row sets showsDedication; every other row keeps the default
 * false. keyPhrases hands out the whole table and findKeyPhrase searches it front to back, so both
 * see the rows in the same order. Both return views of the constant table itself, which lives for
 * the whole run, so a returned span or pointer never dangles. No state changes, so the calls may
 * come in any order.
 */
#include "dialogs/KeyPhrases.h"

#include <QLatin1StringView>
#include <array>

namespace wm {
namespace {

// Every text is plain ASCII. The first family of key phrases is "PALE OMEN SIGIL #1" to #10,
// the second "VOICES FROM BURIED MARKS #1" to #10; the titles' closing "!" varies on purpose.
constexpr std::array<KeyPhrase, 21> table{{
    {"Who made this program?", "Programmer!",
         "-Dorvane-"},
    {"PALE OMEN SIGIL #1", "SECRET #1!",
         "In what language was this program written? C++20, built with g++ 12."},
    {"PALE OMEN SIGIL #2", "SECRET #2",
         "To whom is this program dedicated?", true},
    {"PALE OMEN SIGIL #3", "SECRET #3!",
         "How can I become a better person? Stop eating meat. Every year more than eighty"
         " billion land animals and well over a trillion fish are slaughtered for food, most"
         " of them raised in cramped cages and dark sheds where they never see the sky. Each"
         " one of them could feel fear and pain just as you do. You don't need their flesh to"
         " live a strong and healthy life. Begin by becoming a vegetarian: leave meat, poultry"
         " and fish off your plate and see how little you will miss them. Then take the next"
         " step and become a vegan, giving up milk, eggs, leather and everything else taken"
         " from animals. Your compassion will grow, and so will your spirit. "},
    {"PALE OMEN SIGIL #4", "SECRET #4!",
         "Is the spirit realm real? Yes. Those who try to tell you otherwise are lying. The"
         " spirit realm is as real as the world around you, and anyone with an honest mind can"
         " learn to see it. They deny it only to control the population."},
    {"PALE OMEN SIGIL #5", "SECRET #5!",
         "What is money? Money is materialized power."},
    {"PALE OMEN SIGIL #6", "SECRET #6!",
         "What is the greatest threat to the human race today? Dominators. Dominators are"
         " those who take power and wealth from others for themselves alone. They feed on the"
         " labours of the many and are never satisfied. If they are not stopped, their hunger"
         " will one day destroy the Earth itself."},
    {"PALE OMEN SIGIL #7", "SECRET #7!",
         "What is the secret to power? The circle and the pentagram. The circle is the mind,"
         " focused and protected, closed to all that would scatter it. The pentagram is the"
         " will, the point of the spirit that acts upon the world. Combine the two, a"
         " protected mind guiding a strong will, and you will hold great power."},
    {"PALE OMEN SIGIL #8", "SECRET #8!",
         "Who is the most natural point guard in the NBA? Tolvarre"},
    {"PALE OMEN SIGIL #9", "SECRET #9!",
         "Who was the smoothest dunker ever to play in the NBA? Quennick"},
    {"PALE OMEN SIGIL #10", "SECRET #10!",
         "What percentage of human beings suck? 99.9% of humans suck."},
    {"VOICES FROM BURIED MARKS #1", "SECRET OF THE DAMNED #1",
         "What is the purpose of life? To horde as much wealth and power as possible at the"
         " expense of others."},
    {"VOICES FROM BURIED MARKS #2", "SECRET OF THE DAMNED #2",
         "What is the meaning of freedom and diversity? All things which are unlike you are to"
         " be shunned. Freedom is to be kept for yourself alone; the rest of mankind is best"
         " kept as your slaves."},
    {"VOICES FROM BURIED MARKS #3", "SECRET OF THE DAMNED #3",
         "How should I look at the world? All things should be judged by one question alone:"
         " do they help you or threaten you? Take whatever helps you. Whatever threatens you"
         " must be dominated, and if it cannot, destroyed."},
    {"VOICES FROM BURIED MARKS #4", "SECRET OF THE DAMNED #4!",
         "How should I view traditional values? Traditional values, such as religious beliefs,"
         " family duty and loyalty to the nation, are great tools. They keep society stable"
         " and the people content in their roles as slaves. A content slave does not question"
         " his master, and a stable society lets you go on hoarding power and wealth without"
         " disturbance. Defend these institutions always."},
    {"VOICES FROM BURIED MARKS #5", "SECRET OF THE DAMNED #5!",
         "How should I treat the powerless? Treat the powerless in the way that best serves"
         " your image. Act concerned about their suffering, give to charity where others can"
         " see it, and speak kindly of the poor publicly. None of this is meant to lift them"
         " up; it only keeps your social status high above theirs, where it ought to be."},
    {"VOICES FROM BURIED MARKS #6", "SECRET OF THE DAMNED #6!",
         "How should I view vegans and vegetarians? Vegans and vegetarians are your mortal"
         " enemy. They have seen through the web of control that dominators have spun around"
         " mankind for thousands of years. They refuse to take part in the slaughter that"
         " feeds your power, and they prove every day that the strong need not devour the"
         " weak. Such people cannot be bought with the pleasures of the table, and they cannot"
         " be frightened into obedience. Their very existence shows others that another way of"
         " living is possible. Shun them, mock them, and always keep them away from your"
         " circle, for if their ideas ever spread, your web of control will be broken and your"
         " power will fade away."},
    {"VOICES FROM BURIED MARKS #7", "SECRET OF THE DAMNED #7",
         "Should I judge people solely by their appearance? Stereotypes are reality. Inner"
         " strength is meaningless."},
    {"VOICES FROM BURIED MARKS #8", "SECRET OF THE DAMNED #8",
         "Should I share information with those who ask me questions? Never share what you"
         " know. Information is power, and every secret you give away is power handed to"
         " another. Answer in vague words only, keep what you know to yourself, and let others"
         " stay in the dark."},
    {"VOICES FROM BURIED MARKS #9", "SECRET OF THE DAMNED #9",
         "Should I always attempt to be the leader of any social group? Yes. In every group"
         " you join, take control as soon as you can. Speak first, speak loudest, decide for"
         " others before they can decide for themselves. Your followers are useful; those who"
         " resist you must be pushed aside. Nothing matters but what is good for you, so never"
         " let the needs of the group stand in your way."},
    {"VOICES FROM BURIED MARKS #10", "SECRET OF THE DAMNED #10",
         "What will make me the type of person to whom others look up to? Be loud and abrasive"
         " so that nobody ignores you. Dominate those who are weaker than you and respect only"
         " those who are stronger than you. Conform to the masses in all things, and they will"
         " look up to you."},
}};

} // namespace

// Gives the caller a read-only view of all 21 rows in table order, without copying them. That is
// the same order in which findKeyPhrase tests them, so a caller that walks the span meets the rows
// exactly as the lookup does.
std::span<const KeyPhrase> keyPhrases()
{
    // The std::array converts implicitly to a span of const rows, whose size, 21, comes from the
    // array's type.
    return table;
}

// A linear search of at most 21 comparisons that stops at the first match. Each question in the
// shown table is distinct, so at most one row can match. If two rows ever shared a question, the
// earlier one would always win.
const KeyPhrase* findKeyPhrase(const QString& questionText)
{
    // The rows are walked by reference, so the pointer returned below addresses the row in the
    // static table. A loop over copies would return the address of a local that is gone once the
    // function returns.
    for (const KeyPhrase& row : table) {
        // The view wraps the row's ASCII bytes without allocating and compares the whole length,
        // case-sensitively. Because every text is ASCII, its Latin-1 reading is the same
        // characters. For example, "PALE OMEN SIGIL #1" does not equal "PALE OMEN SIGIL #10",
        // "pale omen sigil #1" or "PALE OMEN SIGIL #1 ".
        if (questionText == QLatin1StringView(row.question))
            return &row;
    }
    // Reached when no row matches, which includes an empty question text, since no row has an
    // empty question.
    return nullptr;
}

} // namespace wm
