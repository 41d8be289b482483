#include "platform/x11/X11FrameExtents.h"

#include "platform/seam/Seam.h"
#include "platform/x11/X11DevicePixels.h"
#include "platform/x11/X11Property.h"

#include <QWidget>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace wm {
namespace {

// A window manager answers within a few milliseconds; one that offers the request but does
// not answer (fluxbox) costs one window's first showing a tenth of a second, and is not asked
// again in this run.
constexpr int answerPollMilliseconds = 2;
constexpr int answerPolls = 50;
bool managerLeftUnanswered = false;

// Whether the running window manager says it offers the feature (_NET_SUPPORTED on the root
// window; without a window manager, nothing is offered).
bool managerOffers(Display* display, Atom feature)
{
    const Window root = DefaultRootWindow(display);
    const std::optional<X11PropertyValue> offered =
        readX11Property(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM);
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    return offered && readX11Longs(display, root, check, XA_WINDOW, 1) && offered->holds(static_cast<long>(feature));
}

} // namespace

std::optional<QMarginsF> x11FrameExtents(QWidget* window)
{
    const Window id = x11WindowOf(window);
    if (!id)
        return std::nullopt;
    Display* display = qtX11Display();
    const std::optional<std::vector<long>> borders =
        readX11Longs(display, id, XInternAtom(display, "_NET_FRAME_EXTENTS", False), XA_CARDINAL, 4);
    if (!borders)
        return std::nullopt;
    // Left, right, top, bottom, in device pixels.
    const std::vector<long>& b = *borders;
    const QMargins frame(static_cast<int>(b[0]), static_cast<int>(b[2]), static_cast<int>(b[1]), static_cast<int>(b[3]));
    return toLogicalPixels(window, frame);
}

std::optional<QMarginsF> x11AskFrameExtents(QWidget* window)
{
    Display* display = qtX11Display();
    if (!display)
        return std::nullopt;
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (managerLeftUnanswered || !managerOffers(display, request))
        return std::nullopt;
    sendX11Request(display, static_cast<Window>(window->winId()), "_NET_REQUEST_FRAME_EXTENTS", {});
    for (int poll = 0;; ++poll) {
        if (const std::optional<QMarginsF> frame = x11FrameExtents(window))
            return frame;
        if (poll == answerPolls) {
            managerLeftUnanswered = true;
            return std::nullopt;
        }
        seam().windowManagerPause(answerPollMilliseconds);
    }
}

} // namespace wm
