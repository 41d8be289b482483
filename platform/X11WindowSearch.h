#pragma once

#include <QString>

namespace wm {

// Whether the X server shows a window titled exactly `title`: a viewable top-level window,
// or a viewable child of one (a window manager's frame holds the program's window one
// level down). The title is the window's _NET_WM_NAME, else its WM_NAME. Hidden windows do
// not count: Qt keeps unmapped helper windows named after the application. False when no
// display can be opened.
bool x11WindowWithTitleExists(const QString& title);

} // namespace wm
