#include "platform/forms/Form.h"

#include "platform/forms/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace wm {
namespace {

// The window of the program that was activated last. Activation from another program
// back to the same window is not a new activation of it.
FormBase* lastActive = nullptr;

} // namespace

FormBase::FormBase() : QWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFrame(Frame::FixedSingle);
}

void FormBase::setClientTwips(int width, int height)
{
    setFixedSize(twipsToPixels(width), twipsToPixels(height));
}

void FormBase::placeAtTwips(int left, int top)
{
    desktop_.placeAt(QPoint(twipsToPixels(left), twipsToPixels(top)));
}

void FormBase::setBackColor(const QColor& color)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    // The form paints its background itself (paintEvent), leaving out what its picture covers.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormBase::setPicture(const QPixmap& picture)
{
    picture_ = DevicePicture(picture);
    update();
}

void FormBase::setProgramIcon()
{
    setWindowIcon(QApplication::windowIcon());
}

void FormBase::showModeless()
{
    desktop_.showInFront();
    noteActivated();
}

void FormBase::noteActivated()
{
    if (lastActive == this || !isVisible())
        return;
    lastActive = this;
    Form_Activate();
}

bool FormBase::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        noteActivated();
    desktop_.windowEvent(e);
    return QWidget::event(e);
}

void FormBase::setVisible(bool visible)
{
    if (!visible && isVisible()) {
        focusAtHiding_ = focusWidget();
        desktop_.windowHiding();
    } else if (visible && !isVisible() && focusAtHiding_ && focusAtHiding_->isEnabled()) {
        // The toolkit moves the focus on among the controls of a hidden window that the
        // window manager activates (as it may, while the window was about to hide).
        focusAtHiding_->setFocus();
    }
    QWidget::setVisible(visible);
}

void FormBase::hideEvent(QHideEvent* e)
{
    if (lastActive == this)
        lastActive = nullptr;
    desktop_.windowHidden();
    QWidget::hideEvent(e);
}

void FormBase::paintEvent(QPaintEvent* e)
{
    QWidget::paintEvent(e);
    QPainter painter(this);
    const QRect pictureRect(QPoint(0, 0), picture_.original().size());
    if (testAttribute(Qt::WA_OpaquePaintEvent)) {
        QRegion background = e->region();
        if (!picture_.original().hasAlphaChannel())
            background -= pictureRect;
        for (const QRect& rect : background)
            painter.fillRect(rect, palette().window());
    }
    // At a whole-number scale factor the pieces meet pixel for pixel; at 125 % or 150 % they
    // are resampled, smoothly too.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QPixmap& picture = picture_.forRatio(devicePixelRatioF());
    const qreal ratio = picture.devicePixelRatio();
    // Only the parts to repaint: the board repaints small pieces many times a second, and a
    // whole-picture draw clipped to them costs the whole picture.
    for (const QRect& rect : e->region()) {
        const QRectF covered = rect & pictureRect;
        if (!covered.isEmpty())
            painter.drawPixmap(covered, picture,
                               QRectF(covered.topLeft() * ratio, covered.size() * ratio));
    }
}

void FormBase::unloadSelf()
{
    forgetInstance();
    if (lastActive == this)
        lastActive = nullptr;
    for (QTimer* timer : findChildren<QTimer*>())
        timer->stop();
    hide();
    deleteLater();
}

} // namespace wm
