/*
 * Converts twip layout measures to pixels by rounding, turns BGR and palette-index colours into
 * QColor, builds the design fonts, and sets a control's foreground or background palette roles.
 */
#include "platform/forms/Twips.h"

#include <QWidget>
#include <array>
#include <cmath>

namespace wm {

int twipsToPixels(double twips)
{
    // Rounds to the nearest pixel, with halves rounded away from zero: 1000 twips is 66.7 pixels,
    // so 67, and 112.5 twips is 7.5, so 8.
    return static_cast<int>(std::lround(twips / twipsPerPixel));
}

QRect twipsRect(double left, double top, double width, double height)
{
    // Each value is rounded on its own, so the right edge can differ by a pixel from the rounded
    // left plus width.
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

void setTwipsGeometry(QWidget* control, double left, double top, double width, double height)
{
    control->setGeometry(twipsRect(left, top, width, height));
}

QColor vbColor(std::uint32_t bgr)
{
    // Red is the low byte: 0x00332211 gives red 0x11, green 0x22 and blue 0x33.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QColor qbColor(int index)
{
    static constexpr std::array<std::uint32_t, 16> palette{
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
        0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
    };
    // at() throws std::out_of_range for an index outside 0 to 15.
    return vbColor(palette.at(static_cast<std::size_t>(index)));
}

static QFont designFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont lydianFont(double points, bool bold) { return designFont(QStringLiteral("Lydian BT"), points, bold); }

QFont timesFont(double points, bool bold)
{
    return designFont(QStringLiteral("Times New Roman"), points, bold);
}

void setForeColor(QWidget* control, const QColor& color)
{
    QPalette p = control->palette();
    p.setColor(QPalette::WindowText, color);
    p.setColor(QPalette::Text, color);
    p.setColor(QPalette::ButtonText, color);
    control->setPalette(p);
}

void setBackColorOf(QWidget* control, const QColor& color)
{
    QPalette p = control->palette();
    p.setColor(QPalette::Window, color);
    p.setColor(QPalette::Base, color);
    p.setColor(QPalette::Button, color);
    control->setPalette(p);
    // Without auto-fill the widget stays transparent and the Window colour is not painted.
    control->setAutoFillBackground(true);
}

} // namespace wm
