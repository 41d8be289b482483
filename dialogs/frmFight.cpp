// The fight dialog's window: its layout, load, activation and Flee. The fight itself and
// its outcomes live in the frmFight_*.cpp files.
#include "dialogs/frmFight.h"

#include "board/BoardEngineWindows.h"
#include "engine/GlobalVariables.h"
#include "platform/forms/Label.h"
#include "platform/forms/Twips.h"
#include "resources/Resources.h"

#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

namespace wm {

// The constructor puts it in lblInstruct, and the standstill, win and loss texts replace it there
// once Fight is pressed.
const QString fightWarningText = QStringLiteral(
    "A warning to he who would challange a being from the spirit kingdom, your battle will not be "
    "fought without risk. Win and you shall command the spirit to do as you will. Lose and the spirit "
    "shall take from you according to its power. But whatever happens, by no means should you ever "
    "step outside the circle, for then you shall have entered THEIR realm...");

namespace {

// Raw colour values, which go through vbColor only where a label is made.
constexpr std::uint32_t dialogPurple = 0x00400040;
constexpr std::uint32_t black = 0x00000000;

// Creates, places and colours a label in one call; bold is off unless asked for, and only Label1
// asks for it.
Label* opaqueLabel(QWidget* form, const char* name, int left, int top, int width, int height,
                   const QString& text, double points, std::uint32_t fore, std::uint32_t back, bool bold = false)
{
    auto* label = new Label(form, QString::fromLatin1(name));
    setTwipsGeometry(label, left, top, width, height);
    label->setText(text);
    label->setFont(lydianFont(points, bold));
    setForeColor(label, vbColor(fore));
    setBackColorOf(label, vbColor(back));
    return label;
}

// Every button is 1215 by 495 twips. With autoDefault off, focus alone does not make the button
// the default one that Enter would press in a dialog.
QPushButton* button(QWidget* form, const char* name, int left, int top, const QString& caption)
{
    auto* push = new QPushButton(caption, form);
    push->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(push, left, top, 1215, 495);
    push->setAutoDefault(false);
    return push;
}

// All four runes share one row at top 4920 and are 750 twips square. Each starts hidden, and
// Form_Load shows the ones whose element is aligned.
Label* rune(QWidget* form, const char* name, int left, const char* picture, const QString& toolTip)
{
    auto* label = new Label(form, QString::fromLatin1(name), Label::Align::Left);
    setTwipsGeometry(label, left, 4920, 750, 750);
    label->setPixmap(QPixmap(QString::fromLatin1(picture)));
    label->setToolTip(toolTip);
    label->hide();
    return label;
}

QListWidget* workingList(QWidget* form, const char* name, int left, int top, int width, int height)
{
    auto* list = new QListWidget(form);
    list->setObjectName(QString::fromLatin1(name));
    setTwipsGeometry(list, left, top, width, height);
    list->hide();
    return list;
}

} // namespace

frmFight::frmFight()
{
    setFrame(Frame::FixedSingle);
    setWindowTitle(QString());
    setProgramIcon();
    setClientTwips(6645, 6915);
    centreOnScreen();
    setPicture(QPixmap(QString::fromLatin1(resource::dialogBackground)));

    lblPrepare = opaqueLabel(this, "lblPrepare", 1200, 240, 4095, 375, QStringLiteral("Prepare to Challenge the Spirit:"),
                             14.25, 0x0000FF00, dialogPurple);
    // Empty until Form_Load writes the spirit's name into it.
    lblFightName = opaqueLabel(this, "lblFightName", 0, 720, 6615, 615, QString(), 21.75, 0x000000FF, black);
    lblInstruct = opaqueLabel(this, "lblInstruct", 720, 1440, 5175, 2055, fightWarningText, 12, 0x00FFFF00,
                              dialogPurple);
    Label1 = opaqueLabel(this, "Label1", 2040, 3000, 2535, 495, QStringLiteral("LOST SPIRITS"), 21.75, 0x0000FF00,
                         dialogPurple, true);
    // Shown again only by spiritWins, after a loss whose removals were made.
    Label1->hide();
    // The four loss labels stand in left and right pairs below Label1 and start empty. spiritWins
    // fills the first as many of them as the loss removes, up to all four.
    lblLoss1 = opaqueLabel(this, "lblLoss1", 0, 3720, 3255, 615, QString(), 14.25, 0x000000FF, black);
    lblLoss2 = opaqueLabel(this, "lblLoss2", 3120, 3720, 3495, 615, QString(), 14.25, 0x000000FF, black);
    lblLoss3 = opaqueLabel(this, "lblLoss3", 0, 4320, 3375, 495, QString(), 14.25, 0x000000FF, black);
    lblLoss4 = opaqueLabel(this, "lblLoss4", 3360, 4200, 3255, 615, QString(), 14.25, 0x000000FF, black);
    cmdFight = button(this, "cmdFight", 840, 6120, QStringLiteral("Fight"));
    cmdCancel = button(this, "cmdCancel", 4560, 6120, QStringLiteral("Flee"));
    imgFightEarth = rune(this, "imgFightEarth", 600, resource::earthRune,
                         QStringLiteral("The forces of Earth are aligned with you"));
    imgFightAir = rune(this, "imgFightAir", 2160, resource::airRune,
                       QStringLiteral("The forces of Air are aligned with you"));
    imgFightWater = rune(this, "imgFightWater", 3720, resource::waterRune,
                         QStringLiteral("The forces of Water are aligned with you"));
    imgFightFire = rune(this, "imgFightFire", 5280, resource::fireRune,
                        QStringLiteral("The forces of Fire are aligned with you"));
    lstSummon = workingList(this, "lstSummon", 4320, 4080, 2415, 2985);
    lstPerm = workingList(this, "lstPerm", 360, 1200, 1095, 1815);

    // Only the two buttons take the focus: Fight first, or Flee when Fight is disabled.
    setTabOrder(cmdFight, cmdCancel);

    connect(cmdFight, &QPushButton::clicked, this, &frmFight::cmdFight_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFight::cmdCancel_Click);
}

// Reads the run's global state: the spirit's name and the four alignment flags. cmdFight_Click
// counts those same flags into the fight's power, so the runes shown here match it.
void frmFight::Form_Load()
{
    installBoardEngineWindows();
    lblFightName->setText(spirit.name);
    if (airAligned)
        imgFightAir->show();
    if (earthAligned)
        imgFightEarth->show();
    if (waterAligned)
        imgFightWater->show();
    if (fireAligned)
        imgFightFire->show();
}

// Runs at every activation, not only the first, so whenever there is no spirit or the spirit has
// said goodbye, the dialog hides as soon as it becomes active.
void frmFight::Form_Activate()
{
    if (noSpirit)
        hide();
    if (spiritSaidGoodbye)
        hide();
}

void frmFight::cmdCancel_Click()
{
    hide();
}

} // namespace wm
