#include "platform/x11/WindowPlacement.h"

#include "platform/x11/DesktopWindow.h"
#include "platform/x11/X11CentreGravity.h"
#include "platform/x11/X11FrameExtents.h"
#include "platform/x11/X11HiddenMove.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <utility>

namespace wm {
namespace {

// The window manager's frame around each kind of window, as last seen: for a manager that
// does not say a window's frame before the window shows, a centred window starts from its
// kind's.
QMargins knownFrames[3];

QMargins& knownFrame(WindowFrame frame)
{
    return knownFrames[static_cast<int>(frame)];
}

// The screen the board covers, and every other window is placed on.
QRect boardScreen()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

WindowPlacement::WindowPlacement(QWidget* window) : window_(window), frame_(WindowFrame::FixedSingle) {}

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
    switch (placement_) {
    case Placement::Free:
        break;
    case Placement::Coordinates: {
        // The geometry is the client area's; move() would place the window manager's frame there.
        const QPoint clientTopLeft = boardScreen().topLeft() + place_;
        window_->setGeometry(QRect(clientTopLeft, window_->size()));
        x11MoveHiddenWindow(window_, clientTopLeft);
        break;
    }
    case Placement::Centred:
        if (centreAtShowing_) {
            centreAtShowing_ = false;
            awaitingFrame_ = true;
            const std::optional<QMargins> frame = x11AskFrameExtents(window_);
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
        break;
    }
}

void WindowPlacement::centreWithFrame(const QMargins& frame)
{
    centredWith_ = frame;
    const QRect screen = boardScreen();
    const QSize outside = window_->size().grownBy(frame);
    const QPoint frameTopLeft =
        screen.topLeft() + QPoint((screen.width() - outside.width()) / 2, (screen.height() - outside.height()) / 2);
    // The client area inside the frame: move() would place the frame only where Qt knows the
    // frame, which it does not for a window that has never shown.
    window_->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window_->size()));
}

void WindowPlacement::windowEvent(QEvent* e)
{
    // Once the window manager has framed a window shown centred (it says so before it moves
    // or activates the window), centre it with its frame, unless it was centred with that
    // frame already.
    if ((e->type() == QEvent::Move || e->type() == QEvent::WindowActivate) && awaitingFrame_) {
        if (const std::optional<QMargins> frame = x11FrameExtents(window_)) {
            awaitingFrame_ = false;
            knownFrame(frame_) = *frame;
            if (*frame != centredWith_)
                centreWithFrame(*frame);
        }
    }
}

void WindowPlacement::windowHidden()
{
    // Shown again, a window comes back where it was, also one the user has moved.
    if (placement_ == Placement::Coordinates || placement_ == Placement::Centred) {
        placement_ = Placement::Coordinates;
        place_ = window_->geometry().topLeft() - boardScreen().topLeft();
        centreAtShowing_ = false;
        awaitingFrame_ = false;
    }
}

} // namespace wm
