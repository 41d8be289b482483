#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace wm {

// The frame around a top-level window as the window manager's windows show it, for a manager
// that does not state it (_NET_FRAME_EXTENTS): the borders from the client area to the
// outside of the manager's outermost window around it, in Qt's logical pixels like the
// window's geometry (X11DevicePixels.h). Nothing while the window is not in a frame (not
// mapped, no window manager, a manager that does not reparent), or off X11.
std::optional<QMarginsF> x11FrameAroundClient(QWidget* window);

} // namespace wm
