#include "platform/x11/X11WindowSearch.h"

#include "platform/x11/X11Display.h"
#include "platform/x11/X11Property.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>
#include <optional>
#include <vector>

namespace wm {
namespace {

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using DisplayHandle = std::unique_ptr<Display, DisplayCloser>;

struct XFreeDeleter {
    void operator()(void* data) const
    {
        if (data)
            XFree(data);
    }
};

std::optional<QString> wmName(Display* display, Window window)
{
    XTextProperty property{};
    if (!XGetWMName(display, window, &property) || !property.value)
        return std::nullopt;
    std::unique_ptr<unsigned char, XFreeDeleter> owned(property.value);
    char** list = nullptr;
    int count = 0;
    if (XmbTextPropertyToTextList(display, &property, &list, &count) < Success || count < 1 || !list)
        return QString::fromLatin1(reinterpret_cast<const char*>(property.value),
                                   static_cast<qsizetype>(property.nitems));
    const QString name = QString::fromLocal8Bit(list[0]);
    XFreeStringList(list);
    return name;
}

bool isViewable(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

bool hasTitle(Display* display, Window window, const QString& title)
{
    if (const std::optional<QByteArray> name = readX11NetWmName(display, window))
        return QString::fromUtf8(*name) == title;
    const std::optional<QString> name = wmName(display, window);
    return name && *name == title;
}

// The children of a window, top of the stacking order last.
std::unique_ptr<Window, XFreeDeleter> childrenOf(Display* display, Window window, unsigned int& count)
{
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    count = 0;
    if (!XQueryTree(display, window, &root, &parent, &children, &count))
        count = 0;
    return std::unique_ptr<Window, XFreeDeleter>(children);
}

// A window manager marks each program window it has taken on with WM_STATE: Normal while it
// shows, Iconic while it is minimised or, for most managers, on another workspace. A window
// the program has withdrawn (hidden) is the manager's no longer: it loses the property or
// keeps it as Withdrawn. i3 marks the windows of its hidden workspaces Withdrawn too, but
// keeps them in the root window's list of the windows it manages (_NET_CLIENT_LIST).
constexpr long withdrawnState = 0;

struct ClientWindow {
    Window window;
    bool managed; // Normal or Iconic, not Withdrawn
};

// Adds the program windows at or below a window, the ICCCM way: the window itself when it
// carries WM_STATE, else those below it, not looking inside one once found. A window manager
// may nest them at any depth in its frames (icewm: frame, container, program window), and
// unmaps the frames of minimised windows and of other workspaces, so unmapped windows are
// looked into too.
void collectClientWindows(Display* display, Window window, Atom wmState, std::vector<ClientWindow>& clients)
{
    const std::optional<X11PropertyValue> state = readX11Property(display, window, wmState, AnyPropertyType, 1);
    if (state) {
        const std::vector<long> items = state->longs();
        clients.push_back({window, !items.empty() && items.front() != withdrawnState});
        return;
    }
    unsigned int count = 0;
    const auto children = childrenOf(display, window, count);
    for (unsigned int i = 0; i < count; ++i)
        collectClientWindows(display, children.get()[i], wmState, clients);
}

std::optional<Window> findWindowWithTitle(Display* display, const QString& title)
{
    const Window root = DefaultRootWindow(display);
    const std::optional<X11PropertyValue> clientList =
        readX11Property(display, root, XInternAtom(display, "_NET_CLIENT_LIST", False), XA_WINDOW);
    for (const long window : clientList ? clientList->longs() : std::vector<long>()) {
        if (hasTitle(display, static_cast<Window>(window), title))
            return static_cast<Window>(window);
    }
    // Managers without that list, and a bare server.
    const Atom wmState = XInternAtom(display, "WM_STATE", False);
    unsigned int topCount = 0;
    const auto topLevel = childrenOf(display, root, topCount);
    for (unsigned int i = 0; i < topCount; ++i) {
        const Window window = topLevel.get()[i];
        std::vector<ClientWindow> clients;
        collectClientWindows(display, window, wmState, clients);
        // Without a window manager nothing carries WM_STATE: a viewable top-level window is a
        // program's, a hidden one is not, as Qt's helper windows are.
        if (clients.empty() && isViewable(display, window))
            clients.push_back({window, true});
        for (const ClientWindow& client : clients) {
            if (client.managed && hasTitle(display, client.window, title))
                return client.window;
        }
    }
    return std::nullopt;
}

} // namespace

bool x11WindowWithTitleExists(const QString& title)
{
    return x11WindowWithTitle(title).has_value();
}

std::optional<unsigned long> x11WindowWithTitle(const QString& title)
{
    const QByteArray displayName = qtX11DisplayName();
    const DisplayHandle display(displayName.isEmpty() ? nullptr : XOpenDisplay(displayName.constData()));
    if (!display)
        return std::nullopt;
    // Failures of single requests (a window that vanished while we looked) are not fatal.
    const X11ErrorTrap trap(display.get());
    return findWindowWithTitle(display.get(), title);
}

} // namespace wm
