#include "dialogs/frmStar.h"

#include "resources/Resources.h"

#include <QPixmap>

namespace wm {

frmStar::frmStar()
{
    setObjectName(QStringLiteral("frmStar"));
    setFrame(Frame::None);
    hideFromTaskbar();
    coverScreen();
    // The fight dialog's: once the star has gone, the user is back in it.
    belongToTheWindowShowingIt();
    setPicture(QPixmap(QString::fromLatin1(resource::starPicture)));
    // Moves without a pressed button count too, so the window must hear them.
    setMouseTracking(true);
}

void frmStar::Form_MouseMove()
{
    ++moveCount;
    if (moveCount == 4) {
        moveCount = 0;
        hide();
    }
}

void frmStar::mouseMoveEvent(QMouseEvent* e)
{
    Form_MouseMove();
    FormBase::mouseMoveEvent(e);
}

} // namespace wm
