#include "tools/artwork/CursorPicture.h"

#include <QPolygonF>

#include <vector>

namespace wm::artwork {
namespace {

// The arrow on a 32-pixel grid, tip first, running down the left edge, out along the tail
// and back up the slanted edge to the tip.
const QPolygonF arrowOutline{{
    {0.0, 0.0}, {0.0, 23.5}, {5.6, 18.2}, {10.0, 27.6}, {14.2, 25.8},
    {10.0, 16.8}, {17.2, 16.8}, {0.0, 0.0},
}};

// Whether the centre of pixel (x, y) lies inside the arrow scaled by `scale`.
bool inArrow(int x, int y, double scale)
{
    if (x == 0 && y == 0)
        return true; // the tip itself, so the cursor points with its very first pixel
    const QPointF centre((x + 0.5) / scale, (y + 0.5) / scale);
    return arrowOutline.containsPoint(centre, Qt::OddEvenFill);
}

} // namespace

QImage paintFloatingCursor(int size)
{
    const double scale = size / 32.0;
    std::vector<bool> arrow(static_cast<std::size_t>(size * size));
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size && y < size &&
               arrow[static_cast<std::size_t>(y * size + x)];
    };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            arrow[static_cast<std::size_t>(y * size + x)] = inArrow(x, y, scale);
    }

    const int shadowOffset = size >= 32 ? 2 : 1;
    const QRgb outline = qRgb(10, 20, 72);
    const QRgb shadow = qRgba(40, 40, 48, 150);
    QImage cursor(size, size, QImage::Format_ARGB32);
    cursor.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<QRgb*>(cursor.scanLine(y));
        for (int x = 0; x < size; ++x) {
            if (inside(x, y)) {
                const bool edge = x == 0 || y == 0 || !inside(x - 1, y) || !inside(x + 1, y) ||
                                  !inside(x, y - 1) || !inside(x, y + 1);
                // A deep blue, lighter at the head: clear of every ink of the board.
                const double t = static_cast<double>(y) / size;
                line[x] = edge ? outline
                               : qRgb(static_cast<int>(48 - 28 * t), static_cast<int>(108 - 58 * t),
                                      static_cast<int>(250 - 60 * t));
            } else if (inside(x - shadowOffset, y - shadowOffset)) {
                line[x] = shadow;
            }
        }
    }
    return cursor;
}

} // namespace wm::artwork
