/*
 * Wraps the few EWMH exchanges the program has with the running window manager: reading its name,
 * checking and requesting _NET_WM_STATE entries, and setting the X focus directly. Each function
 * first resolves the widget's X window and returns early on 0, which covers both runs off X11 and
 * windows not yet created.
 */
#include "platform/x11/X11WindowManager.h"

#include "platform/x11/X11Property.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace wm {
namespace {

// _NET_WM_STATE's actions.
constexpr long netWmStateRemove = 0;
// EWMH's values for the action field and for a request's source indication.
constexpr long netWmStateAdd = 1;
// The source of a request: an application.
constexpr long sourceApplication = 1;

} // namespace

QByteArray x11WindowManagerName()
{
    Display* display = qtX11Display();
    if (!display)
        return {};
    // The check window named on the root may be gone; the trap turns that into an empty name
    // instead of an error reaching Xlib's default handler.
    const X11ErrorTrap trap(display);
    const std::optional<std::vector<long>> check = readX11Longs(
        display, DefaultRootWindow(display), XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False), XA_WINDOW, 1);
    if (!check)
        return {};
    // front() is the one window id read; a name that is missing or not UTF8_STRING gives an empty
    // result.
    return readX11NetWmName(display, static_cast<Window>(check->front())).value_or(QByteArray());
}

bool x11HasNetWmState(QWidget* window, const char* state)
{
    const Window id = x11WindowOf(window);
    if (!id)
        return false;
    Display* display = qtX11Display();
    const std::optional<X11PropertyValue> states =
        readX11Property(display, id, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM);
    return states && states->holds(static_cast<long>(XInternAtom(display, state, False)));
}

void x11RequestNetWmState(QWidget* window, bool add, const char* state)
{
    const Window id = x11WindowOf(window);
    if (!id)
        return;
    Display* display = qtX11Display();
    // EWMH order: action, first state, second state (0 for none), source indication.
    sendX11Request(display, id, "_NET_WM_STATE",
                   {add ? netWmStateAdd : netWmStateRemove, static_cast<long>(XInternAtom(display, state, False)), 0,
                    sourceApplication});
}

void x11FocusWindow(QWidget* window)
{
    const Window id = x11WindowOf(window);
    if (!id)
        return;
    // CurrentTime needs no server timestamp; RevertToParent passes the focus to the parent if this
    // window stops being viewable.
    XSetInputFocus(qtX11Display(), id, RevertToParent, CurrentTime);
    XFlush(qtX11Display());
}

} // namespace wm
