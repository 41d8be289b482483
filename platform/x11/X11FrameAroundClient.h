#pragma once

#include <QMargins>
#include <QPoint>
#include <optional>

class QWidget;

namespace wm {

// The frame around a top-level window as the window manager's windows show it, for a manager
// that does not state it (_NET_FRAME_EXTENTS): the borders from the client area to the
// outside of the manager's outermost window around it, its X border included; for a manager
// that does not reparent, the X border it gives the window (dwm, xmonad). In Qt's logical
// pixels like the window's geometry (X11DevicePixels.h). Nothing while the window is in no
// frame and has no border (not mapped, no window manager), or off X11.
std::optional<QMarginsF> x11FrameAroundClient(QWidget* window);

// Where the client area's top-left corner shows on the root window, read back from the X
// server, in its device pixels; nothing while the window is not shown (not yet mapped by its window manager), or
// off X11.
std::optional<QPoint> x11ShownClientTopLeft(QWidget* window);

} // namespace wm
