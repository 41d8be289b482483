#pragma once

#include <QImage>
#include <algorithm>
#include <cstdlib>

namespace wm::test {

// Qt's rasteriser picks SSE, AVX2 or AVX-512 code for gradients, antialiased edges and
// blending by the processor it runs on, and those round a channel differently by a step or
// two; a picture that really changed differs by far more.
inline constexpr int rasterTolerance = 4;

// The largest difference of one channel between two images of the same size.
inline int largestChannelDifference(const QImage& a, const QImage& b)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    }
    return largest;
}

} // namespace wm::test
