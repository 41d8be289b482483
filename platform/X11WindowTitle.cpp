/*
 * Sets a created window's two X title properties, _NET_WM_NAME and WM_NAME, to zero-length values
 * on Qt's connection, so it shows no title.
 */
#include "platform/X11WindowTitle.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace wm {

void clearWindowTitleOnScreen(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display() || !window->testAttribute(Qt::WA_WState_Created))
        return;
    Display* display = x11->display();
    const auto id = static_cast<Window>(window->winId());
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    static const unsigned char nothing[1] = {0};
    XChangeProperty(display, id, XInternAtom(display, "_NET_WM_NAME", False), utf8, 8, PropModeReplace, nothing, 0);
    XChangeProperty(display, id, XA_WM_NAME, XA_STRING, 8, PropModeReplace, nothing, 0);
    // Flushed so the requests reach the server without waiting for other Xlib traffic.
    XFlush(display);
}

} // namespace wm
