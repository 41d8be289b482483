/*
 * Maps the name the running window manager reports to its quirk flags; an unlisted or empty name
 * leaves every flag at its default false.
 */
#include "platform/x11/WindowManagerRules.h"

#include "platform/x11/X11WindowManager.h"

#include <QByteArray>

namespace wm {

WindowManagerRules windowManagerRules()
{
    const QByteArray manager = x11WindowManagerName();
    WindowManagerRules rules;
    // Names must match exactly, case included: i3 sets three flags, each other listed name one.
    if (manager == "i3") {
        rules.focusesWhatItMaps = true;
        rules.framesAtTheClientsPlace = true;
        rules.showsOverAFullScreenWindowOnlyItsOwn = true;
    } else if (manager == "wlroots wm") {
        rules.leavesFocusToTheProgram = true;
    } else if (manager == "Openbox") {
        rules.minimisesAllButToolbars = true;
    } else if (manager == "JWM") {
        rules.raisesPanelsOverAnInactiveFullScreenWindow = true;
    } else if (manager == "bspwm") {
        rules.keepsFullScreenAboveItsWindows = true;
    }
    return rules;
}

} // namespace wm
