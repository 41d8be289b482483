/*
 * Provides soft shadows and glows by box-blurring painted layers, plus colour shading and the
 * lettering painter the board picture uses. paintBlurred draws a callback into a transparent
 * layer, crops that layer to the painted area and its blur margin, blurs it with `blurred`, and
 * composites it back. `blurred` runs three horizontal and vertical box passes of `boxPass` over
 * premultiplied pixels. paintInkedShapes paints its layers in this order: a blurred shadow, a
 * blurred glow, a dark outline, then a gradient fill. inkCoverage rasterises the same
 * stroke-plus-fill that makes up that fill, so placement checks measure the ink that is actually
 * painted.
 */
#include "tools/artwork/Effects.h"

#include "platform/forms/OpaqueBounds.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace wm::artwork {
namespace {

// One box pass over premultiplied pixels, along rows (step 1) or columns (step = width),
// with a running sum per channel.
void boxPass(std::vector<QRgb>& pixels, int width, int height, int radius, bool alongRows)
{
    const int lines = alongRows ? height : width;
    const int length = alongRows ? width : height;
    const std::ptrdiff_t step = alongRows ? 1 : width;
    const int window = 2 * radius + 1;
    // Each line is copied out first, because results are written back into `pixels` while the
    // running sums still read the untouched values.
    std::vector<QRgb> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        QRgb* first = pixels.data() + (alongRows ? static_cast<std::ptrdiff_t>(l) * width : l);
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = first[i * step];
        int a = 0, r = 0, g = 0, b = 0;
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= length)
                return;
            const QRgb p = line[static_cast<std::size_t>(i)];
            a += sign * qAlpha(p);
            r += sign * qRed(p);
            g += sign * qGreen(p);
            b += sign * qBlue(p);
        };
        // The window starts centred on index -radius..radius; indices outside the line add
        // nothing, so they count as transparent black.
        for (int i = -radius; i <= radius; ++i)
            add(i, 1);
        for (int i = 0; i < length; ++i) {
            // Edges are still divided by the full window, so blurs fade towards transparent at the
            // layer's border.
            first[i * step] = qRgba(r / window, g / window, b / window, a / window);
            add(i + radius + 1, 1);
            add(i - radius, -1);
        }
    }
}

} // namespace

QImage blurred(QImage layer, int radius)
{
    layer = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int width = layer.width();
    const int height = layer.height();
    std::vector<QRgb> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
        std::copy_n(reinterpret_cast<const QRgb*>(layer.constScanLine(y)), width,
                    pixels.begin() + static_cast<std::ptrdiff_t>(y) * width);
    }
    // Three box passes approximate a Gaussian. For example, radius 14 gives a pass radius of 7 and
    // a total reach of 21 pixels, which stays inside the 2 * radius crop margin of paintBlurred.
    // The minimum of 1 keeps a radius of 1 from doing no blurring at all.
    const int passRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(pixels, width, height, passRadius, true);
        boxPass(pixels, width, height, passRadius, false);
    }
    for (int y = 0; y < height; ++y) {
        std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    reinterpret_cast<QRgb*>(layer.scanLine(y)));
    }
    return layer;
}

void paintBlurred(QPainter& target, int radius, double opacity,
                  const std::function<void(QPainter&)>& draw)
{
    // The layer has its own painter with no transform, so `draw` works in device pixels; the
    // target's transform is reset below to match.
    QImage layer(target.device()->width(), target.device()->height(),
                 QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    // Only the painted part and the blur's reach around it need blurring.
    const QRect area = opaqueBounds(layer).adjusted(-2 * radius, -2 * radius, 2 * radius, 2 * radius)
                           .intersected(layer.rect());
    // Nothing is composited when no part of the layer falls inside the area.
    if (area.isEmpty())
        return;
    target.save();
    target.resetTransform();
    target.setOpacity(opacity);
    target.drawImage(area.topLeft(), blurred(layer.copy(area), radius));
    target.restore();
}

QColor shade(QRgb colour, int delta)
{
    // Alpha is dropped, so the result is opaque. For example, shade(inkRed, -180) turns (238, 40,
    // 36) into (58, 0, 0).
    auto channel = [delta](int value) { return std::clamp(value + delta, 0, 255); };
    return QColor(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)));
}

void paintInkedShapes(QPainter& target, const std::vector<InkedShape>& shapes)
{
    // Each layer covers every shape before the next layer starts, so no shape's shadow or glow is
    // painted over another shape's fill.
    paintBlurred(target, 5, 0.9, [&](QPainter& painter) {
        for (const InkedShape& shape : shapes) {
            painter.setPen(QPen(Qt::black, shape.thickening + 3.0));
            painter.setBrush(Qt::black);
            painter.drawPath(shape.path.translated(2.0, 3.0));
        }
    });
    paintBlurred(target, 8, 0.55, [&](QPainter& painter) {
        for (const InkedShape& shape : shapes) {
            painter.setPen(QPen(QColor(shape.ink), shape.thickening + 4.0));
            painter.setBrush(QColor(shape.ink));
            painter.drawPath(shape.path);
        }
    });
    target.save();
    target.setRenderHint(QPainter::Antialiasing);
    // This outline's pen is 2.5 wider than the fill's pen below, so it shows as a dark rim about
    // 1.25 pixels wide on each side.
    for (const InkedShape& shape : shapes) {
        target.setPen(QPen(shade(shape.ink, -180), shape.thickening + 2.5, Qt::SolidLine,
                           Qt::RoundCap, Qt::RoundJoin));
        target.setBrush(Qt::NoBrush);
        target.drawPath(shape.path);
    }
    for (const InkedShape& shape : shapes) {
        const QRectF box = shape.path.boundingRect();
        QLinearGradient fill(box.topLeft(), box.bottomLeft());
        fill.setColorAt(0.0, shade(shape.ink, 16));
        fill.setColorAt(1.0, shade(shape.ink, -16));
        target.setPen(QPen(QBrush(fill), shape.thickening, Qt::SolidLine, Qt::RoundCap,
                           Qt::RoundJoin));
        target.setBrush(fill);
        target.drawPath(shape.path);
    }
    target.restore();
}

QImage inkCoverage(const InkedShape& shape, QSize size, QPointF offset)
{
    QImage mask(size, QImage::Format_Alpha8);
    mask.fill(0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(offset);
    // Uses the same pen width and fill as the final ink pass, so pixels at 255 (placeKey accepts
    // 250 and above) are solid ink.
    painter.setPen(QPen(Qt::black, shape.thickening, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::black);
    painter.drawPath(shape.path);
    return mask;
}

} // namespace wm::artwork
