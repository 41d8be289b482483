#include "platform/x11/WindowPlacement.h"

#include "platform/x11/DesktopWindow.h"
#include "platform/x11/X11CentreGravity.h"
#include "platform/x11/X11DevicePixels.h"
#include "platform/x11/X11FrameAroundClient.h"
#include "platform/x11/X11FrameExtents.h"
#include "platform/x11/X11FullScreenMove.h"
#include "platform/x11/WindowManagerRules.h"
#include "platform/x11/X11HiddenMove.h"
#include "platform/x11/X11WindowManager.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <utility>

namespace wm {
namespace {

// The window manager's frame around each kind of window, as last seen: for a manager that
// does not say a window's frame before the window shows, a centred window starts from its
// kind's.
QMarginsF knownFrames[3];

QMarginsF& knownFrame(WindowFrame frame)
{
    return knownFrames[static_cast<int>(frame)];
}

// The screen the board covers, and every other window is placed on.
QRect boardScreen()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

WindowPlacement::WindowPlacement(QWidget* window) : window_(window), frame_(WindowFrame::FixedSingle)
{
    QObject::connect(qGuiApp, &QGuiApplication::primaryScreenChanged, window, [this] { followTheBoardScreen(); });
}

void WindowPlacement::placeAt(QPoint clientTopLeft)
{
    placement_ = Placement::Coordinates;
    place_ = clientTopLeft;
    takePlace();
}

void WindowPlacement::centreOnScreen()
{
    placement_ = Placement::Centred;
    centreAtShowing_ = true;
}

void WindowPlacement::coverScreen()
{
    placement_ = Placement::FullScreen;
    takePlace();
}

void WindowPlacement::beforeShowing()
{
    if (!window_->isVisible())
        takePlace();
}

void WindowPlacement::show(const std::function<void()>& show)
{
    if (std::exchange(centreByGravity_, false))
        x11ShowWithCentreGravity(window_, show);
    else
        show();
}

void WindowPlacement::takePlace()
{
    shownOn_ = boardScreen();
    switch (placement_) {
    case Placement::Free:
        break;
    case Placement::Coordinates: {
        // The geometry is the client area's; move() would place the window manager's frame there.
        // Asked where the manager put the client area last time it was asked for this place.
        const QPoint clientTopLeft = boardScreen().topLeft() + place_;
        askFor(clientTopLeft - managersShift_);
        x11MoveHiddenWindow(window_, asked_);
        awaitingFramedPlace_ = true;
        settleAt(clientTopLeft);
        break;
    }
    case Placement::Centred:
        if (centreAtShowing_) {
            centreAtShowing_ = false;
            awaitingFrame_ = true;
            const std::optional<QMarginsF> frame = x11AskFrameExtents(window_);
            if (frame)
                knownFrame(frame_) = *frame;
            centreByGravity_ = !frame && knownFrame(frame_).isNull();
            centreWithFrame(frame.value_or(knownFrame(frame_)));
        }
        break;
    case Placement::FullScreen:
        // Without a window manager the full-screen state alone does not resize the window.
        window_->setGeometry(boardScreen());
        window_->setWindowState(window_->windowState() | Qt::WindowFullScreen);
        askedForFullScreenAgain_ = false;
        break;
    }
}

void WindowPlacement::centreWithFrame(const QMarginsF& frame)
{
    centredWith_ = frame;
    const QRectF screen = boardScreen();
    const QSizeF outside = QSizeF(window_->size()).grownBy(frame);
    const QPointF frameTopLeft =
        screen.topLeft() + QPointF((screen.width() - outside.width()) / 2, (screen.height() - outside.height()) / 2);
    // The client area inside the frame: move() would place the frame only where Qt knows the
    // frame, which it does not for a window that has never shown. On a scaled screen the
    // frame holds fractions of a logical pixel; the client area goes to the nearest one.
    const QPointF clientTopLeft = frameTopLeft + QPointF(frame.left(), frame.top());
    askFor(nearestLogicalPlace(window_, clientTopLeft));
}

void WindowPlacement::askFor(QPoint clientTopLeft)
{
    asked_ = clientTopLeft;
    window_->setGeometry(QRect(clientTopLeft, window_->size()));
}

void WindowPlacement::settleAt(QPoint clientTopLeft)
{
    settleAt_ = clientTopLeft;
    settled_.reset();
    corrections_ = 0;
    // A window already shown moves to a place just asked for only once the manager has
    // handled the request: it is looked at again once it has moved.
    lastSeenAt_ = x11ShownClientTopLeft(window_);
    if (lastSeenAt_ && *lastSeenAt_ == toDevicePixels(window_, clientTopLeft)) {
        settled_ = Settled{clientTopLeft, window_->geometry().topLeft(), true};
        settleAt_.reset();
    }
}

void WindowPlacement::correctPlace()
{
    // Managers put a window they frame elsewhere than asked, each in its own way: by the
    // frame's corner (fvwm3, Window Maker), outside their X border (dwm, cwm, xmonad, bspwm),
    // by their own gravity (twm). Each shifts where it puts the client area by the same amount
    // for the same request, so the shift read back once the window shows is taken off the
    // request. Read again at each new place until it is right, a few times at most: a manager
    // that places the window itself (a tiling one) keeps it where it wants.
    constexpr int maxCorrections = 3;
    const std::optional<QPoint> shown = x11ShownClientTopLeft(window_);
    if (!shown || shown == lastSeenAt_)
        return;
    // The shift in device pixels, in whole logical pixels: on a scaled screen a place is right
    // to within a logical pixel.
    const auto logicalShift = [this](QPoint shift) {
        const QMarginsF logical = toLogicalPixels(window_, QMargins(shift.x(), shift.y(), 0, 0));
        return QPoint(static_cast<int>(std::trunc(logical.left())), static_cast<int>(std::trunc(logical.top())));
    };
    // Where the manager maps a window may differ from where it moves one (fvwm3): the shift
    // at the map is the one the next showing takes off.
    if (!lastSeenAt_)
        managersShift_ = logicalShift(*shown - toDevicePixels(window_, asked_));
    lastSeenAt_ = shown;
    const QPoint off = logicalShift(*shown - toDevicePixels(window_, *settleAt_));
    if (off.isNull() || corrections_++ == maxCorrections) {
        settled_ = Settled{*settleAt_ + off, window_->geometry().topLeft(), off.isNull()};
        settleAt_.reset();
        return;
    }
    askFor(asked_ - off);
}

void WindowPlacement::windowEvent(QEvent* e)
{
    if (placement_ == Placement::FullScreen && (e->type() == QEvent::Move || e->type() == QEvent::Resize))
        askForFullScreenAgain();
    const bool moved = e->type() == QEvent::Move || e->type() == QEvent::WindowActivate;
    if (placement_ == Placement::Coordinates && e->type() == QEvent::Move && awaitingFramedPlace_)
        keepPlaceInFrame();
    // Once the window manager has framed a window shown centred (it says so before it moves
    // or activates the window), centre it with its frame, unless it was centred with that
    // frame already. metacity first states the frame it answered the request with, and the
    // one it draws only by the activation: the frame is looked at until then.
    if (moved && awaitingFrame_) {
        if (const std::optional<QMarginsF> frame = x11FrameExtents(window_)) {
            awaitingFrame_ = e->type() != QEvent::WindowActivate;
            knownFrame(frame_) = *frame;
            if (*frame != centredWith_)
                centreWithFrame(*frame);
            settleAt(asked_);
        } else if (windowManagerRules().framesAtTheClientsPlace) {
            centreInUnstatedFrame();
        } else if (const std::optional<QMarginsF> around = x11FrameAroundClient(window_)) {
            awaitingFrame_ = false;
            centreWithFrame(*around);
            settleAt(asked_);
        } else if (x11ShownClientTopLeft(window_)) {
            // Shown without frame or border: centred as it is.
            awaitingFrame_ = false;
            centreWithFrame({});
            settleAt(asked_);
        }
    }
    // A manager may still move the window once it has been seen in its place (dwm adds its
    // border): seen again when the manager activates it.
    if (e->type() == QEvent::WindowActivate && settled_ && std::exchange(settled_->recheck, false)
        && x11ShownClientTopLeft(window_) != toDevicePixels(window_, settled_->at)) {
        const QPoint target = settled_->at;
        settleAt(target);
        lastSeenAt_ = toDevicePixels(window_, target);
    }
    // The manager is done with a window it maps once the window is active: seen before, the
    // window may not have its last place yet.
    const bool activeNow =
        e->type() == QEvent::WindowActivate || (e->type() == QEvent::Move && window_->isActiveWindow());
    // On a scaled screen a place is right only to within a logical pixel, which the read-back
    // does not tell apart from a manager's shift: there the window stays where it was asked.
    if (activeNow && settleAt_ && !awaitingFrame_ && !windowManagerRules().framesAtTheClientsPlace
        && window_->devicePixelRatioF() == 1.0)
        correctPlace();
}

void WindowPlacement::centreInUnstatedFrame()
{
    // The frame is the window the manager holds the client in.
    const std::optional<QMarginsF> frame = x11FrameAroundClient(window_);
    if (!frame)
        return;
    awaitingFrame_ = false;
    centreWithFrame(*frame);
}

void WindowPlacement::askForFullScreenAgain()
{
    // awesome makes a window mapped full screen cover the screen, then places it in its work
    // area below its bar like any new window, and still says it is full screen; jwm, where a
    // panel on the monitor above reserves the primary one too (as tint2 reserves), makes it
    // cover the monitor above. Asked to leave full screen, moved back and asked to enter full
    // screen again, they cover the screen. bspwm takes no notice of the state a window is
    // mapped with and tiles it: asked once it is mapped, it makes it full screen. Once per
    // showing: a manager that keeps it elsewhere keeps it there.
    if (askedForFullScreenAgain_ || !window_->isVisible() || window_->geometry() == boardScreen())
        return;
    askedForFullScreenAgain_ = true;
    if (x11HasNetWmState(window_, "_NET_WM_STATE_FULLSCREEN"))
        x11MoveFullScreenWindow(window_, boardScreen());
    else if (windowManagerRules().keepsFullScreenAboveItsWindows)
        x11RequestNetWmState(window_, true, "_NET_WM_STATE_FULLSCREEN");
}

void WindowPlacement::followTheBoardScreen()
{
    // Another monitor has become the primary one: a window on the screen moves to it, a
    // full-screen one to cover it, the others to the same place on it. A change of the
    // primary monitor's mode needs nothing of this: managers keep a full-screen window
    // covering its monitor (askForFullScreenAgain asks those that do not).
    const QRect screen = boardScreen();
    const QRect was = std::exchange(shownOn_, screen);
    if (!window_->isVisible() || screen == was)
        return;
    switch (placement_) {
    case Placement::Free:
        break;
    case Placement::Coordinates:
        window_->setGeometry(window_->geometry().translated(screen.topLeft() - was.topLeft()));
        break;
    case Placement::Centred:
        window_->setGeometry(window_->geometry().translated(screen.center() - was.center()));
        break;
    case Placement::FullScreen:
        askedForFullScreenAgain_ = true;
        x11MoveFullScreenWindow(window_, screen);
        break;
    }
}

void WindowPlacement::keepPlaceInFrame()
{
    // The manager's border and title bar push the client area off its place. Qt may see the
    // window framed before the manager has moved it: the whole showing is watched, and the
    // place is asked for once.
    if (!windowManagerRules().framesAtTheClientsPlace) {
        awaitingFramedPlace_ = false;
        return;
    }
    const std::optional<QMarginsF> frame = x11FrameAroundClient(window_);
    if (!frame)
        return;
    const QPoint clientTopLeft = boardScreen().topLeft() + place_;
    // On a scaled screen Qt's geometry is the place in device pixels rounded to a logical one.
    const QPointF pushed =
        QPointF(window_->geometry().topLeft() - clientTopLeft) - QPointF(frame->left(), frame->top());
    if (std::abs(pushed.x()) >= 1 || std::abs(pushed.y()) >= 1)
        return;
    awaitingFramedPlace_ = false;
    window_->setGeometry(QRect(clientTopLeft, window_->size()));
}

void WindowPlacement::windowHidden()
{
    // Shown again, a window comes back where it was, also one the user has moved. A window
    // the manager unmaps for a moment while it frames it (fvwm3) is still shown.
    if (window_->isVisible())
        return;
    if (placement_ == Placement::Coordinates || placement_ == Placement::Centred) {
        placement_ = Placement::Coordinates;
        // Qt takes the geometry asked for as the window's until the manager says otherwise,
        // which a manager that maps the window where asked does not.
        // A window moved elsewhere (by the user) stays there.
        QPoint at = window_->geometry().topLeft();
        if (settleAt_ && at == asked_)
            at = *settleAt_;
        else if (!settleAt_ && settled_ && settled_->asQtSawIt == at)
            at = settled_->at;
        place_ = at - boardScreen().topLeft();
        centreAtShowing_ = false;
        awaitingFrame_ = false;
        settleAt_.reset();
        settled_.reset();
    }
}

} // namespace wm
