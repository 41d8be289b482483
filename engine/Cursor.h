#pragma once

#include <QString>

namespace wm {

// Points cursorTarget at a letter, digit or board word (engine/BoardPositions.h); any
// other text leaves it where it was.
void setCursorTarget(const QString& target);
// The length of one pause of the cursor's trace at pointerSpeed, as a count of 100 ns
// steps for seam().cursorPause: 8,000,000 at speed 1 down to 10 at speed 20; 0 outside 1 to 20.
double getCursorPause();
// Puts the summoned spirit's name on the board and shows the floating cursor.
void showSummonedSpirit();

} // namespace wm
