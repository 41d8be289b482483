#pragma once

#include <QPixmap>

namespace wm {

// A picture made for 1x, as a window shows it on a screen of any scale factor: on a
// high-density screen (device pixel ratio above 1) Qt would pixel-double it at every paint;
// here it is scaled smoothly, once per ratio, and then drawn pixel for pixel.
class DevicePicture {
public:
    DevicePicture() = default;
    explicit DevicePicture(const QPixmap& picture) : original_(picture) {}

    const QPixmap& original() const { return original_; }
    // The picture at the same logical size for a device of this pixel ratio.
    const QPixmap& forRatio(qreal ratio);

private:
    QPixmap original_;
    QPixmap scaled_;
};

} // namespace wm
