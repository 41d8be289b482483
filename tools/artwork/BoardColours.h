#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cmath>
#include <optional>

namespace wm::artwork {

// The ink of every key painted on the board, in one table. Each ink is bright and saturated,
// far in colour from the dark crimson and blue clouds behind it and from the floating cursor,
// so a key can be told from the picture's pixels alone.
struct BoardInk {
    QRgb colour;
    const char* keys; // the keys painted in it, separated by blanks
};

inline constexpr QRgb inkRed = 0xffee2824;
inline constexpr QRgb inkGreen = 0xff46dc5a;
inline constexpr QRgb inkGold = 0xfffac840;
inline constexpr QRgb inkAzure = 0xff5aafff;
inline constexpr QRgb inkSunOrange = 0xffff8018;
inline constexpr QRgb inkMoonBlue = 0xffafcdff;

inline constexpr BoardInk boardInks[] = {
    {inkRed, "A B C D E F G H I J K L M N YES NO ENEMY"},
    {inkGreen, "O P Q R S T U V W X Y Z"},
    {inkGold, "1 2 3 4 5 6 7 8 9 0 WARNING BLESSING GOODBYE"},
    {inkAzure, "FRIEND"},
    {inkSunOrange, "SUN"},
    {inkMoonBlue, "MOON"},
};

// The pill-shaped buttons painted under the board's click areas, and their colour at the
// middle. The click areas are the board window's, in twips.
inline constexpr QRgb pillRed = 0xffc81e28;
inline constexpr QRgb pillCyan = 0xff20c8d8;

struct PaintedButton {
    const char* clickArea; // the board window's label that lies over it
    QRect twips;
    QRgb colour;
};

inline constexpr PaintedButton boardButtons[] = {
    {"lblBanish", {1320, 7440, 1575, 615}, pillRed},
    {"lblSummon", {9240, 7440, 1695, 735}, pillRed},
    {"lblFight", {4560, 8160, 1575, 615}, pillCyan},
    {"lblQuestion", {6480, 8160, 1575, 615}, pillCyan},
};

// A pixel is of an ink when it lies within this distance of it in RGB space; the painted
// glyphs keep their shading inside it, the clouds and the cursor stay far outside it.
inline constexpr double inkTolerance = 48.0;

// The square beside the cursor's tip that must show a key's ink when the cursor points at it:
// just right of and below the tip, relative to the tip.
inline constexpr QRect tipSquare{1, 1, 10, 10};

inline std::optional<QRgb> inkOf(const QString& key)
{
    for (const BoardInk& ink : boardInks) {
        if (QString::fromLatin1(ink.keys).split(QLatin1Char(' ')).contains(key))
            return ink.colour;
    }
    return std::nullopt;
}

inline double colourDistance(QRgb a, QRgb b)
{
    const double dr = qRed(a) - qRed(b);
    const double dg = qGreen(a) - qGreen(b);
    const double db = qBlue(a) - qBlue(b);
    return std::sqrt(dr * dr + dg * dg + db * db);
}

inline bool isInk(QRgb pixel, QRgb ink) { return colourDistance(pixel, ink) <= inkTolerance; }

} // namespace wm::artwork
