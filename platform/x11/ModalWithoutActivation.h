#pragma once

class QDialog;

namespace wm {

// Runs a dialog modal to the whole program, as QDialog::exec() does, and returns its result,
// without asking the window manager for its activation. Qt asks for the activation of a modal
// window as it maps (QXcbWindow::show, sent at the map), and again whenever a window that it
// blocks gains or loses the keyboard (QXcbWindow::relayFocusToModalWindow), as when the
// manager gives the keyboard to the dialog; a manager that takes its full-screen window out
// of full screen for any such request (i3, WindowManagerRules) must get none, so here Qt does
// not know the dialog modal. Instead, while it shows, the program's other windows take no
// input: their mouse, keyboard, activation and close events are dropped, as Qt drops those of
// the windows it blocks. Windows that the dialog opens (a context menu) take theirs. Nested,
// the dialog shown last alone takes input.
int execWithoutActivation(QDialog& dialog);

} // namespace wm
