#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace wm {

// The window manager's frame around a top-level window as the manager states it
// (_NET_FRAME_EXTENTS: the borders left, top, right and bottom). Nothing while the manager
// has not framed the window yet, without a window manager, or off X11.
std::optional<QMargins> x11FrameExtents(QWidget* window);

} // namespace wm
