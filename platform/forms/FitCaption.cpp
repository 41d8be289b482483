#include "platform/forms/FitCaption.h"

#include "platform/forms/CommandButton.h"

#include <QFontMetrics>
#include <QLabel>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <optional>

namespace wm {
namespace {

constexpr double smallestReadablePoints = 8;

// A caption that its control can wrap over several lines, and the area it is drawn in.
struct WrappingCaption {
    QString text;
    QRect area;
};

// Labels and command buttons wrap their captions; other controls keep them on one line.
std::optional<WrappingCaption> wrappingCaption(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return WrappingCaption{label->text(), label->contentsRect()};
    if (const auto* button = qobject_cast<const CommandButton*>(control))
        return WrappingCaption{button->text(), button->captionArea()};
    return std::nullopt;
}

bool fitsOnOneLine(const QWidget* control)
{
    return control->sizeHint().width() <= control->width();
}

bool fitsOnTwoLines(const QWidget* control, const WrappingCaption& caption)
{
    const QFontMetrics metrics(control->font());
    const QRect needed = metrics.boundingRect(caption.area, Qt::AlignCenter | Qt::TextWordWrap, caption.text);
    const int lines = qRound(double(needed.height()) / metrics.lineSpacing());
    return needed.width() <= caption.area.width() && needed.height() <= caption.area.height() && lines <= 2;
}

// Takes the control's font down a quarter point at a time until the caption fits, or down
// to the smallest readable size. True when it fits.
bool shrinkUntil(QWidget* control, const std::function<bool()>& fits)
{
    QFont font = control->font();
    while (!fits() && font.pointSizeF() > smallestReadablePoints) {
        font.setPointSizeF(std::max(font.pointSizeF() - 0.25, smallestReadablePoints));
        control->setFont(font);
    }
    return fits();
}

} // namespace

void fitCaption(QWidget* control)
{
    auto* label = qobject_cast<QLabel*>(control);
    if (label)
        label->setWordWrap(false);
    const QFont designFont = control->font();
    if (shrinkUntil(control, [control] { return fitsOnOneLine(control); }))
        return;
    const std::optional<WrappingCaption> caption = wrappingCaption(control);
    if (!caption)
        return;
    if (label)
        label->setWordWrap(true);
    control->setFont(designFont);
    shrinkUntil(control, [control, &caption] { return fitsOnTwoLines(control, *caption); });
}

} // namespace wm
