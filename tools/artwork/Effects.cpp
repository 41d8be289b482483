#include "tools/artwork/Effects.h"

#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <array>

namespace wm::artwork {
namespace {

// One box pass along rows (horizontal) or columns, on all four premultiplied channels.
void boxPass(QImage& image, int radius, bool horizontal)
{
    const int width = image.width();
    const int height = image.height();
    const int lines = horizontal ? height : width;
    const int length = horizontal ? width : height;
    std::vector<std::array<int, 4>> line(static_cast<std::size_t>(length));
    const int window = 2 * radius + 1;
    for (int l = 0; l < lines; ++l) {
        auto pixelAt = [&](int i) -> QRgb& {
            const int x = horizontal ? i : l;
            const int y = horizontal ? l : i;
            return reinterpret_cast<QRgb*>(image.scanLine(y))[x];
        };
        for (int i = 0; i < length; ++i) {
            const QRgb p = pixelAt(i);
            line[static_cast<std::size_t>(i)] = {qAlpha(p), qRed(p), qGreen(p), qBlue(p)};
        }
        std::array<int, 4> sum{0, 0, 0, 0};
        auto sample = [&](int i) -> const std::array<int, 4>& {
            static const std::array<int, 4> none{0, 0, 0, 0};
            return (i < 0 || i >= length) ? none : line[static_cast<std::size_t>(i)];
        };
        for (int i = -radius; i <= radius; ++i) {
            for (int c = 0; c < 4; ++c)
                sum[static_cast<std::size_t>(c)] += sample(i)[static_cast<std::size_t>(c)];
        }
        for (int i = 0; i < length; ++i) {
            pixelAt(i) = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            for (int c = 0; c < 4; ++c) {
                const auto k = static_cast<std::size_t>(c);
                sum[k] += sample(i + radius + 1)[k] - sample(i - radius)[k];
            }
        }
    }
}

} // namespace

QImage blurred(QImage layer, int radius)
{
    layer = layer.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int passRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(layer, passRadius, true);
        boxPass(layer, passRadius, false);
    }
    return layer;
}

void paintBlurred(QPainter& target, int radius, double opacity,
                  const std::function<void(QPainter&)>& draw)
{
    QImage layer(target.device()->width(), target.device()->height(),
                 QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    target.save();
    target.resetTransform();
    target.setOpacity(opacity);
    target.drawImage(0, 0, blurred(layer, radius));
    target.restore();
}

QColor shade(QRgb colour, int delta)
{
    auto channel = [delta](int value) { return std::clamp(value + delta, 0, 255); };
    return QColor(channel(qRed(colour)), channel(qGreen(colour)), channel(qBlue(colour)));
}

void paintInkedShapes(QPainter& target, const std::vector<InkedShape>& shapes)
{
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
    painter.setPen(QPen(Qt::black, shape.thickening, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::black);
    painter.drawPath(shape.path);
    return mask;
}

} // namespace wm::artwork
