#pragma once

#include "tests/e2e/EndToEnd.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <vector>

// A real window manager on a test's X display, as users run the program: it reparents,
// frames, minimises and moves the program's windows.
namespace wm::e2e {

// The window managers the tests know by their program's name: "openbox", "icewm",
// "metacity", "xfwm4", "i3", "fluxbox", "kwin_x11", "awesome", "compiz" (with its GTK
// decorator), "bspwm", "herbstluftwm", "xmonad", "dwm", "cwm", "fvwm3", "wmaker" (Window
// Maker), "twm" and "jwm" (metacity, xfwm4, kwin_x11 and compiz in a session bus of their
// own, which they need; kwin_x11 with KDE's session variables, as in a Plasma session). Each
// starts with the configuration it ships with (i3 without the programs its shipped one
// starts, bspwm without any, as it ships none), in a home folder of its own.
class WindowManager {
public:
    // Starts it on the display of `environment` and returns once it manages the screen (it
    // has announced itself on the root window, where it does so, and takes on a new window);
    // throws when it does not.
    WindowManager(const QString& name, const QProcessEnvironment& environment);
    // Ends it by its process id, and its session bus with it.
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

private:
    void end();

    QTemporaryDir home;
    QProcess process; // the window manager, or the dbus-run-session that runs it
    qint64 managerId = 0;
};

// Names the instances of a test run under a table of window managers by the manager.
using WindowManagerName = ParameterName;

// Every window manager the tests know, by the name above: a test that must hold under each
// runs over this list, and so under every manager added to it.
const std::vector<const char*>& everyWindowManager();

} // namespace wm::e2e
