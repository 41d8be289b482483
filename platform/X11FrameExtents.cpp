/*
 * Reads a created window's _NET_FRAME_EXTENTS from Qt's X connection as margins, or nothing when
 * there is no display, no native window, or no well-formed property.
 */
#include "platform/X11FrameExtents.h"

#include <QGuiApplication>
#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <memory>

namespace wm {

std::optional<QMargins> x11FrameExtents(QWidget* window)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display() || !window->testAttribute(Qt::WA_WState_Created))
        return std::nullopt;
    Display* display = x11->display();
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int read = XGetWindowProperty(display, static_cast<Window>(window->winId()),
                                        XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0, 4, False, XA_CARDINAL,
                                        &type, &format, &count, &remaining, &data);
    // The buffer is freed on each return after the read; a null one is never passed to XFree.
    const std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    if (read != Success || type != XA_CARDINAL || format != 32 || count != 4 || !data)
        return std::nullopt;
    // Format 32 comes as longs: left, right, top, bottom.
    const auto* borders = reinterpret_cast<const long*>(data);
    // QMargins takes left, top, right, bottom, so the second and third longs swap places.
    return QMargins(static_cast<int>(borders[0]), static_cast<int>(borders[2]), static_cast<int>(borders[1]),
                    static_cast<int>(borders[3]));
}

} // namespace wm
