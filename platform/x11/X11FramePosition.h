#pragma once

#include <QPoint>
#include <optional>

class QWidget;

namespace wm {

// Where a top-level window's client area sits inside the window manager's frame around it:
// from the frame's top-left corner (the outermost window of the manager holding it) to the
// client area's. Nothing while the window is not in a frame (not mapped, no window manager,
// a manager that does not reparent), or off X11.
std::optional<QPoint> x11ClientOffsetInFrame(QWidget* window);

} // namespace wm
