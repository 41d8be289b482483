#pragma once

#include <QImage>
#include <QRect>

namespace wm {

// The smallest rectangle that holds every pixel of an ARGB image that is not fully
// transparent; an empty rectangle for an image with no such pixel.
QRect opaqueBounds(const QImage& image);

} // namespace wm
