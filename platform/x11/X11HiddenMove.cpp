#include "platform/x11/X11HiddenMove.h"

#include "platform/x11/X11Property.h"

#include <X11/Xlib.h>

namespace wm {

void x11MoveHiddenWindow(QWidget* window, QPoint clientTopLeft)
{
    const Window id = x11WindowOf(window);
    if (!id)
        return;
    XMoveWindow(qtX11Display(), id, clientTopLeft.x(), clientTopLeft.y());
    XFlush(qtX11Display());
}

} // namespace wm
