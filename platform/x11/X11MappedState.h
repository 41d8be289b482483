#pragma once

#include <vector>

class QWidget;

namespace wm {

// Adds states (atoms' names, "_NET_WM_STATE_ABOVE") to those a top-level window of ours not
// yet mapped will be mapped with (its _NET_WM_STATE), keeping those it holds: a window
// manager reads them as the window maps, and Qt adds its own to them. Does nothing to a
// window on the screen, before the window exists, or off X11.
void addX11StatesBeforeMapping(QWidget* window, const std::vector<const char*>& states);

} // namespace wm
