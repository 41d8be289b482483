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
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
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

int hostWindow(Display* display, int width, int height)
{
    const int screen = DefaultScreen(display);
    // A border of its own, so that the inside and the outside differ, as a host's would.
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 10, 10,
                                              static_cast<unsigned>(width), static_cast<unsigned>(height), 3,
                                              BlackPixel(display, screen), WhitePixel(display, screen));
    XStoreName(display, window, "wm_x11_host");
    XMapWindow(display, window);
    XSync(display, False);
    std::printf("%lu\n", static_cast<unsigned long>(window));
    std::fflush(stdout);

    pollfd watched[2] = {{STDIN_FILENO, POLLIN, 0}, {ConnectionNumber(display), POLLIN, 0}};
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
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

int closeWindow(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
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
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(ping);
    event.xclient.data.l[1] = mark;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);

    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (;;) {
        while (XPending(display) > 0) {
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
    const bool close = argc == 3 && std::strcmp(argv[1], "close") == 0;
    const bool ping = argc == 3 && std::strcmp(argv[1], "ping") == 0;
    const bool host = !close && !ping;
    const int width = !host || argc != 3 ? 0 : std::atoi(argv[1]);
    const int height = !host || argc != 3 ? 0 : std::atoi(argv[2]);
    if (host && (width <= 0 || height <= 0)) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT | %s close WINDOW | %s ping WINDOW\n", argv[0], argv[0],
                     argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const Window window = host ? None : static_cast<Window>(std::strtoul(argv[2], nullptr, 0));
    const int status = close ? closeWindow(display, window)
                       : ping ? pingWindow(display, window)
                              : hostWindow(display, width, height);
    XCloseDisplay(display);
    return status;
}
