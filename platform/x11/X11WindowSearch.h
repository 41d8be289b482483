#pragma once

#include <QString>

#include <optional>

namespace wm {

// Whether the X server has a program window titled exactly `title`: under a window manager,
// a window that it manages (listed in _NET_CLIENT_LIST, or marked WM_STATE Normal or Iconic)
// wherever it sits inside the manager's frames, shown, minimised or on another workspace
// alike; on a bare server, a viewable top-level window. The title is the window's
// _NET_WM_NAME, else its WM_NAME. Hidden windows do not count: Qt keeps unmapped helper
// windows named after the application. False when no display can be opened.
bool x11WindowWithTitleExists(const QString& title);
// The X window id of such a window, the first one found.
std::optional<unsigned long> x11WindowWithTitle(const QString& title);

} // namespace wm
