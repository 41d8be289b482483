#pragma once

class QWidget;

namespace wm {

// Under a window manager that keeps its panels over a full-screen window whenever the focus
// is elsewhere, also in a window transient for it (jwm), a window of ours not yet shown is
// mapped in the manager's upper layer (_NET_WM_STATE_ABOVE), which the panels do not cover:
// the board, and each window it owns, so that they keep their order among themselves. Does
// nothing under other managers.
void keepAboveThePanels(QWidget* window);

} // namespace wm
