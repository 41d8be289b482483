#pragma once

#include <QMargins>
#include <QPoint>

class QEvent;
class QWidget;

namespace wm {

// The frame a window manager draws around a top-level window of the program.
enum class WindowFrame {
    None,        // no border, no title bar
    FixedSingle, // title bar with a close box only, not resizable
    FixedDialog, // a dialog frame: title bar with a close box, not resizable
};

// Everything about how one top-level window of the program meets the window manager, in one
// place: its frame and task-bar hints, where it shows (by coordinates, centred with the
// manager's frame, or covering the screen), and showing it in front, also out of the
// minimised state. Window managers differ in each of these; their quirks are handled here.
// The window's owner forwards its events (windowEvent) and its hiding (windowHidden).
class DesktopWindow {
public:
    explicit DesktopWindow(QWidget* window);

    void setFrame(WindowFrame frame);
    void hideFromTaskbar();

    // Where the window shows. By coordinates: the client area's top-left corner on the
    // screen, in pixels. Centred: the window with the window manager's frame. Covering the
    // screen: full screen. A window shown again comes back where it was when it was hidden,
    // and full screen again: window managers move hidden windows (metacity by its title
    // bar) and drop the full-screen state of hidden windows.
    void placeAt(QPoint clientTopLeft);
    void centreOnScreen();
    void coverScreen();

    // Makes this window (the board) the owner of the windows shown after it (WindowOwner.h).
    void ownTheOtherWindows();

    // Shows the window in its place, in front, and makes it the active window: also one
    // that the user has minimised.
    void showInFront();

    void windowEvent(QEvent* e);
    void windowHidden();

private:
    enum class Placement { Free, Coordinates, Centred, FullScreen };

    void takePlace();
    void centreWithFrame(const QMargins& frame);

    QWidget* window_;
    WindowFrame frame_ = WindowFrame::FixedSingle;
    Placement placement_ = Placement::Free;
    QPoint place_;
    bool outOfTaskbar_ = false;
    // Centred: the next showing is the load's first; then, shown but not yet seen in the
    // window manager's frame.
    bool centreAtShowing_ = false;
    bool awaitingFrame_ = false;
};

} // namespace wm
