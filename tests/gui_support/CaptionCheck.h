#pragma once

// Whether a control shows its whole caption at a readable size: 8 points or more, and within
// the area the control draws it in: wrapped there by a command button or a wrapping label,
// on one line within its width by any other control.
#include "platform/forms/CommandButton.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

namespace wm::test {

inline constexpr double smallestReadablePoints = 8;

inline ::testing::AssertionResult showsCaptionWhole(const QWidget* control)
{
    const std::string name = control->objectName().toStdString();
    const double points = control->font().pointSizeF();
    if (points < smallestReadablePoints)
        return ::testing::AssertionFailure() << name << " is drawn at " << points << " points";

    QRect wrapArea;
    QString caption;
    if (const auto* label = qobject_cast<const QLabel*>(control); label && label->wordWrap()) {
        wrapArea = label->contentsRect();
        caption = label->text();
    } else if (const auto* button = qobject_cast<const CommandButton*>(control)) {
        wrapArea = button->captionArea();
        caption = button->text();
    }
    if (wrapArea.isEmpty()) {
        if (control->sizeHint().width() <= control->width())
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << name << " is cut: " << control->sizeHint().width()
                                             << " pixels wide in " << control->width();
    }
    const QFontMetrics metrics(control->font());
    const QRect needed = metrics.boundingRect(wrapArea, Qt::AlignCenter | Qt::TextWordWrap, caption);
    if (needed.width() > wrapArea.width() || needed.height() > wrapArea.height())
        return ::testing::AssertionFailure() << name << " needs " << needed.width() << " x " << needed.height()
                                             << " pixels, wrapped, in " << wrapArea.width() << " x "
                                             << wrapArea.height();
    return ::testing::AssertionSuccess();
}

} // namespace wm::test
