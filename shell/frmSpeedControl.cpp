#include "shell/frmSpeedControl.h"

#include "engine/GlobalVariables.h"
#include "engine/SpeedFile.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/Twips.h"
#include "resources/Resources.h"

#include <QSignalBlocker>
#include <QSlider>

namespace wm {

frmSpeedControl::frmSpeedControl()
{
    setWindowTitle(QStringLiteral("Screensaver Options"));
    setFrame(Frame::FixedSingle);
    setClientTwips(4710, 3180);
    centreOnScreen();
    setPicture(QPixmap(QString::fromLatin1(resource::dialogBackground)));
    setProgramIcon();

    lblSign = new Label(this, QStringLiteral("lblSign"));
    lblSign->setText(QStringLiteral("Floating Pointer Speed Control"));
    lblSign->setFont(lydianFont(15.75));
    setForeColor(lblSign, vbColor(0x0000FF00));
    setBackColorOf(lblSign, vbColor(0x00400040));
    setTwipsGeometry(lblSign, 480, 360, 3735, 375);

    Slider1 = new QSlider(Qt::Horizontal, this);
    Slider1->setObjectName(QStringLiteral("Slider1"));
    Slider1->setTickPosition(QSlider::TicksBelow);
    setTwipsGeometry(Slider1, 960, 1080, 2895, 615);

    lblSpeed = new Label(this, QStringLiteral("lblSpeed"));
    lblSpeed->setFont(timesFont(15.75));
    setForeColor(lblSpeed, vbColor(0x0000FF00));
    setBackColorOf(lblSpeed, vbColor(0x00000000));
    setTwipsGeometry(lblSpeed, 1920, 1800, 975, 495);

    cmdChangeIt = new CommandButton(this, QStringLiteral("cmdChangeIt"), QStringLiteral("Change Speed"));
    setTwipsGeometry(cmdChangeIt, 600, 2520, 1215, 495);

    Command2 = new CommandButton(this, QStringLiteral("Command2"), QStringLiteral("Cancel"));
    setTwipsGeometry(Command2, 2880, 2520, 1215, 495);

    setTabOrder(cmdChangeIt, Command2);
    setTabOrder(Command2, Slider1);
    cmdChangeIt->setFocus();

    // Form_Load sets the slider with its signals blocked, so every value change that
    // reaches here is the user's: dragging, clicking the track, keys or the wheel.
    connect(Slider1, &QSlider::valueChanged, this, &frmSpeedControl::Slider1_Scroll);
    connect(cmdChangeIt, &QPushButton::clicked, this, &frmSpeedControl::cmdChangeIt_Click);
    connect(Command2, &QPushButton::clicked, this, &frmSpeedControl::Command2_Click);
}

void frmSpeedControl::Form_Load()
{
    lblSpeed->setText(QString::number(pointerSpeed));
    const QSignalBlocker loading(Slider1);
    Slider1->setMinimum(1);
    Slider1->setMaximum(20);
    // A hand-edited speed outside 1 to 20 puts the slider at the nearer end; the label
    // keeps the number, and "Change Speed" untouched saves it as it was.
    Slider1->setValue(pointerSpeed);
    Slider1->setTickInterval(1);
}

void frmSpeedControl::Slider1_Scroll()
{
    lblSpeed->setText(QString::number(Slider1->value()));
}

void frmSpeedControl::cmdChangeIt_Click()
{
    pointerSpeed = static_cast<std::int16_t>(lblSpeed->text().toInt());
    writeSpeedFile(pointerSpeed);
    hide();
}

void frmSpeedControl::Command2_Click()
{
    hide();
}

} // namespace wm
