/*
 * Moves a widget's X window straight through Xlib, out of Qt's geometry handling, after converting
 * the corner to device pixels.
 */
#include "platform/x11/X11HiddenMove.h"

#include "platform/x11/X11DevicePixels.h"
#include "platform/x11/X11Property.h"

#include <X11/Xlib.h>

namespace wm {

void x11MoveHiddenWindow(QWidget* window, QPoint clientTopLeft)
{
    const Window id = x11WindowOf(window);
    if (!id)
        return;
    const QPoint onScreen = toDevicePixels(window, clientTopLeft);
    XMoveWindow(qtX11Display(), id, onScreen.x(), onScreen.y());
    // Sends the move at once rather than waiting for Qt's next flush.
    XFlush(qtX11Display());
}

} // namespace wm
