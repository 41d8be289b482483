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

// The window of ours the user is in: the one shown in front or activated last, while it
// shows. A window that one of ours shows over itself (a message box, the star of a fight)
// belongs to it, which belongs to the owner in turn: window managers keep it in front of
// both, also of a full-screen owner, and give the keyboard back to the window under it when
// it goes, not to the owner.
void noteWindowInFront(QWidget* window);
// Gives a top-level window of ours, not yet shown, to the window of ours in front, or to the
// owner when none shows or the window manager shows over a full-screen window only its own
// (WindowManagerRules) and the window in front does not cover the screen: a box shown over the
// star belongs to the star, the full-screen window of that moment.
void giveToWindowInFront(QWidget* window);
// The window in front when it shows and belongs, through one window or more, to `owner`.
QWidget* windowInFrontOwnedBy(QWidget* owner);
// A window of ours is about to hide. When it is the window in front, the first window of ours
// it belongs to that shows is in front from now, and returned; nothing otherwise.
QWidget* windowInFrontOnceHidden(QWidget* hiding);

} // namespace wm
