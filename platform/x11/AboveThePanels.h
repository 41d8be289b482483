#pragma once

class QWidget;

namespace wm {

// Under a window manager that keeps its panels over a full-screen window whenever the focus
// is elsewhere, also in a window transient for it (jwm), the board, not yet shown, is mapped
// in the manager's upper layer (_NET_WM_STATE_ABOVE), which the panels do not cover; the
// windows it owns go with it (jwm keeps a transient window in its owner's layer). Does
// nothing under other managers.
void keepAboveThePanels(QWidget* board);

} // namespace wm
