// wm_x11_host WIDTH HEIGHT: maps one top-level X window whose inside is WIDTH x HEIGHT
// pixels, prints its id in decimal on a line of its own, and keeps it until a line
// "destroy" or the end of its standard input, when it destroys the window and exits.
// End-to-end tests use it as the host that the preview lives inside.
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

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display || width <= 0 || height <= 0) {
        std::fprintf(stderr, "%s: cannot open the display or bad size\n", argv[0]);
        return 1;
    }
    const int screen = DefaultScreen(display);
    // A border of its own, so that "inside" and "outside" sizes differ, as a host's would.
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
    XCloseDisplay(display);
    return 0;
}
