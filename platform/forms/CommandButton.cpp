/*
 * Paints the button's frame through the style with no text, then draws the caption word-wrapped
 * and centred in the style's contents rectangle, the same one captionArea gives to caption
 * fitting.
 */
#include "platform/forms/CommandButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace wm {

CommandButton::CommandButton(QWidget* parent, const QString& objectName, const QString& caption)
    : QPushButton(caption, parent)
{
    setObjectName(objectName);
    setAutoDefault(false);
}

QRect CommandButton::captionArea() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Cleared so that the style draws no one-line caption under the wrapped one.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.drawItemText(captionArea(), Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}

} // namespace wm
