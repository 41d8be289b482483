#include "platform/x11/DesktopWindow.h"

#include "platform/x11/X11WindowTitle.h"

#include <QEvent>
#include <QWidget>

namespace wm {

DesktopWindow::DesktopWindow(QWidget* window) : window_(window), placement_(window) {}

void DesktopWindow::setFrame(WindowFrame frame)
{
    placement_.setFrame(frame);
    switch (frame) {
    case WindowFrame::None:
        window_->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        break;
    case WindowFrame::FixedSingle:
        window_->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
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

void DesktopWindow::showInFront()
{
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
