#pragma once

#include <QMargins>
#include <QPoint>
#include <optional>

class QWidget;

namespace wm {

// Where a top-level window's client area sits inside the window manager's frame around it:
// from the frame's top-left corner (the outermost window of the manager holding it) to the
// client area's. Nothing while the window is not in a frame (not mapped, no window manager,
// a manager that does not reparent), or off X11.
std::optional<QPoint> x11ClientOffsetInFrame(QWidget* window);

// The frame around a top-level window as the window manager's windows show it: the borders
// from the client area to the outside of the frame holding it (for a manager that does not
// state its frame, _NET_FRAME_EXTENTS). Nothing as above.
std::optional<QMargins> x11FrameAroundClient(QWidget* window);

} // namespace wm
