#include "platform/x11/X11CentreGravity.h"

#include "platform/x11/X11Property.h"

#include <memory>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace wm {

void x11ShowWithCentreGravity(QWidget* window, const std::function<void()>& show)
{
    Display* display = qtX11Display();
    const Window id = x11WindowOf(window);
    if (!display || !id) {
        show();
        return;
    }
    // Qt's requests go out on this same connection, in order, so the window manager handles
    // the map request only after the ungrab, with the hints below.
    XGrabServer(display);
    show();
    const std::unique_ptr<XSizeHints, int (*)(void*)> hints(XAllocSizeHints(), XFree);
    long supplied = 0;
    if (hints && XGetWMNormalHints(display, id, hints.get(), &supplied)) {
        hints->flags |= PWinGravity;
        hints->win_gravity = CenterGravity;
        XSetWMNormalHints(display, id, hints.get());
    }
    XUngrabServer(display);
    XFlush(display);
}

} // namespace wm
