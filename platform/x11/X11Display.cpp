/*
 * Reads the display name back from Qt's own X connection, or empty without one.
 */
#include "platform/x11/X11Display.h"

#include "platform/x11/X11Property.h"

#include <X11/Xlib.h>

namespace wm {

QByteArray qtX11DisplayName()
{
    Display* display = qtX11Display();
    return display ? QByteArray(DisplayString(display)) : QByteArray();
}

} // namespace wm
