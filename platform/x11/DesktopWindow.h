#pragma once

#include "platform/x11/WindowPlacement.h"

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
// The window's owner forwards its events (windowEvent), and its hiding: before it hides
// (windowHiding) and once hidden (windowHidden).
class DesktopWindow {
public:
    explicit DesktopWindow(QWidget* window);

    void setFrame(WindowFrame frame);
    void hideFromTaskbar();

    // Where the window shows (WindowPlacement): by coordinates, the client area's top-left
    // corner from the screen's, in pixels; centred; covering the screen.
    void placeAt(QPoint clientTopLeft) { placement_.placeAt(clientTopLeft); }
    void centreOnScreen() { placement_.centreOnScreen(); }
    void coverScreen() { placement_.coverScreen(); }

    // Makes this window (the board) the owner of the windows shown after it (WindowOwner.h).
    void ownTheOtherWindows();
    // Makes this window belong to the window of ours in front when it shows, rather than to
    // the owner (WindowOwner.h): the window that shows it.
    void belongToTheWindowShowingIt() { belongsToTheWindowShowingIt_ = true; }

    // Shows the window in its place, in front, and makes it the active window: also one
    // that the user has minimised.
    void showInFront();

    void windowEvent(QEvent* e);
    void windowHiding();
    void windowHidden();

private:
    QWidget* window_;
    WindowFrame frame_ = WindowFrame::FixedSingle;
    bool outOfTaskbar_ = false;
    bool belongsToTheWindowShowingIt_ = false;
    WindowPlacement placement_;
};

} // namespace wm
