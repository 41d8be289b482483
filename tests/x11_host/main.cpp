// The desktop's side of the X display, for end-to-end tests (on a bare server or beside a
// window manager):
//
// wm_x11_host WIDTH HEIGHT
//   The screensaver host's preview area: maps one top-level X window whose inside is
//   WIDTH x HEIGHT pixels, prints its id in decimal on a line of its own, and keeps it until
//   a line "destroy" or the end of its standard input, when it destroys the window and exits.
// wm_x11_host close WINDOW
//   A window manager's close box: asks the window (decimal or 0x-hexadecimal id) to close
//   with a WM_DELETE_WINDOW message.
// wm_x11_host ping WINDOW
//   A window manager's ping: sends the window a _NET_WM_PING message and waits for the
//   program's answer on the root window; ends with status 1 when none comes within 5 seconds.
//   The program answers once it has read every event the server sent it before the ping.
// wm_x11_host panel HEIGHT [LEFT WIDTH BOTTOM]
//   A desktop panel: maps a dock window (_NET_WM_WINDOW_TYPE_DOCK) HEIGHT pixels high along
//   the bottom of the screen, painted magenta, that reserves its place (_NET_WM_STRUT and
//   _NET_WM_STRUT_PARTIAL), prints its id and keeps it as the preview area does. Given a
//   monitor (its left edge, width and bottom edge), along that monitor's bottom edge instead,
//   reserving as tint2 does: the strip from the screen's bottom edge up to the panel's top,
//   as wide as the monitor.
// wm_x11_host pixel X Y
//   A screenshot of one pixel: prints the colour shown at X, Y on the screen as RRGGBB.
// wm_x11_host region X Y WIDTH HEIGHT
//   A fingerprint of what the screen shows in that rectangle: prints a hash of its pixels in
//   hexadecimal, which changes with any of them.
// wm_x11_host selection NAME
//   A paste: prints the text of the selection NAME (PRIMARY, CLIPBOARD) as UTF-8; ends with
//   status 1 when nobody holds it or its holder does not give it within 5 seconds.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <poll.h>
#include <unistd.h>

namespace {

bool destroyRequested()
{
    char line[64];
    if (!std::fgets(line, sizeof line, stdin))
        return true;
    return std::strncmp(line, "destroy", 7) == 0;
}

// Shows the window, says its id and keeps it until asked to destroy it or standard input ends.
int keepWindow(Display* display, Window window, const std::function<void(const XEvent&)>& onEvent = {})
{
    XMapWindow(display, window);
    XSync(display, False);
    std::printf("%lu\n", static_cast<unsigned long>(window));
    std::fflush(stdout);

    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {ConnectionNumber(display), POLLIN, 0}};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (onEvent)
                onEvent(event);
        }
        if (poll(watched, 2, -1) < 0)
            break;
        if ((watched[0].revents & (POLLIN | POLLHUP)) && destroyRequested())
            break;
    }
    XDestroyWindow(display, window);
    XSync(display, False);
    return 0;
}

int hostWindow(Display* display, int width, int height)
{
    const int screen = DefaultScreen(display);
    // A border of its own, so that the inside and the outside differ, as a host's would.
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 10, 10,
                                              static_cast<unsigned>(width), static_cast<unsigned>(height), 3,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "wm_x11_host");
    // Its place is the host's: twm has the user place, with the server held, a window that
    // does not say so.
    XSizeHints place{};
    place.flags = USPosition | PPosition;
    place.x = 10;
    place.y = 10;
    XSetWMNormalHints(display, window, &place);
    return keepWindow(display, window);
}

// Where a panel lies: the monitor's left edge, width and bottom edge.
struct PanelPlace {
    int left;
    int width;
    int bottom;
};

int panelWindow(Display* display, int height, PanelPlace place)
{
    const int screen = DefaultScreen(display);
    const int left = place.left;
    const int width = place.width;
    const int top = place.bottom - height;
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), left, top,
                                              static_cast<unsigned>(width), static_cast<unsigned>(height), 0, 0,
                                              0xFF00FF);
    XStoreName(display, window, "wm_x11_panel");
    // Its place is its own: managers place windows that do not say so.
    XSizeHints hints{};
    hints.flags = USPosition | PPosition;
    hints.x = left;
    hints.y = top;
    XSetWMNormalHints(display, window, &hints);
    const Atom dock = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&dock), 1);
    // Left, right, top, bottom, counted from the screen's edges; then the ends of each: the
    // panel's width along the bottom edge.
    const long bottom = DisplayHeight(display, screen) - top;
    const long strut[12] = {0, 0, 0, bottom, 0, 0, 0, 0, 0, 0, left, left + width - 1};
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STRUT", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 4);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_STRUT_PARTIAL", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(strut), 12);
    // A panel keeps its place: a manager still starting may put it elsewhere (metacity at
    // its first window's place), and a move request puts it back.
    XSelectInput(display, window, StructureNotifyMask);
    return keepWindow(display, window, [display, window, left, top](const XEvent& event) {
        if (event.type != ConfigureNotify && event.type != MapNotify)
            return;
        int x = 0;
        int y = 0;
        Window child = None;
        XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
        if (x != left || y != top) {
            XMoveWindow(display, window, left, top);
            XFlush(display);
        }
    });
}

int printPixel(Display* display, int x, int y)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 1;
    std::printf("%06lx\n", XGetPixel(image, 0, 0) & 0xFFFFFF);
    XDestroyImage(image);
    return 0;
}

int printRegion(Display* display, int x, int y, int width, int height)
{
    XImage* image = XGetImage(display, DefaultRootWindow(display), x, y, static_cast<unsigned>(width),
                              static_cast<unsigned>(height), AllPlanes, ZPixmap);
    if (!image)
        return 1;
    unsigned long long hash = 14695981039346656037ull; // FNV-1a
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            hash ^= XGetPixel(image, column, row) & 0xFFFFFF;
            hash *= 1099511628211ull;
        }
    }
    std::printf("%016llx\n", hash);
    XDestroyImage(image);
    return 0;
}

int printSelection(Display* display, const char* name)
{
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom property = XInternAtom(display, "WM_X11_HOST_PASTE", False);
    XConvertSelection(display, XInternAtom(display, name, False), XInternAtom(display, "UTF8_STRING", False),
                      property, window, CurrentTime);
    XFlush(display);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != SelectionNotify || event.xselection.requestor != window)
                continue;
            if (event.xselection.property == None)
                return 1;
            Atom type = None;
            int format = 0;
            unsigned long items = 0;
            unsigned long left = 0;
            unsigned char* text = nullptr;
            XGetWindowProperty(display, window, property, 0, 1 << 20, True, AnyPropertyType, &type, &format, &items,
                               &left, &text);
            if (!text)
                return 1;
            std::fwrite(text, 1, items, stdout);
            XFree(text);
            return 0;
        }
        if (poll(&connection, 1, 5000) <= 0)
            return 1;
    }
}

// A message of the window manager's protocols (WM_PROTOCOLS) to a window: the protocol's
// name first, then up to two items of its own.
void sendProtocolMessage(Display* display, Window window, const char* protocol, long first, long second)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, protocol, False));
    event.xclient.data.l[1] = first;
    event.xclient.data.l[2] = second;
    XSendEvent(display, window, False, NoEventMask, &event);
}

int closeWindow(Display* display, Window window)
{
    sendProtocolMessage(display, window, "WM_DELETE_WINDOW", CurrentTime, 0);
    XSync(display, False);
    return 0;
}

int pingWindow(Display* display, Window window)
{
    const Window root = DefaultRootWindow(display);
    // The answer comes as a message to the root window; Qt sends it to those that watch the
    // root window's own changes (and to the window manager).
    XSelectInput(display, root, StructureNotifyMask);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // In the place of the time stamp, a mark of this ping: a window manager may ping too.
    const long mark = static_cast<long>(getpid());
    sendProtocolMessage(display, window, "_NET_WM_PING", mark, static_cast<long>(window));
    XFlush(display);

    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const XClientMessageEvent& answer = event.xclient;
            if (event.type == ClientMessage && answer.window == root && answer.message_type == protocols
                && answer.data.l[0] == static_cast<long>(ping) && answer.data.l[1] == mark)
                return 0;
        }
        if (poll(&connection, 1, 5000) <= 0)
            return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const auto is = [&](const char* mode, int arguments) {
        return argc == arguments + 2 && std::strcmp(argv[1], mode) == 0;
    };
    const bool host = argc == 3 && std::atoi(argv[1]) > 0 && std::atoi(argv[2]) > 0;
    const bool panel = (is("panel", 1) || is("panel", 4)) && std::atoi(argv[2]) > 0;
    if (!host && !is("close", 1) && !is("ping", 1) && !panel && !is("pixel", 2)
        && !(is("region", 4) && std::atoi(argv[4]) > 0 && std::atoi(argv[5]) > 0) && !is("selection", 1)) {
        std::fprintf(stderr,
                     "usage: %s WIDTH HEIGHT | close WINDOW | ping WINDOW | panel HEIGHT [LEFT WIDTH BOTTOM]"
                     " | pixel X Y | region X Y WIDTH HEIGHT | selection NAME\n",
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    int status = 0;
    if (host)
        status = hostWindow(display, std::atoi(argv[1]), std::atoi(argv[2]));
    else if (is("close", 1))
        status = closeWindow(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    else if (is("ping", 1))
        status = pingWindow(display, static_cast<Window>(std::strtoul(argv[2], nullptr, 0)));
    else if (panel) {
        const int screen = DefaultScreen(display);
        const PanelPlace place = is("panel", 4)
                                     ? PanelPlace{std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5])}
                                     : PanelPlace{0, DisplayWidth(display, screen), DisplayHeight(display, screen)};
        status = panelWindow(display, std::atoi(argv[2]), place);
    } else if (is("pixel", 2))
        status = printPixel(display, std::atoi(argv[2]), std::atoi(argv[3]));
    else if (is("region", 4))
        status = printRegion(display, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]));
    else
        status = printSelection(display, argv[2]);
    XCloseDisplay(display);
    return status;
}
