#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>

#include <functional>
#include <vector>

class QPainter;

namespace wm::artwork {

// Blurs a premultiplied ARGB image with three box passes, close to a Gaussian of that radius.
QImage blurred(QImage layer, int radius);

// Paints `draw` into a transparent layer as large as the picture, blurs it and lays it over
// the picture: soft shadows and glows.
void paintBlurred(QPainter& target, int radius, double opacity,
                  const std::function<void(QPainter&)>& draw);

// A colour moved towards white (delta > 0) or black (delta < 0) by delta in each channel.
QColor shade(QRgb colour, int delta);

// A shape painted in ink on the clouds: a letter, a digit or a word.
struct InkedShape {
    QPainterPath path;
    QRgb ink;
    double thickening; // the width of the pen that fattens the outline, in pixels
};

// Paints the shapes as if lettered on the board: a soft shadow, a faint glow of their own
// colour, a dark rim and a fill shaded gently from top to bottom. All stay within the ink's
// tolerance where the shape is solid.
void paintInkedShapes(QPainter& target, const std::vector<InkedShape>& shapes);

// The solid part of a shape when painted by paintInkedShapes, as an 8-bit coverage mask of
// the given size with the shape translated by `offset`.
QImage inkCoverage(const InkedShape& shape, QSize size, QPointF offset);

} // namespace wm::artwork
