/*
 * Prepares the process before QApplication exists. ApplicationArguments builds the argument vector
 * Qt will get and decides whether xcb is forced, asking its display callback only when the choice
 * hangs on it. X11DisplayCheck holds one XCB connection until close() or destruction.
 * PlainImageUploads sets QT_XCB_NO_MITSHM in its constructor and removes it in
 * restoreEnvironment() only if it was the one that set it.
 */
#include "platform/x11/X11Platform.h"

#include <QtGlobal>
#include <cstdio>

#include <xcb/xcb.h>

namespace wm {
namespace {

// Writable arrays, because they go into the char* vector handed to QApplication; they live as long
// as the program.
char platformOption[] = "-platform";
char x11Platform[] = "xcb";

// Qt reads its own options with one dash or two.
bool isOption(const char* argument, const char* name)
{
    // Example: for the name "-platform", both "-platform" and "--platform" match.
    const QByteArray text(argument);
    return text == name || text == QByteArray("-") + name;
}

// "xcb", or "xcb:" with the platform's options.
bool isX11(const QByteArray& platform)
{
    // Example: "xcb" and "xcb:" followed by anything count as X11; "wayland" does not.
    return platform == x11Platform || platform.startsWith(QByteArray(x11Platform) + ':');
}

} // namespace

ApplicationArguments::ApplicationArguments(int argc, char** argv,
                                           const std::function<bool(const QByteArray&)>& x11DisplayOpens)
{
    const QByteArray inEnvironment = qgetenv("QT_QPA_PLATFORM");
    displayName_ = qgetenv("DISPLAY");
    QByteArray onCommandLine;
    // Stops one short of the end because each option takes the next argument as its value; a
    // trailing option with no value is ignored, and a repeated option's last value wins.
    for (int i = 1; i + 1 < argc; ++i) {
        if (isOption(argv[i], "-platform"))
            onCommandLine = argv[i + 1];
        else if (isOption(argv[i], "-display"))
            displayName_ = argv[i + 1];
    }
    QByteArray platform = onCommandLine;
    // Only an xcb value of the variable is kept here; any other value leaves platform empty so the
    // display test below decides.
    if (platform.isEmpty() && isX11(inEnvironment))
        platform = inEnvironment;
    // Worked cases: no -platform and the variable unset gives xcb without calling the callback;
    // QT_QPA_PLATFORM=wayland gives xcb when the display opens, else wayland; any -platform skips
    // the callback, because the first operand is false.
    const bool askForX11 = platform.isEmpty() && (inEnvironment.isEmpty() || x11DisplayOpens(displayName_));
    if (platform.isEmpty())
        platform = askForX11 ? QByteArray(x11Platform) : inEnvironment;

    // Program name first, then the forced "-platform xcb" pair ahead of the user's own arguments.
    values_.push_back(argv[0]);
    if (askForX11) {
        values_.push_back(platformOption);
        values_.push_back(x11Platform);
    }
    values_.insert(values_.end(), argv + 1, argv + argc);
    // The count leaves out the null pointer pushed next, which argv convention expects at
    // values[argc].
    count_ = static_cast<int>(values_.size());
    values_.push_back(nullptr);
    // Decided from the final platform, so an explicit -platform xcb or an xcb variable counts as
    // X11 too.
    onX11_ = isX11(platform);
}

bool X11DisplayCheck::open(const QByteArray& displayName)
{
    if (connection_ || displayName.isEmpty())
        return connection_ != nullptr;
    connection_ = xcb_connect(displayName.constData(), nullptr);
    // xcb_connect returns a connection object even when it fails, so the error flag is checked and
    // the object disconnected and dropped.
    if (xcb_connection_has_error(connection_)) {
        xcb_disconnect(connection_);
        connection_ = nullptr;
    }
    return connection_ != nullptr;
}

void X11DisplayCheck::reportFailure(const QByteArray& displayName)
{
    // XCB, unlike Xlib, prints nothing when it fails.
    if (displayName.isEmpty())
        std::fprintf(stderr, "wraithmoor: cannot connect to an X display: DISPLAY is not set\n");
    else
        std::fprintf(stderr, "wraithmoor: cannot connect to the X display \"%s\"\n", displayName.constData());
}

void X11DisplayCheck::close()
{
    if (connection_)
        xcb_disconnect(connection_);
    // Clearing the pointer lets a later open() connect again and makes a second close(), as the
    // destructor's, do nothing.
    connection_ = nullptr;
}

PlainImageUploads::PlainImageUploads()
{
    // A value already present, whatever it is, is left alone and setHere_ stays false, so
    // restoreEnvironment() will not remove it.
    if (qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        return;
    qputenv("QT_XCB_NO_MITSHM", "1");
    setHere_ = true;
}

void PlainImageUploads::restoreEnvironment()
{
    if (setHere_)
        qunsetenv("QT_XCB_NO_MITSHM");
    // Cleared so the destructor's call after an explicit restore changes nothing.
    setHere_ = false;
}

} // namespace wm
