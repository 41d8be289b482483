#include "platform/x11/AboveThePanels.h"

#include "platform/x11/WindowManagerRules.h"
#include "platform/x11/X11MappedState.h"

#include <QWidget>

namespace wm {

void keepAboveThePanels(QWidget* window)
{
    if (!window->isVisible() && windowManagerRules().raisesPanelsOverAnInactiveFullScreenWindow)
        addX11StatesBeforeMapping(window, {"_NET_WM_STATE_ABOVE"});
}

} // namespace wm
