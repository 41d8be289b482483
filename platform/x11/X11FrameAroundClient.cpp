#include "platform/x11/X11FrameAroundClient.h"

#include "platform/x11/X11DevicePixels.h"
#include "platform/x11/X11Property.h"

#include <QRect>

#include <X11/Xlib.h>

namespace wm {
namespace {

// The window's parent, or nothing when the request fails.
std::optional<Window> parentOf(Display* display, Window window)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        return std::nullopt;
    if (children)
        XFree(children);
    return parent;
}

// A window's top-left corner on the root window.
QPoint onRoot(Display* display, Window window)
{
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y};
}

// A window's inside on the root window, and the width of its own border around it.
struct Inside {
    QRect rect;
    int border = 0;
};

Inside insideOnRoot(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes))
        return {};
    return {{onRoot(display, window), QSize(attributes.width, attributes.height)}, attributes.border_width};
}

} // namespace

std::optional<QMarginsF> x11FrameAroundClient(QWidget* window)
{
    const Window id = x11WindowOf(window);
    if (!id)
        return std::nullopt;
    Display* display = qtX11Display();
    const Window root = DefaultRootWindow(display);
    // A manager may nest its frames (icewm: frame, container, client).
    X11ErrorTrap trap(display);
    Window frame = id;
    for (std::optional<Window> parent = parentOf(display, frame); parent && *parent != root;
         parent = parentOf(display, frame))
        frame = *parent;
    const QRect client = insideOnRoot(display, id).rect;
    const Inside frameInside = insideOnRoot(display, frame);
    // The manager's border may be the outermost window's own X border (dwm, twm).
    const QRect outside = frameInside.rect.marginsAdded(QMargins(frameInside.border, frameInside.border,
                                                                 frameInside.border, frameInside.border));
    if (trap.failed() || (frame == id && frameInside.border == 0))
        return std::nullopt;
    return toLogicalPixels(window, QMargins(client.left() - outside.left(), client.top() - outside.top(),
                                            outside.right() - client.right(), outside.bottom() - client.bottom()));
}

std::optional<QPoint> x11ShownClientTopLeft(QWidget* window)
{
    const Window id = x11WindowOf(window);
    if (!id)
        return std::nullopt;
    Display* display = qtX11Display();
    X11ErrorTrap trap(display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, id, &attributes) || attributes.map_state != IsViewable)
        return std::nullopt;
    const QPoint topLeft = onRoot(display, id);
    if (trap.failed())
        return std::nullopt;
    return topLeft;
}

} // namespace wm
