/*
 * Scans every pixel once, widening the bounds around each one whose alpha is not zero.
 */
#include "platform/forms/OpaqueBounds.h"

#include <algorithm>

namespace wm {

QRect opaqueBounds(const QImage& image)
{
    int left = image.width();
    int right = -1;
    int top = image.height();
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        // Rows are read as QRgb, so the image must hold 32 bits per pixel.
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            // Rows go from top to bottom, so the last row with a hit is the lowest.
            bottom = y;
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace wm
