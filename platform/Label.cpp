#include "platform/Label.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace wm {

Label::Label(QWidget* parent, const QString& objectName, Align align) : QLabel(parent)
{
    setObjectName(objectName);
    setWordWrap(true);
    setAlignment(Qt::AlignTop | (align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    setTextFormat(Qt::PlainText);
}

void Label::mousePressEvent(QMouseEvent* e)
{
    // Accepting the press makes this control receive the release that completes the click.
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click)
        emit clicked();
}

void Label::paintEvent(QPaintEvent* e)
{
    const QPixmap shown = pixmap();
    const qreal ratio = devicePixelRatioF();
    // QLabel draws a picture of another pixel ratio pixel-doubled, and a disabled one greyed.
    if (shown.isNull() || qFuzzyCompare(shown.devicePixelRatio(), ratio) || !isEnabled()) {
        QLabel::paintEvent(e);
        return;
    }
    if (picture_.original().cacheKey() != shown.cacheKey())
        picture_ = DevicePicture(shown);
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    style()->drawItemPixmap(&painter, contentsRect(), static_cast<int>(alignment()), picture_.forRatio(ratio));
}

} // namespace wm
