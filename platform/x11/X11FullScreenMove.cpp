/*
 * Issues two _NET_WM_STATE requests around a Qt geometry change, one after another, without
 * waiting for the window manager between them.
 */
#include "platform/x11/X11FullScreenMove.h"

#include "platform/x11/X11WindowManager.h"

#include <QRect>
#include <QWidget>

namespace wm {

void x11MoveFullScreenWindow(QWidget* window, const QRect& monitor)
{
    x11RequestNetWmState(window, false, "_NET_WM_STATE_FULLSCREEN");
    window->setGeometry(monitor);
    x11RequestNetWmState(window, true, "_NET_WM_STATE_FULLSCREEN");
}

} // namespace wm
