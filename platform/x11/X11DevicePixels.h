#pragma once

#include <QMargins>
#include <QPoint>
#include <QPointF>

class QWidget;

namespace wm {

// The X server and the window manager count in the screen's own pixels (device pixels), Qt's
// geometry in logical ones: on a scaled desktop (Xft.dpi, QT_SCALE_FACTOR) a logical pixel is
// the screen's device pixel ratio of device pixels, 1.5 at 150 %. Both counts share the
// screen's top-left corner, from which a place on the screen is scaled and rounded to the
// device pixel as Qt rounds a window's place.

// Where a place of Qt's geometry on the window's screen lies in device pixels.
QPoint toDevicePixels(const QWidget* window, QPoint logicalPlace);
// The place of Qt's geometry that Qt puts nearest to a place given in fractions of a logical
// pixel (a window centred with a frame of fractional borders): at 150 % the logical pixel
// nearest is not always the one whose device pixels come nearest.
QPoint nearestLogicalPlace(const QWidget* window, QPointF logicalPlace);
// A frame in device pixels in the logical pixels of the window's screen, fractions kept: at
// 150 % a border of 1 device pixel is two thirds of a logical one.
QMarginsF toLogicalPixels(const QWidget* window, const QMargins& deviceFrame);

} // namespace wm
