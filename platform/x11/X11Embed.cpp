#include "platform/x11/X11Embed.h"

#include "platform/x11/X11Display.h"
#include "platform/x11/X11Property.h"

#include <QGuiApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <stdexcept>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace wm {
namespace {

// X window ids have 29 bits; no other number can name a window.
constexpr std::int64_t largestWindowId = 0x1FFFFFFF;

// Qt's own connection to the X server.
QNativeInterface::QX11Application& qtX11()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display() || !x11->connection())
        throw std::runtime_error("Cannot place a window inside another program's window on the \""
                                 + QGuiApplication::platformName().toStdString() + "\" platform");
    return *x11;
}

// Every id that a client creates lies in the block the server gave its connection, whether
// a window of ours or one of Qt's hidden helper windows.
bool createdByUs(QNativeInterface::QX11Application& x11, std::int64_t windowId)
{
    const xcb_setup_t* setup = xcb_get_setup(x11.connection());
    return (static_cast<std::uint32_t>(windowId) & ~setup->resource_id_mask) == setup->resource_id_base;
}

// The logical size that covers a size in device pixels at this scale factor; at 125 % or
// 150 % the last device pixel may stick out, and the host's edge clips it.
QSize logicalSizeCovering(const QSize& devicePixels, qreal ratio)
{
    return {static_cast<int>(std::ceil(devicePixels.width() / ratio)),
            static_cast<int>(std::ceil(devicePixels.height() / ratio))};
}

} // namespace

// A connection of our own beside Qt's: Qt's event queue is not ours to read, and every
// client that asks for a window's structure events receives them.
struct HostWindow::Connection {
    Display* display = nullptr;
    Window window = 0;
    bool gone = false;

    ~Connection()
    {
        if (display)
            XCloseDisplay(display);
    }
};

std::unique_ptr<HostWindow> HostWindow::find(std::int64_t windowId)
{
    if (windowId <= 0 || windowId > largestWindowId)
        return nullptr;
    QNativeInterface::QX11Application& x11 = qtX11();
    if (createdByUs(x11, windowId))
        return nullptr;
    const QByteArray displayName = qtX11DisplayName();
    auto connection = std::make_unique<Connection>();
    connection->display = XOpenDisplay(displayName.constData());
    if (!connection->display)
        throw std::runtime_error("Cannot open the X display \"" + displayName.toStdString()
                                 + "\" to find the preview window");
    connection->window = static_cast<Window>(windowId);

    // Listen for its destruction before looking at it, so that a destruction between the
    // look and the listening cannot go unseen.
    XWindowAttributes attributes{};
    Status found = 0;
    {
        X11ErrorTrap trap(connection->display);
        XSelectInput(connection->display, connection->window, StructureNotifyMask);
        found = XGetWindowAttributes(connection->display, connection->window, &attributes);
        if (trap.failed())
            found = 0;
    }
    if (found == 0 || attributes.root == connection->window)
        return nullptr;
    return std::unique_ptr<HostWindow>(
        new HostWindow(std::move(connection), QSize(attributes.width, attributes.height)));
}

HostWindow::HostWindow(std::unique_ptr<Connection> connection, QSize clientSize)
    : connection_(std::move(connection)), clientSize_(clientSize)
{
    auto* notifier = new QSocketNotifier(ConnectionNumber(connection_->display), QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &HostWindow::readEvents);
    // Events that came in with the look are queued already and will not wake the notifier.
    QTimer::singleShot(0, this, &HostWindow::readEvents);
}

HostWindow::~HostWindow() = default;

void HostWindow::readEvents()
{
    Display* display = connection_->display;
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == DestroyNotify && event.xdestroywindow.window == connection_->window
            && !connection_->gone) {
            connection_->gone = true;
            emit gone();
        }
    }
}

void HostWindow::adopt(QWidget* window)
{
    // Qt's own stand-in for the foreign window lets Qt keep our window's native state right.
    // It is kept for the rest of the process: a child window's life is tied to its parent's.
    QWindow* host = QWindow::fromWinId(static_cast<WId>(connection_->window));
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    window->winId();
    window->windowHandle()->setParent(host);
    window->setGeometry(QRect(QPoint(0, 0), logicalSizeCovering(clientSize_, host->devicePixelRatio())));
    window->show();
}

} // namespace wm
