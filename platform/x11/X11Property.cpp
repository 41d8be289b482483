/*
 * Gives the X11 layer its Xlib plumbing: access to Qt's display and a widget's window id, property
 * reads that copy Xlib's buffer into a QByteArray, atom writes, client-message requests and an
 * error trap. The trap swaps Xlib's process-wide error handler for one that records the first
 * error code in file-level state shared by all traps, and errors are only known after a sync. The
 * narrower readers build on readX11Property and return std::nullopt when the format or item count
 * does not match.
 */
#include "platform/x11/X11Property.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <memory>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace wm {
namespace {

// The code of the first error caught by the trap that is set, 0 for none, and the handler
// the trap replaced.
int trappedErrorCode = 0;
// Saved by a trap's constructor and put back by its destructor.
XErrorHandler untrappedHandler = nullptr;

int trapError(Display*, XErrorEvent* error)
{
    // Only the first error is kept; later ones during the same trap are dropped.
    if (trappedErrorCode == 0)
        trappedErrorCode = error->error_code;
    // Returning, where Xlib's default handler would exit, lets the program carry on.
    return 0;
}

} // namespace

Display* qtX11Display()
{
    // qGuiApp is null before the application exists and the native interface is null on other
    // platforms; both give nullptr.
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

XWindowId x11WindowOf(QWidget* window)
{
    if (!qtX11Display() || !window->testAttribute(Qt::WA_WState_Created))
        return 0;
    return static_cast<Window>(window->winId());
}

std::vector<long> X11PropertyValue::longs() const
{
    // 8- and 16-bit data give an empty list rather than bytes misread as longs.
    if (format != 32)
        return {};
    // readX11Property stored each 32-bit item as a full long, so the items are read back at that
    // width.
    const auto* items = reinterpret_cast<const long*>(bytes.constData());
    return std::vector<long>(items, items + count);
}

bool X11PropertyValue::holds(long item) const
{
    const std::vector<long> items = longs();
    return std::find(items.begin(), items.end(), item) != items.end();
}

std::optional<X11PropertyValue> readX11Property(Display* display, Window window, Atom property, Atom type,
                                                long maxItems)
{
    X11PropertyValue value;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int read = XGetWindowProperty(display, window, property, 0, maxItems, False, type, &value.type,
                                        &value.format, &value.count, &remaining, &data);
    // Owns Xlib's buffer so it is freed on every return path, the failing ones included.
    const std::unique_ptr<unsigned char, int (*)(void*)> owned(data, XFree);
    // None means the window has no such property; a different type comes back with its own name
    // and is refused.
    if (read != Success || value.type == None || (type != AnyPropertyType && value.type != type))
        return std::nullopt;
    // Example: 5 items of format 32 on a 64-bit build take 5 * 8 = 40 bytes; format 16 takes 10
    // and format 8 takes 5.
    const qsizetype itemSize = value.format == 32 ? qsizetype(sizeof(long)) : value.format / 8;
    if (data)
        value.bytes = QByteArray(reinterpret_cast<const char*>(data), itemSize * qsizetype(value.count));
    return value;
}

std::optional<std::vector<long>> readX11Longs(Display* display, Window window, Atom property, Atom type,
                                               unsigned long count)
{
    const std::optional<X11PropertyValue> value = readX11Property(display, window, property, type, long(count));
    // At most count items are read, so a shorter property, or one of another format, gives
    // nothing.
    if (!value || value->format != 32 || value->count != count)
        return std::nullopt;
    return value->longs();
}

std::optional<QByteArray> readX11NetWmName(XDisplay* display, XWindowId window)
{
    const std::optional<X11PropertyValue> name =
        readX11Property(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                        XInternAtom(display, "UTF8_STRING", False));
    // UTF8_STRING is 8-bit text; any other format is not taken as a name.
    if (!name || name->format != 8)
        return std::nullopt;
    return name->bytes;
}

void writeX11Atoms(XDisplay* display, XWindowId window, const char* property, const std::vector<const char*>& atoms)
{
    std::vector<Atom> values;
    // Interned with creation allowed, so a name the server has not seen yet still gets an id.
    for (const char* name : atoms)
        values.push_back(XInternAtom(display, name, False));
    XChangeProperty(display, window, XInternAtom(display, property, False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()), static_cast<int>(values.size()));
}

void sendX11Request(XDisplay* display, XWindowId window, const char* type, const std::vector<long>& items)
{
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, type, False);
    request.xclient.format = 32;
    // Xlib's client message holds five longs; extra items are dropped and missing ones stay zero
    // from the zeroed event.
    for (std::size_t i = 0; i < items.size() && i < 5; ++i)
        request.xclient.data.l[i] = items[i];
    // The window the request concerns travels in the message's window field, not as the event's
    // destination.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureNotifyMask | SubstructureRedirectMask,
               &request);
    XFlush(display);
}

X11ErrorTrap::X11ErrorTrap(Display* display) : display_(display)
{
    // Clears the code left by an earlier trap before the handler is installed.
    trappedErrorCode = 0;
    untrappedHandler = XSetErrorHandler(trapError);
}

X11ErrorTrap::~X11ErrorTrap()
{
    // Syncs first so errors for requests made during the trap still reach its handler rather than
    // the restored one.
    XSync(display_, False);
    XSetErrorHandler(untrappedHandler);
}

bool X11ErrorTrap::failed()
{
    // Without the sync, an error for a request still in flight would arrive after this check and
    // count as no failure.
    XSync(display_, False);
    return trappedErrorCode != 0;
}

} // namespace wm
