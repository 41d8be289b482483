/*
 * A push button whose caption wraps onto several lines, centered in the area the style gives its
 * contents. It is not auto-default.
 */
#include "platform/CommandButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace wm {

CommandButton::CommandButton(QWidget* parent, const QString& objectName, const QString& caption)
    : QPushButton(caption, parent)
{
    setObjectName(objectName);
    setAutoDefault(false);
}

void CommandButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption is cleared so that the style draws only the button's frame and face. The caption
    // is then drawn separately, with word wrap.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const QRect textArea = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.drawItemText(textArea, Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
}

} // namespace wm
