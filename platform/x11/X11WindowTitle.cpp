/*
 * Empties a window's title on the X server by writing zero-length values to both title properties,
 * then flushing so the request goes out at once.
 */
#include "platform/x11/X11WindowTitle.h"

#include "platform/x11/X11Property.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace wm {

void clearWindowTitleOnScreen(QWidget* window)
{
    const Window id = x11WindowOf(window);
    if (!id)
        return;
    Display* display = qtX11Display();
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    static const unsigned char nothing[1] = {0};
    // Zero length, so no byte of the buffer is sent.
    XChangeProperty(display, id, XInternAtom(display, "_NET_WM_NAME", False), utf8, 8, PropModeReplace, nothing, 0);
    XChangeProperty(display, id, XA_WM_NAME, XA_STRING, 8, PropModeReplace, nothing, 0);
    XFlush(display);
}

} // namespace wm
