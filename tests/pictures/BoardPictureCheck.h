#pragma once

#include "tools/artwork/BoardColours.h"

#include <QImage>
#include <QPainter>
#include <QPoint>

namespace wm::test {

// How many pixels of the square beside the cursor's tip show the given ink, with the
// floating cursor drawn over the board with its tip at `tip`: what a user sees.
inline int inkBesideTip(const QImage& board, const QImage& cursor, QPoint tip, QRgb ink)
{
    QImage seen = board.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&seen);
    painter.drawImage(tip, cursor);
    painter.end();
    int count = 0;
    const QRect square = artwork::tipSquare.translated(tip);
    for (int y = square.top(); y <= square.bottom(); ++y) {
        for (int x = square.left(); x <= square.right(); ++x) {
            if (artwork::isInk(seen.pixel(x, y), ink))
                ++count;
        }
    }
    return count;
}

// The least number of such pixels that counts as pointing at a key rather than at clouds.
inline constexpr int inkSeenAtKey = 8;

} // namespace wm::test
