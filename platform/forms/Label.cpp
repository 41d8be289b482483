#include "platform/forms/Label.h"

#include <QMouseEvent>

namespace wm {

Label::Label(QWidget* parent, const QString& objectName, Align align) : QLabel(parent)
{
    setObjectName(objectName);
    setWordWrap(true);
    setAlignment(Qt::AlignTop | (align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    setTextFormat(Qt::PlainText);
}

void Label::mousePressEvent(QMouseEvent* e)
{
    // Accepting the press makes this control receive the release that completes the click.
    pressed_ = e->button() == Qt::LeftButton;
    e->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* e)
{
    const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    pressed_ = false;
    e->accept();
    if (click)
        emit clicked();
}

} // namespace wm
