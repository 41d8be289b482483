/*
 * Holds the one table of the board's 45 keys: 26 letters, 10 digits, the two orbs and seven words,
 * each with the place in twips where the cursor tip must stand and its kind. boardPositionTable
 * hands out the whole table, and boardPositionOf finds one key's place by searching it.
 */
#include "engine/BoardPositions.h"

#include <array>

namespace wm {
namespace {

using K = BoardKeyKind;

// The gaps are uneven on purpose: each place matches the key as it is painted.
constexpr std::array<BoardKey, 45> table{{
    {"A", {600, 1680}, K::Letter},   {"B", {1440, 1680}, K::Letter},
    {"C", {2280, 1680}, K::Letter},  {"D", {3120, 1680}, K::Letter},
    {"E", {3960, 1680}, K::Letter},  {"F", {4680, 1680}, K::Letter},
    {"G", {5520, 1680}, K::Letter},  {"H", {6360, 1680}, K::Letter},
    {"I", {7200, 1680}, K::Letter},  {"J", {7800, 1680}, K::Letter},
    {"K", {8520, 1680}, K::Letter},  {"L", {9360, 1680}, K::Letter},
    {"M", {10200, 1680}, K::Letter}, {"N", {11280, 1680}, K::Letter},
    {"O", {1320, 2640}, K::Letter},  {"P", {2160, 2640}, K::Letter},
    {"Q", {3000, 2640}, K::Letter},  {"R", {3840, 2640}, K::Letter},
    {"S", {4560, 2640}, K::Letter},  {"T", {5400, 2640}, K::Letter},
    {"U", {6120, 2640}, K::Letter},  {"V", {7080, 2640}, K::Letter},
    {"W", {8040, 2640}, K::Letter},  {"X", {9000, 2640}, K::Letter},
    {"Y", {9840, 2640}, K::Letter},  {"Z", {10560, 2640}, K::Letter},
    {"1", {3960, 600}, K::Digit},    {"2", {4440, 600}, K::Digit},
    {"3", {4800, 600}, K::Digit},    {"4", {5280, 600}, K::Digit},
    {"5", {5760, 600}, K::Digit},    {"6", {6120, 600}, K::Digit},
    {"7", {6600, 600}, K::Digit},    {"8", {6960, 600}, K::Digit},
    {"9", {7440, 600}, K::Digit},    {"0", {7920, 600}, K::Digit},
    {"SUN", {2760, 600}, K::Orb},    {"MOON", {8880, 600}, K::Orb},
    {"YES", {3000, 3720}, K::Word},  {"NO", {9000, 3600}, K::Word},
    {"WARNING", {1080, 4080}, K::Word},  {"FRIEND", {1080, 4680}, K::Word},
    {"BLESSING", {10920, 3960}, K::Word}, {"ENEMY", {10920, 4680}, K::Word},
    {"GOODBYE", {5880, 7560}, K::Word},
}};

} // namespace

// The span views the static table itself, so it stays valid for the whole run.
std::span<const BoardKey> boardPositionTable() { return table; }

std::optional<BoardPosition> boardPositionOf(const QString& key)
{
    // A linear pass over the 45 entries; no two keys share a text, so at most one entry can match.
    for (const BoardKey& entry : table) {
        // The whole text is compared, case-sensitively: "a" or "YES " matches no key.
        if (key == QLatin1String(entry.key))
            return entry.at;
    }
    // Any text not in the table, a lower-case letter included, gives no position.
    return std::nullopt;
}

} // namespace wm
