#pragma once

#include "engine/BoardPositions.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <span>

namespace wm::artwork {

inline constexpr int boardPictureSize = 864;
inline constexpr int twipsPerPixel = 15;
// The lower third of the board is clouds only.
inline constexpr int cloudsOnlyFrom = boardPictureSize * 2 / 3;

inline QPoint toPixels(BoardPosition at) { return {at.x / twipsPerPixel, at.y / twipsPerPixel}; }
inline QRect toPixels(const QRect& twips)
{
    return {twips.x() / twipsPerPixel, twips.y() / twipsPerPixel, twips.width() / twipsPerPixel,
            twips.height() / twipsPerPixel};
}

// The spirit board: crimson and dark-blue clouds, the sun and moon, the digits, the letters,
// the answer words and the four pill buttons. Every key is painted where `keys` puts it, so
// that the floating cursor's tip, standing on a key's position, points into its ink. The
// program's picture is painted from the board position table; a test hands in a changed
// table to show that a misplaced key is caught. Throws std::runtime_error when a key cannot
// be painted so that the cursor points into it.
QImage paintBoardPicture(std::span<const BoardKey> keys);

// The star flash: the board darkened, a large glowing magenta five-pointed star over its
// upper half.
QImage paintStarPicture(const QImage& board);

} // namespace wm::artwork
