/*
 * Moves the board cursor's target, turns the speed setting into a pause length, and puts the
 * summoned spirit on the board, all through the shared globals.
 */
#include "engine/Cursor.h"

#include "engine/BoardPositions.h"
#include "engine/EngineWindows.h"
#include "engine/GlobalVariables.h"

#include <array>

namespace wm {

void setCursorTarget(const QString& target)
{
    // An unknown target leaves cursorTarget unchanged rather than resetting it.
    if (const auto position = boardPositionOf(target))
        cursorTarget = *position;
}

double getCursorPause()
{
    // The steps are irregular on purpose; each speed keeps its own count.
    static constexpr std::array<double, 20> countBySpeed{
        8'000'000, 6'000'000, 5'000'000, 4'000'000, 3'000'000,
        2'000'000, 1'000'000, 900'000, 800'000, 700'000,
        600'000, 500'000, 400'000, 300'000, 200'000,
        100'000, 50'000, 25'000, 1'000, 10,
    };
    // Speeds 0 or 21 and beyond would read outside the 20 counts.
    if (pointerSpeed < 1 || pointerSpeed > 20)
        return 0;
    // Speed 1 is index 0, so speed 5 gives 3,000,000.
    return countBySpeed[pointerSpeed - 1];
}

void showSummonedSpirit()
{
    EngineWindows& windows = engineWindows();
    windows.setSpiritNameCaption(spirit.name);
    if (!windows.isFloatingCursorVisible())
        windows.showFloatingCursor();
}

} // namespace wm
