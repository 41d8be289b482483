/*
 * Checks encodeText's scrambling through its properties rather than its table. ASCII letters and
 * digits are swapped in pairs within their own class, and capitals and small letters share the
 * pairing. Every other character stays, and encoding twice gives the text back. partnerOf reads a
 * character's partner by encoding it alone.
 */
#include "engine/Encode.h"

#include <gtest/gtest.h>

#include <set>

namespace wm::test {
namespace {

// Both ends are included, so A to Z gives all 26 capitals.
QString allOfClass(char16_t first, char16_t last)
{
    QString text;
    for (char16_t c = first; c <= last; ++c)
        text += QChar(c);
    return text;
}

const QString capitals = allOfClass(u'A', u'Z');
const QString smalls = allOfClass(u'a', u'z');
const QString digits = allOfClass(u'0', u'9');

QChar partnerOf(QChar c)
{
    return encodeText(QString(c)).at(0);
}

TEST(EncodeText, EachClassIsPairedWithinItselfWithoutFixedPoints)
{
    for (const QString& cls : {capitals, smalls, digits}) {
        // The set of partners must be as large as the class, so no two characters share one.
        std::set<char16_t> images;
        for (QChar c : cls) {
            const QChar partner = partnerOf(c);
            EXPECT_TRUE(cls.contains(partner)) << "leaves its class: " << c.toLatin1();
            EXPECT_NE(partner, c) << "maps to itself: " << c.toLatin1();
            EXPECT_EQ(partnerOf(partner), c) << "not a swapped pair: " << c.toLatin1();
            images.insert(partner.unicode());
        }
        EXPECT_EQ(images.size(), static_cast<std::size_t>(cls.size())) << "not one-to-one";
    }
}

TEST(EncodeText, SmallLettersArePairedLikeTheirCapitals)
{
    for (QChar c : capitals)
        EXPECT_EQ(partnerOf(c.toLower()), partnerOf(c).toLower()) << c.toLatin1();
}

TEST(EncodeText, EveryOtherCharacterStays)
{
    QString others;
    // Every code unit below 0x300 except ASCII letters and digits, then accented letters, a dash
    // and a character stored as a surrogate pair.
    for (char16_t c = 0; c < 0x300; ++c) {
        if (!(c < 128 && QChar(c).isLetterOrNumber()))
            others += QChar(c);
    }
    others += QStringLiteral(u"\u00C9\u00E9 \u2014 \U0001F47B");
    EXPECT_EQ(encodeText(others), others);
}

TEST(EncodeText, ScramblingTwiceGivesTheTextBack)
{
    const QString texts[] = {"", "@", " ! ", ", , ,", "Grey Lady ! A sad ghost",
                             "Spirit 42 ! born 13/12/2026", QStringLiteral(u"\u00C9lf ! x\"y")};
    for (const QString& text : texts) {
        EXPECT_EQ(encodeText(encodeText(text)), text);
        // Length never changes, since each character maps to exactly one.
        EXPECT_EQ(encodeText(text).size(), text.size());
    }
    EXPECT_EQ(encodeText("@"), "@");
    EXPECT_EQ(encodeText(" ! "), " ! ");
    EXPECT_EQ(encodeText(""), "");
}

TEST(EncodeText, ChangingOnlyTheCaseChangesOnlyTheCaseOfTheResult)
{
    const QString lower = "grey lady ! a sad ghost";
    const QString upper = lower.toUpper();
    EXPECT_EQ(encodeText(upper), encodeText(lower).toUpper());
}

TEST(EncodeText, PartsScrambledAroundTheBangGiveTheWholeEntryScrambled)
{
    const QString name = "Grey Lady";
    const QString description = "A sad ghost of 1887";
    // Encoding works character by character and leaves " ! " as it is. So scrambling the name and
    // description apart equals scrambling the joined entry.
    const QString created = encodeText(name) + " ! " + encodeText(description);
    const QString kept = encodeText(name + " ! " + description);
    EXPECT_EQ(created, kept);
    EXPECT_EQ(encodeText(created), name + " ! " + description);
}

} // namespace
} // namespace wm::test
