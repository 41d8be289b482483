#pragma once

#include <QString>

namespace wm {

// The text after the program's name on its command line: the arguments joined by blanks.
QString commandLine();

// The start of every run: reads the speed setting, then opens at most one window by the
// first two characters of the command line. Returns at once; the window it opened, if any,
// runs the program from then on.
void Main(const QString& command);

// True when no window titled `title` is showing on the display.
bool isFirstInstance(const QString& title);

} // namespace wm
