#pragma once

class QWidget;

namespace wm {

// Gives a top-level window of ours the keyboard focus itself, on the X server, as soon as
// the window shows (is exposed), once; for a window manager that gives it none and takes
// the program's activation request as a call for attention. Does nothing off X11.
void focusOnceShown(QWidget* window);

} // namespace wm
