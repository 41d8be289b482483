#include "dialogs/frmCindrel.h"

#include "platform/forms/Twips.h"
#include "resources/Resources.h"

#include <QPixmap>

namespace wm {

frmCindrel::frmCindrel()
{
    setWindowTitle(QStringLiteral("SECRET #2!"));
    setFrame(Frame::FixedSingle);
    setClientTwips(5175, 6360);
    setBackColor(vbColor(0x400040));
    setProgramIcon();
    centreOnScreen();

    // The picture sits 120 twips above the client area, so its bottom meets the bottom edge.
    Image1 = new Label(this, QStringLiteral("Image1"));
    setTwipsGeometry(Image1, 120, -120, 4905, 6480);
    Image1->setPixmap(QPixmap(QString::fromLatin1(resource::dedicationPicture)));
    Image1->setToolTip(QStringLiteral("Cindrel"));
}

} // namespace wm
