#include "platform/x11/WindowOwner.h"

#include "platform/x11/AboveThePanels.h"
#include "platform/x11/WindowManagerRules.h"
#include "platform/x11/X11WindowSearch.h"

#include <QApplication>
#include <QEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace wm {
namespace {

QPointer<QWidget> owner;
// The window of another process that owns ours instead, as Qt knows a foreign window.
QPointer<QWindow> foreignOwner;
// The windows given to it, also unloaded ones (null).
QList<QPointer<QWidget>> owned;
// The window of ours shown in front or activated last.
QPointer<QWidget> inFront;

// Watches the owner's window for mouse presses, on any of its controls.
class OwnerClicks : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonPress)
            hideOwnedWindows();
        return QObject::eventFilter(watched, e);
    }

private:
    static void hideOwnedWindows()
    {
        for (const QPointer<QWidget>& window : std::as_const(owned)) {
            if (window && window->isVisible())
                window->hide();
        }
    }
};

// The window of ours that a window of ours belongs to, when it has one of ours.
QWidget* ownerOf(QWidget* window)
{
    const QWindow* parent = window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
    if (!parent)
        return nullptr;
    for (QWidget* candidate : QApplication::topLevelWidgets()) {
        if (candidate->windowHandle() == parent)
            return candidate;
    }
    return nullptr;
}

} // namespace

void ownTheWindowsShownFromNowOn(QWidget* newOwner)
{
    owner = newOwner;
    newOwner->winId();
    keepAboveThePanels(newOwner);
    newOwner->windowHandle()->installEventFilter(new OwnerClicks(newOwner));
}

void ownTheWindowsShownFromNowOnByWindowTitled(const QString& title)
{
    if (const std::optional<unsigned long> id = x11WindowWithTitle(title))
        foreignOwner = QWindow::fromWinId(static_cast<WId>(*id));
}

void giveToOwner(QWidget* window)
{
    if ((!owner && !foreignOwner) || window == owner || window->parentWidget())
        return;
    QWindow* ownerWindow = foreignOwner;
    if (owner) {
        owned.removeAll(nullptr);
        if (!owned.contains(window))
            owned.append(window);
        ownerWindow = owner->windowHandle();
    }
    // Qt states the transient parent (WM_TRANSIENT_FOR) of dialogs and tool windows only.
    window->winId();
    window->windowHandle()->setTransientParent(ownerWindow);
}

void noteWindowInFront(QWidget* window)
{
    inFront = window;
}

void giveToWindowInFront(QWidget* window)
{
    // There the window in front holds the window only while it covers the screen (the star).
    const bool onlyAFullScreenWindowsOwn = windowManagerRules().showsOverAFullScreenWindowOnlyItsOwn;
    if (!inFront || inFront == window || !inFront->isVisible() || window->parentWidget()
        || (onlyAFullScreenWindowsOwn && !(inFront->windowState() & Qt::WindowFullScreen))) {
        giveToOwner(window);
        return;
    }
    window->winId();
    window->windowHandle()->setTransientParent(inFront->windowHandle());
}

QWidget* windowInFrontOwnedBy(QWidget* owner)
{
    if (!inFront || !inFront->isVisible())
        return nullptr;
    for (QWidget* window = ownerOf(inFront); window; window = ownerOf(window)) {
        if (window == owner)
            return inFront;
    }
    return nullptr;
}

QWidget* windowInFrontOnceHidden(QWidget* hiding)
{
    if (!inFront || inFront != hiding)
        return nullptr;
    inFront = nullptr;
    for (QWidget* window = hiding; window && !inFront;) {
        window = ownerOf(window);
        if (window && window->isVisible())
            inFront = window;
    }
    return inFront;
}

} // namespace wm
