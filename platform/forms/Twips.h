#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>
#include <cstdint>

class QWidget;

namespace wm {

// Layouts are drawn in twips at 15 twips per pixel (Qt's device-independent pixels).
inline constexpr double twipsPerPixel = 15.0;
int twipsToPixels(double twips);
QRect twipsRect(double left, double top, double width, double height);
void setTwipsGeometry(QWidget* control, double left, double top, double width, double height);

// A colour written &H00BBGGRR.
QColor vbColor(std::uint32_t bgr);
// The standard 16-colour palette by index 0 (black) to 15 (white).
QColor qbColor(int index);

// The program's fonts by design name; the bundled faces stand in for them.
QFont lydianFont(double points, bool bold = false);
QFont timesFont(double points, bool bold = false);

// Foreground and background colours of a control, as the layouts give them.
void setForeColor(QWidget* control, const QColor& color);
void setBackColorOf(QWidget* control, const QColor& color);

} // namespace wm
