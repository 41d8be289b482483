/*
 * Draws a line as a thin child widget filled with the colour.
 */
#include "platform/forms/Line.h"

#include "platform/forms/Twips.h"

#include <QWidget>

namespace wm {

QWidget* addHorizontalLine(QWidget* parent, const QString& objectName, double x1, double x2, double y, int width,
                           const QColor& color)
{
    auto* line = new QWidget(parent);
    line->setObjectName(objectName);
    // Integer halving: a width of 3 spans y−1 to y+1, and a width of 2 spans y−1 and y.
    line->setGeometry(twipsToPixels(x1), twipsToPixels(y) - width / 2, twipsToPixels(x2 - x1), width);
    setBackColorOf(line, color);
    return line;
}

} // namespace wm
