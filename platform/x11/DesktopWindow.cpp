#include "platform/x11/DesktopWindow.h"

#include "platform/x11/WindowOwner.h"
#include "platform/x11/X11FrameExtents.h"
#include "platform/x11/X11Property.h"
#include "platform/x11/X11WindowTitle.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace wm {
namespace {

// The window manager's frame around each kind of window, as last seen: a window's own frame
// is only known once it shows, so a centred window starts from its kind's.
QMargins knownFrames[3];

QMargins& knownFrame(WindowFrame frame)
{
    return knownFrames[static_cast<int>(frame)];
}

QRect screenGeometry()
{
    return QGuiApplication::primaryScreen()->geometry();
}

} // namespace

DesktopWindow::DesktopWindow(QWidget* window) : window_(window) {}

void DesktopWindow::setFrame(WindowFrame frame)
{
    frame_ = frame;
    switch (frame) {
    case WindowFrame::None:
        window_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        break;
    case WindowFrame::FixedSingle:
        // Qt states a transient parent (WM_TRANSIENT_FOR) for dialogs only, and takes it away
        // from other windows whenever they show: for Qt the window is a dialog. For the window
        // manager it is a utility window (showInFront): managers place a dialog over its
        // owner's middle rather than where the program puts it, and some (metacity) keep only
        // windows of a transient kind above their owner.
        window_->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
        break;
    case WindowFrame::FixedDialog:
        window_->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                                | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
        break;
    }
}

void DesktopWindow::hideFromTaskbar()
{
    window_->setWindowFlag(Qt::Tool, true);
    outOfTaskbar_ = true;
}

void DesktopWindow::placeAt(QPoint clientTopLeft)
{
    placement_ = Placement::Coordinates;
    place_ = clientTopLeft;
    takePlace();
}

void DesktopWindow::centreOnScreen()
{
    placement_ = Placement::Centred;
    centreAtShowing_ = true;
}

void DesktopWindow::coverScreen()
{
    placement_ = Placement::FullScreen;
    takePlace();
}

void DesktopWindow::takePlace()
{
    switch (placement_) {
    case Placement::Free:
        break;
    case Placement::Coordinates:
        // The geometry is the client area's; move() would place the window manager's frame there.
        window_->setGeometry(QRect(place_, window_->size()));
        break;
    case Placement::Centred:
        if (centreAtShowing_) {
            centreAtShowing_ = false;
            awaitingFrame_ = true;
            centreWithFrame(knownFrame(frame_));
        }
        break;
    case Placement::FullScreen:
        // Without a window manager the full-screen state alone does not resize the window.
        window_->setGeometry(screenGeometry());
        window_->setWindowState(window_->windowState() | Qt::WindowFullScreen);
        break;
    }
}

void DesktopWindow::centreWithFrame(const QMargins& frame)
{
    const QRect screen = screenGeometry();
    const QSize outside = window_->size().grownBy(frame);
    const QPoint frameTopLeft =
        screen.topLeft() + QPoint((screen.width() - outside.width()) / 2, (screen.height() - outside.height()) / 2);
    // The client area's place, as by coordinates: move() would place the frame by the frame Qt
    // knows, which for a window the manager has just framed may still be none.
    window_->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), window_->size()));
}

void DesktopWindow::ownTheOtherWindows()
{
    ownTheWindowsShownFromNowOn(window_);
}

void DesktopWindow::showInFront()
{
    giveToOwner(window_);
    window_->winId();
    if (const XWindowId id = x11WindowOf(window_)) {
        if (frame_ == WindowFrame::FixedSingle)
            writeX11Atoms(qtX11Display(), id, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_UTILITY"});
        // Qt marks no window for no task bar. The state a window is mapped with is the
        // program's to set, and Qt adds its own to it.
        if (outOfTaskbar_ && !window_->isVisible())
            writeX11Atoms(qtX11Display(), id, "_NET_WM_STATE",
                          {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    }
    takePlace();
    if (window_->windowState() & Qt::WindowMinimized)
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void DesktopWindow::windowEvent(QEvent* e)
{
    if (e->type() == QEvent::Show && window_->windowTitle().isEmpty())
        clearWindowTitleOnScreen(window_);
    // Once the window manager has framed a window shown centred (it says so before it moves
    // or activates the window), centre it with its frame.
    if ((e->type() == QEvent::Move || e->type() == QEvent::WindowActivate) && awaitingFrame_) {
        if (const std::optional<QMargins> frame = x11FrameExtents(window_)) {
            awaitingFrame_ = false;
            knownFrame(frame_) = *frame;
            centreWithFrame(*frame);
        }
    }
}

void DesktopWindow::windowHidden()
{
    // Shown again, a window comes back where it was, also one the user has moved.
    if (placement_ == Placement::Coordinates || placement_ == Placement::Centred) {
        placement_ = Placement::Coordinates;
        place_ = window_->geometry().topLeft();
        centreAtShowing_ = false;
        awaitingFrame_ = false;
    }
}

} // namespace wm
