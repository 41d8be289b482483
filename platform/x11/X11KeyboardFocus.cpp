#include "platform/x11/X11KeyboardFocus.h"

#include "platform/x11/WindowManagerRules.h"
#include "platform/x11/WindowOwner.h"
#include "platform/x11/X11WindowManager.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace wm {
namespace {

// Watches one window until it is exposed, gives it the focus (or asks the window manager to
// activate it), and goes.
class FocusAtExposure : public QObject {
public:
    FocusAtExposure(QWidget* window, bool byTheManager)
        : QObject(window->windowHandle()), window_(window), byTheManager_(byTheManager)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::Expose && window_ && window_->windowHandle()->isExposed()) {
            if (byTheManager_)
                window_->activateWindow();
            else
                x11FocusWindow(window_);
            deleteLater();
        }
        return QObject::eventFilter(watched, e);
    }

private:
    QPointer<QWidget> window_;
    bool byTheManager_;
};

// Gives the window of ours in front the keyboard focus, as the window manager lets the
// program give it.
void focusWindowInFront(QWidget* front)
{
    const WindowManagerRules manager = windowManagerRules();
    if (manager.leavesFocusToTheProgram)
        x11FocusWindow(front);
    else if (!manager.focusesWhatItMaps && front->windowHandle())
        // Not QWidget::activateWindow(): to Qt a window counts as active already while a
        // window transient for it has the focus.
        front->windowHandle()->requestActivate();
}

void watchUntilShown(QWidget* window, bool byTheManager)
{
    if (!window->windowHandle())
        return;
    QWindow* handle = window->windowHandle();
    for (FocusAtExposure* earlier : handle->findChildren<FocusAtExposure*>(Qt::FindDirectChildrenOnly))
        delete earlier;
    handle->installEventFilter(new FocusAtExposure(window, byTheManager));
}

} // namespace

void focusOnceShown(QWidget* window)
{
    watchUntilShown(window, false);
}

void activateOnceShown(QWidget* window)
{
    watchUntilShown(window, true);
}

void windowActivated(QWidget* window)
{
    if (QWidget* front = windowInFrontOwnedBy(window)) {
        focusWindowInFront(front);
        return;
    }
    noteWindowInFront(window);
}

void keyboardBackToOwner(QWidget* hiding)
{
    if (QWidget* back = windowInFrontOnceHidden(hiding))
        focusWindowInFront(back);
}

} // namespace wm
