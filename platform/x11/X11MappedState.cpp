/*
 * Merges named states into a not-yet-shown window's _NET_WM_STATE by reading the current atom
 * list, appending the missing atoms and writing the whole list back.
 */
#include "platform/x11/X11MappedState.h"

#include "platform/x11/X11Property.h"

#include <QWidget>

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace wm {

void addX11StatesBeforeMapping(QWidget* window, const std::vector<const char*>& states)
{
    const Window id = x11WindowOf(window);
    if (!id || window->isVisible())
        return;
    Display* display = qtX11Display();
    const Atom property = XInternAtom(display, "_NET_WM_STATE", False);
    std::vector<long> atoms;
    // A missing property, or one of another type, leaves the list empty, so only the new states
    // are written.
    if (const std::optional<X11PropertyValue> held = readX11Property(display, id, property, XA_ATOM))
        atoms = held->longs();
    for (const char* state : states) {
        const long atom = static_cast<long>(XInternAtom(display, state, False));
        // Atoms already present, whether Qt's or named twice here, are not added again.
        if (std::find(atoms.begin(), atoms.end(), atom) == atoms.end())
            atoms.push_back(atom);
    }
    // Format 32 data goes to Xlib as an array of longs, and PropModeReplace overwrites the old
    // list with the merged one.
    XChangeProperty(display, id, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(atoms.data()), static_cast<int>(atoms.size()));
}

} // namespace wm
