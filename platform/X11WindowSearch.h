#pragma once

#include <QString>

namespace wm {

// Whether the X server shows a program window titled exactly `title`: a viewable top-level
// window on a bare server, or, under a window manager, a viewable window that it manages
// (WM_STATE) wherever it sits inside the manager's frames. The title is the window's
// _NET_WM_NAME, else its WM_NAME. Hidden and minimised windows do not count: Qt keeps
// unmapped helper windows named after the application. False when no display can be opened.
bool x11WindowWithTitleExists(const QString& title);

} // namespace wm
