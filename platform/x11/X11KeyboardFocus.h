#pragma once

class QWidget;

namespace wm {

// Gives a top-level window of ours the keyboard focus itself, on the X server, as soon as
// the window shows (is exposed), once; for a window manager that gives it none and takes
// the program's activation request as a call for attention. Does nothing off X11.
void focusOnceShown(QWidget* window);

// A top-level window of ours is about to hide. When the user is in it, the user is back in
// the window of ours it belongs to (WindowOwner.h), which gets the keyboard focus first: the
// program asks the window manager for its activation, or gives it the focus itself where the
// manager leaves the focus to the program, or leaves it to a manager that gives it the focus
// itself (WindowManagerRules). Given before the window goes, the focus leaves the manager
// nothing to choose: left to them, several give it to the full-screen window rather than to
// a window of a utility kind (openbox), and wlroots' gives it to no window at all once the
// window that had it is gone.
void keyboardBackToOwner(QWidget* hiding);

// A top-level window of ours has been activated: it is the window in front from now
// (WindowOwner.h). Only when the manager gives the focus, on its own, to a window that owns the
// window in front, the focus goes on to the window in front, as above: sway, once a full-screen
// window of ours has gone, and jwm, cwm and fvwm3, once a box has gone, give it to the board.
void windowActivated(QWidget* window);
// Asks the window manager to activate a top-level window of ours as soon as the window
// shows, once; for a manager that drops a request made before it has mapped the window.
void activateOnceShown(QWidget* window);

} // namespace wm
