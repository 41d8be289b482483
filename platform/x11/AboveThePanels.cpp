/*
 * Puts the board, before its first map, in the window manager's upper layer, under one manager's
 * rules only.
 */
#include "platform/x11/AboveThePanels.h"

#include "platform/x11/WindowManagerRules.h"
#include "platform/x11/X11MappedState.h"

#include <QWidget>

namespace wm {

void keepAboveThePanels(QWidget* board)
{
    if (!board->isVisible() && windowManagerRules().raisesPanelsOverAnInactiveFullScreenWindow)
        addX11StatesBeforeMapping(board, {"_NET_WM_STATE_ABOVE"});
}

} // namespace wm
