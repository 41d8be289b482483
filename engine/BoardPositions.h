#pragma once

#include "engine/TypeStructs.h"

#include <QString>
#include <optional>
#include <span>

namespace wm {

// Where the floating cursor's tip must stand to point at a key painted on the board.
// The board picture is drawn from this same table, so the two can never disagree.
enum class BoardKeyKind { Letter, Digit, Word, Orb };

struct BoardKey {
    const char* key;    // the exact text that names it: "A", "7", "YES", "SUN"
    BoardPosition at;   // the cursor tip's place, in twips
    BoardKeyKind kind;
};

std::span<const BoardKey> boardPositionTable();

// The position of a key, compared exactly (whole text, case-sensitive); none for any other text.
std::optional<BoardPosition> boardPositionOf(const QString& key);

} // namespace wm
