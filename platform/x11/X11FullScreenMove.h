#pragma once

class QRect;
class QWidget;

namespace wm {

// Moves a full-screen window of ours to cover another monitor. Window managers keep a
// full-screen window on the monitor it covers and refuse to move it, so it leaves full
// screen, moves to `monitor` and enters full screen again there: three requests, in this
// order. Without a window manager only the move counts.
void x11MoveFullScreenWindow(QWidget* window, const QRect& monitor);

} // namespace wm
