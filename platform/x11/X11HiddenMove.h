#pragma once

#include <QPoint>

class QWidget;

namespace wm {

// Puts the X window of a hidden top-level window with its client area's corner at the given
// place on the screen, in Qt's logical pixels like the window's geometry, where Qt would send
// nothing because it believes the window is there already: a window manager may leave a
// window it has let go somewhere else (metacity puts a window the user had dragged at its
// frame's corner). Does nothing off X11 or for a window that has not been created.
void x11MoveHiddenWindow(QWidget* window, QPoint clientTopLeft);

} // namespace wm
