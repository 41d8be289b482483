/*
 * Keeps the original and one smoothly scaled copy, which is rebuilt only when a different ratio is
 * asked for.
 */
#include "platform/forms/DevicePicture.h"

namespace wm {

const QPixmap& DevicePicture::forRatio(qreal ratio)
{
    if (original_.isNull() || qFuzzyCompare(ratio, original_.devicePixelRatio()))
        return original_;
    if (scaled_.isNull() || !qFuzzyCompare(scaled_.devicePixelRatio(), ratio)) {
        const QSizeF logicalSize = original_.deviceIndependentSize();
        // For example, 100×50 logical pixels at ratio 1.5 become 150×75 device pixels.
        scaled_ = original_.scaled((logicalSize * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        scaled_.setDevicePixelRatio(ratio);
    }
    return scaled_;
}

} // namespace wm
