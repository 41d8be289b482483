#pragma once

#include <QMargins>
#include <optional>

class QWidget;

namespace wm {

// The window manager's frame around a top-level window as the manager states it
// (_NET_FRAME_EXTENTS: the borders left, top, right and bottom), in Qt's logical pixels like
// the window's geometry (X11DevicePixels.h). Nothing while the manager has not framed the
// window yet, without a window manager, or off X11.
std::optional<QMarginsF> x11FrameExtents(QWidget* window);

// Asks the window manager which frame it will put around a window that is not mapped yet
// (_NET_REQUEST_FRAME_EXTENTS) and waits a moment for the answer, the frame as above: so a
// window can be placed with its frame before it first shows. Creates the window's X window.
// Nothing when the manager does not offer this or does not answer in time, without a window
// manager, or off X11.
std::optional<QMarginsF> x11AskFrameExtents(QWidget* window);

} // namespace wm
