#include "board/SpiritNameLabel.h"

#include "platform/forms/OpaqueBounds.h"

#include <QImage>
#include <QPainter>
#include <QTextOption>
#include <utility>

namespace wm {
namespace {

// The sixteen colours of the palette that the tick draws from.
constexpr qsizetype maxDrawings = 16;

// The most characters of a name that are laid out and drawn: a list line made by accident
// can give a name of millions of characters, and laying out all of them took seconds and a
// gigabyte, though the label shows no more than its first line or two. Longer names are
// drawn as their first characters; a word that overflows the label's width is centred as
// far as those go.
constexpr qsizetype longestDrawnName = 32767;

} // namespace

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
    colour = color;
}

QRect SpiritNameLabel::linesGeometry()
{
    layOut();
    return linesRect.translated(pos());
}

void SpiritNameLabel::layOut()
{
    const qreal ratio = devicePixelRatioF();
    if (text() == laidOutText && font() == laidOutFont && size() == laidOutSize && ratio == laidOutRatio)
        return;
    laidOutText = text();
    laidOutFont = font();
    laidOutSize = size();
    laidOutRatio = ratio;
    laidOut.setText(laidOutText.left(longestDrawnName));
    laidOut.setTextWidth(laidOutSize.width());
    laidOut.prepare(QTransform(), laidOutFont);
    drawings.clear();
    // Widened to whole pixels of the label, so that every drawing is cut on the same pixels.
    const QRectF covered = QRectF(opaqueBounds(drawText(Qt::white)));
    linesRect = QRectF(covered.topLeft() / ratio, covered.size() / ratio).toAlignedRect() & rect();
}

QImage SpiritNameLabel::drawText(const QColor& color) const
{
    QImage image(laidOutSize * laidOutRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(laidOutRatio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(laidOutFont);
    painter.setPen(color);
    painter.drawStaticText(0, 0, laidOut);
    return image;
}

const QPixmap& SpiritNameLabel::drawingIn(const QColor& color)
{
    const QRgb key = color.rgba();
    auto kept = drawings.constFind(key);
    if (kept == drawings.cend()) {
        if (drawings.size() >= maxDrawings)
            drawings.clear();
        const QRect cut(linesRect.topLeft() * laidOutRatio, linesRect.size() * laidOutRatio);
        QImage drawing = drawText(color).copy(cut);
        drawing.setDevicePixelRatio(laidOutRatio);
        kept = drawings.insert(key, QPixmap::fromImage(std::move(drawing)));
    }
    return *kept;
}

void SpiritNameLabel::paintLines(QPainter& painter)
{
    layOut();
    painter.drawPixmap(linesRect.topLeft() + pos(), drawingIn(foreColor()));
}

} // namespace wm
