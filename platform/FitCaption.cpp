/*
 * Shrinks a control's font by quarter points, never below 7, until its preferred width fits its
 * width; a label stops wrapping first.
 */
#include "platform/FitCaption.h"

#include <QLabel>
#include <QWidget>

namespace wm {

void fitCaptionOnOneLine(QWidget* control)
{
    constexpr double smallestPoints = 7;
    if (auto* label = qobject_cast<QLabel*>(control))
        label->setWordWrap(false);
    QFont font = control->font();
    while (control->sizeHint().width() > control->width() && font.pointSizeF() > smallestPoints) {
        font.setPointSizeF(font.pointSizeF() - 0.25);
        control->setFont(font);
    }
}

} // namespace wm
