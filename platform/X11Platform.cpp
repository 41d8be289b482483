/*
 * Prepares Qt's start on X11. It builds QApplication's argument list with the xcb platform added
 * unless a platform was chosen. It opens the chosen display ahead of Qt, with retries, so a
 * failure is reported on stderr. It sets QT_XCB_NO_MITSHM until restoreEnvironment removes it
 * again. X11DisplayCheck keeps its connection until close.
 */
#include "platform/X11Platform.h"

#include <QtGlobal>
#include <chrono>
#include <cstdio>
#include <thread>

#include <xcb/xcb.h>

namespace wm {
namespace {

// Not const, as argv's entries are char*; values_ points at them after the constructor returns.
char platformOption[] = "-platform";
char x11Platform[] = "xcb";

// Qt reads its own options with one dash or two.
bool isOption(const char* argument, const char* name)
{
    const QByteArray text(argument);
    return text == name || text == QByteArray("-") + name;
}

} // namespace

ApplicationArguments::ApplicationArguments(int argc, char** argv)
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    displayName_ = qgetenv("DISPLAY");
    bool platformGiven = !platform.isEmpty();
    // i + 1 < argc skips an option given last without a value; the last value given for an option
    // wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (isOption(argv[i], "-platform")) {
            platform = argv[i + 1];
            platformGiven = true;
        } else if (isOption(argv[i], "-display")) {
            displayName_ = argv[i + 1];
        }
    }
    // The added option goes right after the program name, ahead of the user's arguments.
    values_.push_back(argv[0]);
    if (!platformGiven) {
        platform = x11Platform;
        values_.push_back(platformOption);
        values_.push_back(x11Platform);
    }
    values_.insert(values_.end(), argv + 1, argv + argc);
    count_ = static_cast<int>(values_.size());
    // count_ leaves out this null end, which ends the array as argv's does.
    values_.push_back(nullptr);
    // Matches xcb alone, or xcb followed by a colon and further text.
    onX11_ = platform == x11Platform || platform.startsWith(QByteArray(x11Platform) + ':');
}

X11DisplayCheck::X11DisplayCheck(const ApplicationArguments& arguments)
{
    if (!arguments.onX11())
        return;
    const QByteArray& name = arguments.x11DisplayName();
    // A server starting afresh after its last client left drops the connections that come
    // meanwhile, for some milliseconds: a display that fails is tried a few more times. XCB,
    // unlike Xlib, prints nothing when it fails.
    constexpr int attempts = 10;
    for (int attempt = 1; attempt <= attempts && !name.isEmpty() && !connection_; ++attempt) {
        connection_ = xcb_connect(name.constData(), nullptr);
        if (xcb_connection_has_error(connection_)) {
            xcb_disconnect(connection_);
            connection_ = nullptr;
            if (attempt < attempts)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    }
    passed_ = connection_ != nullptr;
    if (passed_)
        return;
    if (name.isEmpty())
        std::fprintf(stderr, "wraithmoor: cannot connect to an X display: DISPLAY is not set\n");
    else
        std::fprintf(stderr, "wraithmoor: cannot connect to the X display \"%s\"\n", name.constData());
}

void X11DisplayCheck::close()
{
    if (connection_)
        xcb_disconnect(connection_);
    connection_ = nullptr;
}

PlainImageUploads::PlainImageUploads()
{
    if (qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        return;
    // Set only when unset, so restoreEnvironment removes only a value this object put there.
    qputenv("QT_XCB_NO_MITSHM", "1");
    setHere_ = true;
}

void PlainImageUploads::restoreEnvironment()
{
    if (setHere_)
        qunsetenv("QT_XCB_NO_MITSHM");
    setHere_ = false;
}

} // namespace wm
