#include "platform/x11/DesktopWindow.h"

#include "platform/x11/WindowManagerRules.h"
#include "platform/x11/WindowOwner.h"
#include "platform/x11/X11KeyboardFocus.h"
#include "platform/x11/X11MappedState.h"
#include "platform/x11/X11Property.h"
#include "platform/x11/X11WindowManager.h"
#include "platform/x11/X11WindowTitle.h"

#include <QEvent>
#include <QWidget>

namespace wm {

DesktopWindow::DesktopWindow(QWidget* window) : window_(window), placement_(window) {}

void DesktopWindow::setFrame(WindowFrame frame)
{
    frame_ = frame;
    placement_.setFrame(frame);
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
        [[fallthrough]];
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

void DesktopWindow::ownTheOtherWindows()
{
    ownTheWindowsShownFromNowOn(window_);
}

void DesktopWindow::showInFront()
{
    if (belongsToTheWindowShowingIt_)
        giveToWindowInFront(window_);
    else
        giveToOwner(window_);
    window_->winId();
    if (const XWindowId id = x11WindowOf(window_)) {
        if (frame_ != WindowFrame::None && windowManagerRules().minimisesAllButToolbars)
            writeX11Atoms(qtX11Display(), id, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_TOOLBAR"});
        else if (frame_ == WindowFrame::FixedSingle)
            writeX11Atoms(qtX11Display(), id, "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_UTILITY"});
        // Qt marks no window for no task bar. The state a window is mapped with is the
        // program's to set, and Qt adds its own to it.
        if (outOfTaskbar_)
            addX11StatesBeforeMapping(window_, {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    }
    // A window of fixed size on a scaled screen: Qt states size steps of the scale in whole
    // device pixels (2 at 150 %) from no base size, and managers that keep to the steps
    // (kwin_x11, metacity) make the window a device pixel smaller or larger; from its own
    // size as the base, the steps lead to that size.
    if (window_->minimumSize() == window_->maximumSize())
        window_->setBaseSize(window_->minimumSize());
    placement_.beforeShowing();
    const bool mapping = !window_->isVisible();
    if (window_->windowState() & Qt::WindowMinimized)
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    placement_.show([this] { window_->show(); });
    window_->raise();
    // Asked here, after the map: the question is a round trip to the server, and without one
    // between the map and the focus below a dialog over sway's full-screen board stayed
    // hidden (seen in its end-to-end test; why, is not known).
    const WindowManagerRules manager = windowManagerRules();
    if (manager.leavesFocusToTheProgram)
        focusOnceShown(window_);
    if (manager.keepsFullScreenAboveItsWindows && frame_ != WindowFrame::None) {
        x11RequestNetWmState(window_, true, "_NET_WM_STATE_ABOVE");
        activateOnceShown(window_);
    }
    if (!(mapping && manager.focusesWhatItMaps))
        window_->activateWindow();
    noteWindowInFront(window_);
}

void DesktopWindow::windowEvent(QEvent* e)
{
    if (e->type() == QEvent::Show && window_->windowTitle().isEmpty())
        clearWindowTitleOnScreen(window_);
    if (e->type() == QEvent::WindowActivate && window_->isVisible())
        windowActivated(window_);
    placement_.windowEvent(e);
}

void DesktopWindow::windowHiding()
{
    keyboardBackToOwner(window_);
}

void DesktopWindow::windowHidden()
{
    placement_.windowHidden();
}

} // namespace wm
