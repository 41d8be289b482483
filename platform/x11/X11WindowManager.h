#pragma once

#include <QByteArray>

class QWidget;

namespace wm {

// The name the running window manager gives itself: the _NET_WM_NAME of the window named by
// the root window's _NET_SUPPORTING_WM_CHECK ("i3", "awesome", "KWin", "Openbox" ...).
// Empty without a window manager that says so, or off X11.
QByteArray x11WindowManagerName();

// Whether the window manager lists `state` (an atom's name, "_NET_WM_STATE_FULLSCREEN")
// in the window's _NET_WM_STATE. False off X11 or before the window exists.
bool x11HasNetWmState(QWidget* window, const char* state);

// Asks the window manager to add or remove a _NET_WM_STATE of a mapped window, as the
// program's own request. Does nothing off X11 or before the window exists.
void x11RequestNetWmState(QWidget* window, bool add, const char* state);

// Gives a viewable window of ours the keyboard focus on the X server, by itself. Does
// nothing off X11 or before the window exists.
void x11FocusWindow(QWidget* window);

} // namespace wm
