/*
 * Gives the name of the X display that Qt's application is connected to, or empty.
 */
#include "platform/X11Display.h"

#include <QGuiApplication>

#include <X11/Xlib.h>

namespace wm {

QByteArray qtX11DisplayName()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return {};
    return QByteArray(DisplayString(x11->display()));
}

} // namespace wm
