#pragma once

class QString;
class QWidget;

namespace wm {

// The board owns the windows it opens, the way window managers understand owning: each is
// transient for it (WM_TRANSIENT_FOR). Every manager then keeps them in front of the board,
// also while it covers the screen, where several keep any window that is not the full-screen
// window's own behind it; and the board keeps its place in the full-screen layer while one
// of them is active, over the desktop's panels.
//
// A window manager keeps owned windows in front of their owner, so a click on the board puts
// them out of sight by hiding them: they keep their state and place, and the click that
// shows one again brings it back where it was.

// Makes `owner` the owner of every window of ours shown from now on (the board, once).
void ownTheWindowsShownFromNowOn(QWidget* owner);
// Makes the program window titled `title` of another process on the display (the board of
// another run), when there is one, the owner of every window of ours shown from now on: a
// window of ours comes in front of it also while it covers the screen. A click on it hides
// nothing of ours.
void ownTheWindowsShownFromNowOnByWindowTitled(const QString& title);
// Gives a top-level window of ours, not yet shown, to the owner when there is one.
void giveToOwner(QWidget* window);

} // namespace wm
