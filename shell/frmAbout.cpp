#include "shell/frmAbout.h"

#include "platform/forms/Label.h"
#include "platform/forms/Line.h"
#include "platform/desktop/ProgramVersion.h"
#include "platform/seam/RandomDraw.h"
#include "platform/forms/Twips.h"
#include "platform/desktop/UrlOpener.h"
#include "resources/Resources.h"

#include <QTimer>

namespace wm {

frmAbout::frmAbout()
{
    setFrame(Frame::FixedDialog);
    hideFromTaskbar();
    // Qt lets no window outside the taskbar end the program when it closes, but in the
    // configuration mode this is the only window: its close box must end the program.
    setAttribute(Qt::WA_QuitOnClose, true);
    setClientTwips(5670, 4290);
    centreOnScreen();
    setPicture(QPixmap(QString::fromLatin1(resource::dialogBackground)));
    setProgramIcon();

    picIcon = new Label(this, QStringLiteral("picIcon"), Label::Align::Left);
    picIcon->setPixmap(QPixmap(QString::fromLatin1(resource::programIcon32)));
    picIcon->setToolTip(QStringLiteral("Boo!"));
    setTwipsGeometry(picIcon, 120, 120, 540, 540);

    lblTitle = new Label(this, QStringLiteral("lblTitle"));
    lblTitle->setFont(lydianFont(18));
    setForeColor(lblTitle, vbColor(0x0000FF00));
    setBackColorOf(lblTitle, vbColor(0x00400040));
    // Out to the window's right edge (the layout has 4605 twips), so that the title fits on its
    // one line in the bundled face, which runs wider than the design's.
    setTwipsGeometry(lblTitle, 720, 120, 4950, 480);

    lblVersion = new Label(this, QStringLiteral("lblVersion"));
    lblVersion->setFont(lydianFont(12));
    setForeColor(lblVersion, vbColor(0x0000FF00));
    setBackColorOf(lblVersion, vbColor(0x00400040));
    setTwipsGeometry(lblVersion, 720, 600, 3885, 345);

    // The etched rule: the grey upper line lies over the white one's upper pixel.
    Line1[0] = addHorizontalLine(this, QStringLiteral("Line1_0"), 105, 5654, 2460, 2, vbColor(0x00FFFFFF));
    Line1[1] = addHorizontalLine(this, QStringLiteral("Line1_1"), 90, 5654, 2445, 1, vbColor(0x00808080));

    lblDisclaimer = new Label(this, QStringLiteral("lblDisclaimer"));
    lblDisclaimer->setText(QStringLiteral("Visit Wraithmoor"));
    lblDisclaimer->setFont(lydianFont(20.25));
    lblDisclaimer->setCursor(Qt::PointingHandCursor);
    setForeColor(lblDisclaimer, vbColor(0x00000000));
    setBackColorOf(lblDisclaimer, vbColor(0x00400040));
    setTwipsGeometry(lblDisclaimer, 240, 3480, 3870, 465);

    // Wider than the layout's 2535 twips, so that the whole address shows on its one line.
    Label1 = new Label(this, QStringLiteral("Label1"), Label::Align::Left);
    Label1->setText(QStringLiteral("^ Link to ") + makerWebSite + QStringLiteral(" ^"));
    setForeColor(Label1, vbColor(0x0000FF00));
    setBackColorOf(Label1, vbColor(0x00400040));
    setTwipsGeometry(Label1, 360, 3960, 4200, 255);

    tmrAbout = new QTimer(this);
    tmrAbout->setObjectName(QStringLiteral("tmrAbout"));
    connect(tmrAbout, &QTimer::timeout, this, &frmAbout::tmrAbout_Timer);
    connect(lblDisclaimer, &Label::clicked, this, &frmAbout::lblDisclaimer_Click);
}

void frmAbout::Form_Load()
{
    setWindowTitle(QStringLiteral("About Wraithmoor Screensaver"));
    const ProgramVersion version = programVersion();
    lblVersion->setText(QStringLiteral("Version %1.%2.%3").arg(version.major).arg(version.minor).arg(version.revision));
    lblTitle->setText(QStringLiteral("WRAITHMOOR SCREENSAVER"));
    tmrAbout->start(100);
}

void frmAbout::tmrAbout_Timer()
{
    setForeColor(lblDisclaimer, qbColor(drawOneTo(15)));
}

void frmAbout::lblDisclaimer_Click()
{
    openUrl(makerWebSite);
}

} // namespace wm
