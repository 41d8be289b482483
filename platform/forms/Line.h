#pragma once

#include <QColor>
#include <QString>

class QWidget;

namespace wm {

// A level line control, from x1 to x2 at height y (twips from the client area's top-left),
// `width` pixels thick and centred on y as a pen of that width draws it.
QWidget* addHorizontalLine(QWidget* parent, const QString& objectName, double x1, double x2, double y, int width,
                           const QColor& color);

} // namespace wm
