#pragma once

#include <QByteArray>
#include <functional>
#include <vector>

struct xcb_connection_t;

namespace wm {

// Opens the X display that Qt is to run on, before Qt does: Qt aborts with a core dump when
// its X display cannot be opened. It connects once, and the connection stays open until Qt
// has its own: an X server whose last client leaves starts afresh.
class X11DisplayCheck {
public:
    X11DisplayCheck() = default;
    ~X11DisplayCheck() { close(); }
    X11DisplayCheck(const X11DisplayCheck&) = delete;
    X11DisplayCheck& operator=(const X11DisplayCheck&) = delete;

    // True when the display is open: by this call, or already by an earlier one. An empty
    // name opens nothing.
    bool open(const QByteArray& displayName);
    void close();
    // The one line on stderr that names the display that could not be opened.
    static void reportFailure(const QByteArray& displayName);

private:
    xcb_connection_t* connection_ = nullptr;
};

// The command line for the program's QApplication. The program is an X11 program: its window
// search, its preview embedding and its window titles speak to the X server. So Qt's X11
// platform (xcb) is asked for, also in a Wayland session where Qt would choose Wayland, and
// also when QT_QPA_PLATFORM names another platform, as Wayland users set it for all their Qt
// programs, as long as an X display opens (XWayland's in such a session). Only a platform
// on the command line (-platform) is the user's choice for this program and is kept; so is
// an xcb setting of the variable, with its options. The choice goes on the command line,
// which Qt takes out again, rather than into the environment, which every program we start
// would inherit.
class ApplicationArguments {
public:
    // `x11DisplayOpens` is asked with the display's name only when the choice depends on it.
    ApplicationArguments(int argc, char** argv, const std::function<bool(const QByteArray&)>& x11DisplayOpens);
    ApplicationArguments(const ApplicationArguments&) = delete;
    ApplicationArguments& operator=(const ApplicationArguments&) = delete;

    // For QApplication, which keeps both and takes its own options out of them.
    int& count() { return count_; }
    char** values() { return values_.data(); }

    // Whether Qt will run on X11, and on which display: -display's value, else $DISPLAY.
    bool onX11() const { return onX11_; }
    const QByteArray& x11DisplayName() const { return displayName_; }

private:
    std::vector<char*> values_;
    int count_ = 0;
    bool onX11_ = false;
    QByteArray displayName_;
};

// Qt's X11 backing store hands its pixels to the server in shared memory (MIT-SHM) and, before
// any paint over pixels it has just handed over, waits for the server to say it is done with
// them. The board repaints the floating cursor's last place at every tick, so every tick waited
// for a round trip and woke Qt's X reader thread; plain image requests cost less for the small
// areas a tick paints. Qt reads QT_XCB_NO_MITSHM only while it connects, so the setting is made
// for the application's construction and taken out again at once: the programs we start get
// the user's environment unchanged. A value the user set stays as it is.
class PlainImageUploads {
public:
    PlainImageUploads();
    ~PlainImageUploads() { restoreEnvironment(); }
    PlainImageUploads(const PlainImageUploads&) = delete;
    PlainImageUploads& operator=(const PlainImageUploads&) = delete;

    void restoreEnvironment();

private:
    bool setHere_ = false;
};

} // namespace wm
