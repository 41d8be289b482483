#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

class QWidget;
// Xlib's display; its header defines macros that clash with Qt's, so it stays out of ours.
struct _XDisplay;

namespace wm {

// Xlib's types, as Xlib declares them: Display, and the ids of windows and atoms.
using XDisplay = ::_XDisplay;
using XWindowId = unsigned long;
using XAtom = unsigned long;

// Qt's own connection to the X server, or nullptr when the program does not run on X11.
XDisplay* qtX11Display();
// The X window of a top-level widget of ours on Qt's connection, or 0 when the program does
// not run on X11 or the window has not been created yet (asking for it would create it).
XWindowId x11WindowOf(QWidget* window);

// The value of a window property, read whole: its type, its format (8, 16 or 32) and its
// items. Format 32 comes from Xlib as longs, one per item; 8 and 16 as packed bytes.
struct X11PropertyValue {
    XAtom type = 0;
    int format = 0;
    unsigned long count = 0;
    QByteArray bytes;

    // The items of a format-32 property (cardinals, atoms, window ids).
    std::vector<long> longs() const;
    // Whether one of them is item (an atom in a list of atoms).
    bool holds(long item) const;
};

// Reads a window's property of the given type (AnyPropertyType for any): nothing when the
// window has no such property, it is of another type, or the request fails (a window that is
// gone). Up to `maxItems` items of 32 bits are read.
std::optional<X11PropertyValue> readX11Property(XDisplay* display, XWindowId window, XAtom property, XAtom type,
                                                long maxItems = 4096);
// A format-32 property's items when it holds exactly `count` of them.
std::optional<std::vector<long>> readX11Longs(XDisplay* display, XWindowId window, XAtom property, XAtom type,
                                               unsigned long count);

// A window's _NET_WM_NAME, its name in UTF-8: nothing when it has none.
std::optional<QByteArray> readX11NetWmName(XDisplay* display, XWindowId window);

// Replaces a window's property by a list of atoms, named.
void writeX11Atoms(XDisplay* display, XWindowId window, const char* property, const std::vector<const char*>& atoms);

// Sends the window manager a request about a window: a client message of the named type
// with up to five 32-bit items, to the root window, as EWMH asks of clients.
void sendX11Request(XDisplay* display, XWindowId window, const char* type, const std::vector<long>& items);

// Failed requests on a display, caught rather than reported: Xlib sends every error of the
// process to one handler, which is this trap's for its lifetime (one trap at a time). A
// window that vanished while we looked at it is an ordinary event, not a fault of the
// program. failed() waits for the server's answer to everything sent so far.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(XDisplay* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;

    bool failed();

private:
    XDisplay* display_;
};

} // namespace wm
