#include "platform/x11/DesktopWindow.h"

#include "platform/x11/WindowOwner.h"
#include "platform/x11/X11Property.h"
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
        // from other windows whenever they show: for Qt the window is a dialog, for the window
        // manager a normal window (showInFront), which it places where the program puts it
        // rather than over its owner's middle.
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
}

void DesktopWindow::ownTheOtherWindows()
{
    ownTheWindowsShownFromNowOn(window_);
}

void DesktopWindow::showInFront()
{
    giveToOwner(window_);
    if (frame_ == WindowFrame::FixedSingle && x11WindowOf(window_))
        writeX11Atoms(qtX11Display(), x11WindowOf(window_), "_NET_WM_WINDOW_TYPE", {"_NET_WM_WINDOW_TYPE_UTILITY"});
    placement_.beforeShowing();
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
    placement_.windowEvent(e);
}

void DesktopWindow::windowHidden()
{
    placement_.windowHidden();
}

} // namespace wm
