/*
 * Builds the full-screen spirit board. It sets the background picture, places the labels and rune
 * images at their twips rectangles, adds the spirit's name label and the sprite layer that paints
 * the name and the floating cursor, and ties the tick timer to Timer1_Timer. Clicking a label
 * opens its dialog or ends the program, and a close request from outside is ignored. The first
 * paint can report its moment on standard error.
 */
#include "board/ScreensaverBk.h"

#include "board/BoardSprites.h"
#include "board/InfoBox.h"
#include "board/SpiritNameLabel.h"
#include "dialogs/frmCreate.h"
#include "dialogs/frmFight.h"
#include "dialogs/frmQuestion.h"
#include "dialogs/frmSummon.h"
#include "dialogs/frmTomeOfKnowledge.h"
#include "engine/GlobalVariables.h"
#include "platform/forms/Label.h"
#include "platform/desktop/ProgramEnd.h"
#include "platform/forms/Twips.h"
#include "resources/Resources.h"
#include "shell/frmSpeedControl.h"

#include <QCloseEvent>
#include <QPixmap>
#include <QTimer>
#include <chrono>
#include <cstdio>

namespace wm {
namespace {

// The design positions of the controls that the tick moves.
constexpr float floatingCursorDesignLeft = 5400;
constexpr float floatingCursorDesignTop = 1920;
constexpr float spiritNameDesignLeft = 1800;

// The stored layout of one control: a label or image at its twips rectangle.
Label* control(QWidget* board, const char* name, int left, int top, int width, int height,
               const QString& toolTip = {})
{
    auto* label = new Label(board, QString::fromLatin1(name));
    setTwipsGeometry(label, left, top, width, height);
    label->setToolTip(toolTip);
    return label;
}

Label* textLabel(QWidget* board, const char* name, int left, int top, int width, int height,
                 const QString& text, double points, std::uint32_t colour, const QString& toolTip = {})
{
    // Builds the labels that carry text: the shared layout, then the caption, the Lydian font at
    // the given point size, and a colour in the stored form that vbColor converts.
    Label* label = control(board, name, left, top, width, height, toolTip);
    label->setText(text);
    label->setFont(lydianFont(points));
    setForeColor(label, vbColor(colour));
    return label;
}

Label* image(QWidget* board, const char* name, int left, int top, int width, int height,
             const char* picture, const QString& toolTip)
{
    // The label's twips rectangle, not the size of the picture loaded from the resource path, sets
    // where the image stands.
    auto* label = new Label(board, QString::fromLatin1(name), Label::Align::Left);
    setTwipsGeometry(label, left, top, width, height);
    label->setPixmap(QPixmap(QString::fromLatin1(picture)));
    label->setToolTip(toolTip);
    return label;
}

} // namespace

// The tick's positions start at the design values, the same twips as the floatingCursor and
// lblSpiritName rectangles set below: 5400, 1920 and 1800.
ScreensaverBk::ScreensaverBk()
    : cursorLeft(floatingCursorDesignLeft), cursorTop(floatingCursorDesignTop), nameLeft(spiritNameDesignLeft)
{
    setFrame(Frame::None);
    setWindowTitle(boardWindowTitle);
    setProgramIcon();
    setBackColor(vbColor(0x00004000));
    setPicture(QPixmap(QString::fromLatin1(resource::boardPicture)));
    setCursor(Qt::ArrowCursor);
    coverScreen();
    ownTheOtherWindows();

    // The constructor does not start Timer1; it only ties the timer's timeout to Timer1_Timer.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &QTimer::timeout, this, &ScreensaverBk::Timer1_Timer);

    const QString exitTip = QStringLiteral("Exit Wraithmoor Screensaver");
    lblOptions = textLabel(this, "lblOptions", 0, 8520, 1095, 375, QStringLiteral("Options"), 11.25, 0x000000FF);
    // The Banish caption shares the exit tooltip with lblBanish, and clicking either one ends the
    // program with code 0.
    lblBanish2 = textLabel(this, "lblBanish2", 1440, 8160, 1455, 375, QStringLiteral("^Banish ^"), 14.25,
                           0x00000000, exitTip);
    lblCreateSpirit = textLabel(this, "lblCreateSpirit", 9000, 8400, 1935, 255, QStringLiteral("Create Spirit"),
                                11.25, 0x000000FF);
    imgFire = image(this, "imgFire", 7440, 3600, 750, 750, resource::fireRune, QStringLiteral("Fire Rune"));
    imgWater = image(this, "imgWater", 6360, 3600, 750, 750, resource::waterRune, QStringLiteral("Water Rune"));
    imgAir = image(this, "imgAir", 5280, 3600, 750, 750, resource::airRune, QStringLiteral("Air Rune"));
    imgEarth = image(this, "imgEarth", 4200, 3600, 750, 750, resource::earthRune, QStringLiteral("Earth Rune"));
    imgBook = image(this, "imgBook", 11160, 8160, 750, 750, resource::tomePicture,
                    QStringLiteral("The Tome of Knowledge"));
    lblDisplayTheQuestion = textLabel(this, "lblDisplayTheQuestion", 600, 1200, 10935, 375, QString(), 14.25,
                                      0x00FFFFFF, QStringLiteral("Your Question"));
    lblQuestion = control(this, "lblQuestion", 6480, 8160, 1575, 615, QStringLiteral("Question"));
    lblMoon = control(this, "lblMoon", 8520, 240, 1095, 1095, QStringLiteral("The Moon"));
    lblSun = control(this, "lblSun", 2400, 240, 975, 855, QStringLiteral("The Sun"));
    lblSummon = control(this, "lblSummon", 9240, 7440, 1695, 735, QStringLiteral("Summon"));
    // lblMessage starts with its own name as text; the engine's window interface replaces that
    // through setAnswerCaption.
    lblMessage = textLabel(this, "lblMessage", 480, 6120, 11175, 1095, QStringLiteral("lblMessage"), 24, 0x0000FF00);
    lblFight = control(this, "lblFight", 4560, 8160, 1575, 615, QStringLiteral("Fight"));
    lblBanish = control(this, "lblBanish", 1320, 7440, 1575, 615, exitTip);
    // Sits at the same design point as floatingCursorDesignLeft and Top. A click hides it, and
    // only showFloatingCursor in the engine's window interface shows it again.
    floatingCursor = image(this, "floatingCursor", 5400, 1920, 480, 480, resource::floatingCursor32,
                           QStringLiteral("Click to hide the Floating Cursor"));
    lblSpiritName = new SpiritNameLabel(this, QStringLiteral("lblSpiritName"));
    setTwipsGeometry(lblSpiritName, 1800, 4920, 7575, 735);
    lblSpiritName->setToolTip(QStringLiteral("Click for description"));
    lblSpiritName->setFont(lydianFont(27.75));
    // The sprite layer is made after every other control, so its raise puts it above all of them.
    // It takes the cursor's picture as loaded just above.
    sprites = new BoardSprites(this, floatingCursor, lblSpiritName);

    // The runes, the question line and the answer caption start hidden.
    for (Label* hidden : {imgFire, imgWater, imgAir, imgEarth, lblDisplayTheQuestion, lblMessage})
        hidden->hide();

    connect(lblBanish, &Label::clicked, this, &ScreensaverBk::lblBanish_Click);
    connect(lblBanish2, &Label::clicked, this, &ScreensaverBk::lblBanish2_Click);
    connect(lblFight, &Label::clicked, this, &ScreensaverBk::lblFight_Click);
    connect(lblQuestion, &Label::clicked, this, &ScreensaverBk::lblQuestion_Click);
    connect(lblSummon, &Label::clicked, this, &ScreensaverBk::lblSummon_Click);
    connect(lblCreateSpirit, &Label::clicked, this, &ScreensaverBk::lblCreateSpirit_Click);
    connect(lblOptions, &Label::clicked, this, &ScreensaverBk::lblOptions_Click);
    connect(lblSpiritName, &Label::clicked, this, &ScreensaverBk::lblSpiritName_Click);
    connect(imgBook, &Label::clicked, this, &ScreensaverBk::imgBook_Click);
    connect(floatingCursor, &Label::clicked, this, &ScreensaverBk::floatingCursor_Click);
}

void ScreensaverBk::lblBanish_Click()
{
    endProgram(0);
}

void ScreensaverBk::lblBanish2_Click()
{
    endProgram(0);
}

void ScreensaverBk::lblFight_Click()
{
    frmFight::show();
}

void ScreensaverBk::lblQuestion_Click()
{
    frmQuestion::show();
}

void ScreensaverBk::lblSummon_Click()
{
    frmSummon::show();
}

void ScreensaverBk::lblCreateSpirit_Click()
{
    frmCreate::show();
}

void ScreensaverBk::lblOptions_Click()
{
    frmSpeedControl::show();
}

void ScreensaverBk::lblSpiritName_Click()
{
    // With no spirit present, clicking the name opens nothing.
    if (!noSpirit)
        InfoBox::show();
}

void ScreensaverBk::imgBook_Click()
{
    frmTomeOfKnowledge::show();
}

void ScreensaverBk::floatingCursor_Click()
{
    if (!floatingCursor->isHidden())
        floatingCursor->hide();
}

void ScreensaverBk::closeEvent(QCloseEvent* e)
{
    // The Banish areas are the way out; a close request from outside changes nothing.
    e->ignore();
}

void ScreensaverBk::paintEvent(QPaintEvent* e)
{
    // The form's own painting runs first; the report only follows it.
    FormBase::paintEvent(e);
    // For the benchmark (bench/board.sh): the moment the first frame has been painted, in
    // microseconds since the epoch.
    if (!painted) {
        // painted is set whether or not the variable is present, so the report prints at most once
        // and each later paint costs a single test.
        painted = true;
        if (qEnvironmentVariableIsSet("WRAITHMOOR_REPORT_FIRST_FRAME")) {
            // Wall-clock time, unlike a timer started inside this process, can be set against
            // times read by another process.
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::fprintf(stderr, "wraithmoor: first frame painted at %lld us\n",
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
        }
    }
}

} // namespace wm
