/*
 * Builds the preview form: a borderless black window showing the program's title and icon, laid
 * out in twips. Form_Load starts a 200 ms timer, and each tick moves the title to the next palette
 * colour.
 */
#include "shell/frmDisplay.h"

#include "platform/forms/Label.h"
#include "platform/forms/Twips.h"
#include "resources/Resources.h"

#include <QTimer>

namespace wm {

frmDisplay::frmDisplay()
{
    setWindowTitle(QStringLiteral("frmDisplay"));
    setFrame(Frame::None);
    hideFromTaskbar();
    setBackColor(vbColor(0x00000000));
    // The design size; showPreview gives the window the size of the host's preview area.
    resize(twipsToPixels(2115), twipsToPixels(1290));
    setProgramIcon();

    lblDisplay = new Label(this, QStringLiteral("lblDisplay"));
    lblDisplay->setText(QStringLiteral("Wraithmoor Screensaver"));
    lblDisplay->setFont(lydianFont(14.25));
    setForeColor(lblDisplay, vbColor(0x00FFFF80));
    setTwipsGeometry(lblDisplay, 120, 240, 1935, 855);

    Image1 = new Label(this, QStringLiteral("Image1"));
    Image1->setPixmap(QPixmap(QString::fromLatin1(resource::programIcon32)));
    setTwipsGeometry(Image1, 840, 960, 480, 480);

    tmrDisplay = new QTimer(this);
    tmrDisplay->setObjectName(QStringLiteral("tmrDisplay"));
    connect(tmrDisplay, &QTimer::timeout, this, &frmDisplay::tmrDisplay_Timer);
}

void frmDisplay::Form_Load()
{
    // Started only here, so the title's colour stays fixed until the form loads.
    tmrDisplay->start(200);
}

void frmDisplay::tmrDisplay_Timer()
{
    // Incrementing first and resetting after 15 gives 1, 2, ..., 15, then 1 again; index 0 is
    // never shown.
    ++colorIndex;
    setForeColor(lblDisplay, qbColor(colorIndex));
    if (colorIndex == 15)
        colorIndex = 0;
}

} // namespace wm
