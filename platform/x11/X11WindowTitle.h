#pragma once

class QWidget;

namespace wm {

// Qt never leaves a window's title empty on X11: it falls back to the application's name,
// which a window manager then shows in the title bar. A window whose caption is empty gets
// an empty title on the X server too. Does nothing off X11 or before the window exists.
void clearWindowTitleOnScreen(QWidget* window);

} // namespace wm
