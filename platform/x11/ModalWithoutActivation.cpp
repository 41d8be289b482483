#include "platform/x11/ModalWithoutActivation.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>
#include <QWindow>

namespace wm {
namespace {

// What a window blocked by a modal one does not get. A leave still comes: what the pointer
// left does not stay lit.
bool isInput(const QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::WindowActivate:
    // The window manager's close box. Qt delivers the program's own close() of a window as
    // the same event, but the program closes none of its windows while a box shows: it
    // unloads them by hiding them.
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

// The widget an event for `target` is for: the widget itself, a top-level widget for its
// window, or the widget holding an object (a shortcut, an action). None for the application.
QWidget* widgetOf(QObject* target)
{
    for (QObject* object = target; object; object = object->parent()) {
        if (object->isWidgetType())
            return static_cast<QWidget*>(object);
        if (object->isWindowType()) {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->windowHandle() == object)
                    return widget;
            }
            return nullptr;
        }
    }
    return nullptr;
}

// While it lives and the dialog shows, drops the input of every widget outside the dialog,
// unless a dialog run after it shows; ends the loop when the dialog hides.
class OtherWindowsTakeNoInput : public QObject {
public:
    OtherWindowsTakeNoInput(QDialog& dialog, QEventLoop& loop) : dialog_(dialog), loop_(loop), outer_(innermost)
    {
        innermost = this;
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~OtherWindowsTakeNoInput() override { innermost = outer_; }
    OtherWindowsTakeNoInput(const OtherWindowsTakeNoInput&) = delete;
    OtherWindowsTakeNoInput& operator=(const OtherWindowsTakeNoInput&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Hidden by the program, not minimised by the window manager, as QDialog::exec() ends.
        if (watched == &dialog_ && event->type() == QEvent::Hide && !event->spontaneous())
            loop_.exit();
        if (innermost != this || !dialog_.isVisible() || !isInput(event))
            return false;
        const QWidget* widget = widgetOf(watched);
        return widget && !isInDialog(widget);
    }

private:
    // A widget of the dialog, or of a window the dialog opened (QWidget::isAncestorOf() stops
    // at windows).
    bool isInDialog(const QWidget* widget) const
    {
        for (; widget; widget = widget->parentWidget()) {
            if (widget == &dialog_)
                return true;
        }
        return false;
    }

    static inline OtherWindowsTakeNoInput* innermost = nullptr;
    QDialog& dialog_;
    QEventLoop& loop_;
    OtherWindowsTakeNoInput* outer_;
};

} // namespace

int execWithoutActivation(QDialog& dialog)
{
    dialog.setWindowModality(Qt::NonModal);
    dialog.setResult(0);
    QEventLoop loop;
    const OtherWindowsTakeNoInput blocking(dialog, loop);
    dialog.show();
    loop.exec(QEventLoop::DialogExec);
    return dialog.result();
}

} // namespace wm
