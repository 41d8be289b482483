/*
 * Makes the random draws of a summoning through drawOneTo: the spirit level from one draw of 1 to
 * 10000, and the letters, words and nature word of a unique spirit.
 */
#include "engine/SpiritDraw.h"

#include "engine/SpiritLevels.h"
#include "platform/seam/RandomDraw.h"
#include "platform/seam/Seam.h"

#include <array>
#include <utility>

namespace wm {

QString attemptToSummonSpirit()
{
    // The upper edge of each band. They are uneven on purpose: the tiers hold 2501, 2001,
    // 1001 and 501 values, and "UNIQUE" 495.
    static const std::array<std::pair<int, const QString&>, 7> bands{{
        {3500, levelNothing},
        {6001, levelOne},
        {8002, levelTwo},
        {9003, levelThree},
        {9504, levelFour},
        {9999, levelUnique},
        {10000, levelUltraRare},
    }};
    // Only the level draw reseeds the generator. The letter, word and nature draws go on from the
    // generator as it stands.
    seam().reseedFromClock();
    const int n = drawOneTo(10000);
    for (const auto& [upperEdge, level] : bands) {
        // The bands are tested in ascending order, so the first edge at or above n wins: 3500
        // gives NOTHING, and 3501 gives LEVEL ONE.
        if (n <= upperEdge)
            return level;
    }
    return levelUltraRare;
}

QString randomLetter()
{
    // A draw of 1 gives "A", and a draw of 26 gives "Z".
    return QString(QChar(u'A' + drawOneTo(26) - 1));
}

QString generateUniqueNature()
{
    static const std::array<QString, 9> natures{
        QStringLiteral("GOOD"), QStringLiteral("NEUTRAL"), QStringLiteral("EVIL"),
        QStringLiteral("TOLERANT"), QStringLiteral("DIABOLICAL"), QStringLiteral("EARTH SPIRIT"),
        QStringLiteral("WATER SPIRIT"), QStringLiteral("AIR SPIRIT"), QStringLiteral("FIRE SPIRIT"),
    };
    return natures[drawOneTo(9) - 1];
}

QString randomCapitalWords(int maxWords)
{
    QString words;
    const int wordCount = drawOneTo(maxWords);
    for (int w = 0; w < wordCount; ++w) {
        QString word;
        const int letterCount = drawOneTo(8);
        for (int i = 0; i < letterCount; ++i)
            word += randomLetter();
        // Each word gets its blank before it, so two words of lengths 3 and 1 read like " QWE R".
        words += u' ' + word;
    }
    return words;
}

} // namespace wm
