#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <functional>
#include <optional>

class QEvent;
class QWidget;

namespace wm {

enum class WindowFrame;

// Where a top-level window of the program shows, always on the screen the board covers, the
// primary one (on a desktop of several monitors, the others stay free): by
// coordinates, its client area's top-left corner counted from the screen's; centred on it
// with the window manager's frame; or covering it full screen. A hidden window takes its
// place when it is shown; one already on the screen stays where it is, also where the user
// moved it. Shown again after hiding, a window comes back where it was when it was hidden,
// and full screen again: window managers move hidden windows (metacity by its title bar)
// and drop the full-screen state of hidden windows. When the user makes another monitor the
// primary one, the windows on the screen move to it: a full-screen one covers it, the others
// keep their places on it.
class WindowPlacement {
public:
    explicit WindowPlacement(QWidget* window);

    // The kind of frame the window manager puts around the window.
    void setFrame(WindowFrame frame) { frame_ = frame; }

    void placeAt(QPoint clientTopLeft);
    void centreOnScreen();
    void coverScreen();

    // Right before the window is shown.
    void beforeShowing();
    // Shows the window: `show` maps it.
    void show(const std::function<void()>& show);
    void windowEvent(QEvent* e);
    void windowHidden();

private:
    enum class Placement { Free, Coordinates, Centred, FullScreen };

    void takePlace();
    void centreWithFrame(const QMarginsF& frame);
    void centreInUnstatedFrame();
    void askForFullScreenAgain();
    void followTheBoardScreen();
    void keepPlaceInFrame();
    // Asks for the client area's top-left corner on the root window.
    void askFor(QPoint clientTopLeft);
    // Brings the window's client area, once shown, to this top-left corner on the root window.
    void settleAt(QPoint clientTopLeft);
    void correctPlace();

    QWidget* window_;
    WindowFrame frame_;
    Placement placement_ = Placement::Free;
    // By coordinates: from the top-left corner of the board's screen.
    QPoint place_;
    // Centred: the next showing is the load's first; then, shown with the frame in
    // `centredWith_` but not yet seen in the window manager's frame.
    bool centreAtShowing_ = false;
    bool awaitingFrame_ = false;
    QMarginsF centredWith_;
    // Centred while the frame is not known: the window manager centres the frame itself.
    bool centreByGravity_ = false;
    // By coordinates: shown, but not yet seen in the window manager's frame.
    bool awaitingFramedPlace_ = false;
    // Full screen: the window manager has been asked again during this showing.
    bool askedForFullScreenAgain_ = false;
    // The board's screen when the window last took its place or followed it.
    QRect shownOn_;
    // The client area's top-left corner last asked for on the root window.
    QPoint asked_;
    // Where the client area is being brought, once shown; where it was seen last meanwhile
    // (in device pixels), and how often the request has been corrected.
    std::optional<QPoint> settleAt_;
    std::optional<QPoint> lastSeenAt_;
    int corrections_ = 0;
    // How far from where it was asked the window manager put the client area last time.
    QPoint managersShift_;
    // Where the client area was once brought to its place, where Qt then took it to be, and
    // whether to look again when the manager activates the window.
    struct Settled {
        QPoint at;
        QPoint asQtSawIt;
        bool recheck;
    };
    std::optional<Settled> settled_;
};

} // namespace wm
