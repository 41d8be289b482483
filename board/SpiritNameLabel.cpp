#include "board/SpiritNameLabel.h"

#include <QPainter>
#include <QTextOption>

namespace wm {

SpiritNameLabel::SpiritNameLabel(QWidget* parent, const QString& objectName) : Label(parent, objectName)
{
    laidOut.setTextFormat(Qt::PlainText);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    laidOut.setTextOption(option);
}

QColor SpiritNameLabel::foreColor() const
{
    return colour.isValid() ? colour : palette().color(foregroundRole());
}

void SpiritNameLabel::setForeColor(const QColor& color)
{
    if (color == colour)
        return;
    colour = color;
    update();
}

void SpiritNameLabel::paintEvent(QPaintEvent*)
{
    if (text() != laidOutText || font() != laidOutFont || width() != laidOutWidth) {
        laidOutText = text();
        laidOutFont = font();
        laidOutWidth = width();
        laidOut.setText(laidOutText);
        laidOut.setTextWidth(laidOutWidth);
        laidOut.prepare(QTransform(), laidOutFont);
    }
    QPainter painter(this);
    painter.setFont(laidOutFont);
    painter.setPen(foreColor());
    painter.drawStaticText(0, 0, laidOut);
}

} // namespace wm
