#include "platform/x11/X11FrameExtents.h"

#include "platform/x11/X11Property.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace wm {

std::optional<QMargins> x11FrameExtents(QWidget* window)
{
    const Window id = x11WindowOf(window);
    if (!id)
        return std::nullopt;
    Display* display = qtX11Display();
    const std::optional<std::vector<long>> borders =
        readX11Longs(display, id, XInternAtom(display, "_NET_FRAME_EXTENTS", False), XA_CARDINAL, 4);
    if (!borders)
        return std::nullopt;
    // Left, right, top, bottom.
    const std::vector<long>& b = *borders;
    return QMargins(static_cast<int>(b[0]), static_cast<int>(b[2]), static_cast<int>(b[1]), static_cast<int>(b[3]));
}

} // namespace wm
