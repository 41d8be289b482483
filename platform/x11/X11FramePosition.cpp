#include "platform/x11/X11FramePosition.h"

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

// A window's place on the root window and its size.
QRect onRootWithSize(Display* display, Window window)
{
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes))
        return {};
    return {onRoot(display, window), QSize(attributes.width, attributes.height)};
}

// The client area and the outside of the window manager's frame around it, on the root window.
struct FramedClient {
    QRect client;
    QRect frame;
};

std::optional<FramedClient> framedClient(QWidget* window)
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
    if (frame == id)
        return std::nullopt;
    const FramedClient framed{onRootWithSize(display, id), onRootWithSize(display, frame)};
    if (trap.failed())
        return std::nullopt;
    return framed;
}

} // namespace

std::optional<QPoint> x11ClientOffsetInFrame(QWidget* window)
{
    const std::optional<FramedClient> framed = framedClient(window);
    if (!framed)
        return std::nullopt;
    return framed->client.topLeft() - framed->frame.topLeft();
}

std::optional<QMargins> x11FrameAroundClient(QWidget* window)
{
    const std::optional<FramedClient> framed = framedClient(window);
    if (!framed)
        return std::nullopt;
    const QRect& client = framed->client;
    const QRect& frame = framed->frame;
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

} // namespace wm
