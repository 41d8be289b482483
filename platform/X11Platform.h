#pragma once

#include <QByteArray>
#include <vector>

namespace wm {

// The command line for the program's QApplication. The program is an X11 program: its window
// search, its preview embedding and its window titles speak to the X server. So Qt's X11
// platform (xcb) is asked for, also in a Wayland session where Qt would choose Wayland, unless
// the user chose a platform (QT_QPA_PLATFORM or -platform). The choice goes on the command
// line, which Qt takes out again, rather than into the environment, which every program we
// start would inherit.
class ApplicationArguments {
public:
    ApplicationArguments(int argc, char** argv);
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

// Qt aborts with a core dump when its X display cannot be opened, so this is asked first.
// False, after one line on stderr that names the display, when the program is to run on an
// X display that cannot be opened.
bool x11DisplayOpens(const ApplicationArguments& arguments);

} // namespace wm
