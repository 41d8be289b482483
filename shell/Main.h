#pragma once

#include <QString>
#include <functional>

namespace wm {

// The text after the program's name on its command line: the arguments joined by blanks.
QString commandLine();

// True when no window titled `title` is showing on the display.
bool isFirstInstance(const QString& title);

// The start of every run: reads the speed setting, then opens at most one window by the
// first two characters of the command line. Returns at once; the window it opened, if any,
// runs the program from then on. `firstInstance` is the single-instance test of "/s"; tests
// give a stand-in for the display's windows.
void Main(const QString& command, const std::function<bool(const QString&)>& firstInstance = isFirstInstance);

} // namespace wm
