/*
 * Lays out the create dialog, keeps list characters out of its two text boxes and adds the new
 * spirit to a tier list. Every change to the name or description runs rejectListCharacters, which
 * blanks the box that holds "!", "," or "@". Create reads the tier from the four options, encodes
 * the name and description with encodeText and joins them as "name ! description". It then appends
 * that entry to the tier's list file under a FileEditLock and rewrites the file with an empty line
 * after its end. Create disables itself first and is enabled again only when no tier is chosen or
 * the edit is given up; Cancel only hides the window.
 */
#include "dialogs/frmCreate.h"

#include "engine/Encode.h"
#include "engine/ListFiles.h"
#include "engine/SpiritLevels.h"
#include "engine/StoredList.h"
#include "platform/forms/CommandButton.h"
#include "platform/files/FileEditLock.h"
#include "platform/forms/FitCaption.h"
#include "platform/forms/Label.h"
#include "platform/files/ProgramFolder.h"
#include "platform/seam/Seam.h"
#include "platform/forms/Twips.h"
#include "resources/Resources.h"

#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <limits>

namespace wm {
namespace {

// The one background colour of every label and option button made below.
const QColor dialogPurple = vbColor(0x00400040);

// Makes, in one call, a label with its alignment, its font size in points and its foreground
// colour on the shared purple.
Label* makeLabel(QWidget* parent, const QString& name, const QString& caption, Label::Align align,
                 double points, std::uint32_t foreColor)
{
    auto* label = new Label(parent, name, align);
    label->setText(caption);
    label->setFont(lydianFont(points));
    setForeColor(label, vbColor(foreColor));
    setBackColorOf(label, dialogPurple);
    return label;
}

// Both text boxes share this font, foreground colour and black background.
QLineEdit* makeTextBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    // The boxes set no length limit of their own.
    box->setMaxLength(std::numeric_limits<int>::max());
    box->setFont(lydianFont(12));
    setForeColor(box, vbColor(0x000000FF));
    setBackColorOf(box, vbColor(0x00000000));
    return box;
}

// Autofill makes the option paint its Window colour itself, so the purple shows behind its caption
// instead of the dialog's background picture.
QRadioButton* makeOption(QWidget* parent, const QString& name, const QString& caption)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(name);
    option->setFont(lydianFont(12));
    // The layout's colours are the caption's and its background's. The circle is drawn white
    // with a black dot, whatever the desktop's colours: in the purple it would vanish.
    QPalette colours = option->palette();
    colours.setColor(QPalette::WindowText, vbColor(0x00FFFF00));
    colours.setColor(QPalette::Window, dialogPurple);
    colours.setColor(QPalette::Button, dialogPurple);
    colours.setColor(QPalette::Base, vbColor(0x00FFFFFF));
    colours.setColor(QPalette::Text, vbColor(0x00000000));
    option->setPalette(colours);
    option->setAutoFillBackground(true);
    return option;
}

// Any other character passes, the blank that rejectListCharacters writes among them.
bool isListCharacter(QChar c)
{
    return c == u'!' || c == u',' || c == u'@';
}

} // namespace

frmCreate::frmCreate()
{
    setFrame(Frame::FixedSingle);
    setClientTwips(4680, 5565);
    centreOnScreen();
    setPicture(QPixmap(QString::fromLatin1(resource::dialogBackground)));
    setProgramIcon();

    Label1 = makeLabel(this, QStringLiteral("Label1"), QStringLiteral("CREATE A SPIRIT"),
                       Label::Align::Centre, 20.25, 0x0000FF00);
    setTwipsGeometry(Label1, 600, 120, 3375, 495);
    lblName = makeLabel(this, QStringLiteral("lblName"), QStringLiteral("Name"), Label::Align::Left, 12,
                        0x00FFFF00);
    setTwipsGeometry(lblName, 120, 840, 615, 255);
    txtName = makeTextBox(this, QStringLiteral("txtName"));
    setTwipsGeometry(txtName, 120, 1200, 4455, 375);
    lblDescription = makeLabel(this, QStringLiteral("lblDescription"), QStringLiteral("Description"),
                               Label::Align::Left, 12, 0x00FFFF00);
    setTwipsGeometry(lblDescription, 120, 1920, 1095, 375);
    txtDescription = makeTextBox(this, QStringLiteral("txtDescription"));
    setTwipsGeometry(txtDescription, 120, 2280, 4455, 405);
    Label2 = makeLabel(this, QStringLiteral("Label2"), QStringLiteral("Choose One:"), Label::Align::Left, 12,
                       0x00FF0000);
    setTwipsGeometry(Label2, 240, 3120, 1215, 255);

    Option1 = makeOption(this, QStringLiteral("Option1"), QStringLiteral("First Tier Spirit"));
    setTwipsGeometry(Option1, 360, 3600, 1695, 285);
    Option2 = makeOption(this, QStringLiteral("Option2"), QStringLiteral("Second Tier Spirit"));
    setTwipsGeometry(Option2, 360, 4200, 1935, 285);
    Option3 = makeOption(this, QStringLiteral("Option3"), QStringLiteral("Third Tier Spirit"));
    setTwipsGeometry(Option3, 2640, 3600, 1695, 285);
    Option4 = makeOption(this, QStringLiteral("Option4"), QStringLiteral("Godlike Spirit"));
    setTwipsGeometry(Option4, 2640, 4200, 1575, 285);

    cmdCreate = new CommandButton(this, QStringLiteral("cmdCreate"), QStringLiteral("Create"));
    setTwipsGeometry(cmdCreate, 480, 4920, 1215, 495);
    cmdCancelCreate = new CommandButton(this, QStringLiteral("cmdCancelCreate"), QStringLiteral("Cancel"));
    setTwipsGeometry(cmdCancelCreate, 2880, 4920, 1215, 495);

    lstCreate = new QListWidget(this);
    lstCreate->setObjectName(QStringLiteral("lstCreate"));
    setTwipsGeometry(lstCreate, 2760, 120, 1695, 2595);
    lstCreate->hide();

    for (QWidget* captioned : std::initializer_list<QWidget*>{Label1, lblName, lblDescription, Label2, Option1, Option2,
                                                               Option3, Option4, cmdCreate, cmdCancelCreate})
        fitCaption(captioned);

    // Tab goes Create, Cancel, name, description, then Option1 to Option4. Option1 and Option2
    // form the left column and Option3 and Option4 the right one, so Tab runs down the left column
    // before the right.
    setTabOrder(cmdCreate, cmdCancelCreate);
    setTabOrder(cmdCancelCreate, txtName);
    setTabOrder(txtName, txtDescription);
    setTabOrder(txtDescription, Option1);
    setTabOrder(Option1, Option2);
    setTabOrder(Option2, Option3);
    setTabOrder(Option3, Option4);
    cmdCreate->setFocus();

    connect(txtName, &QLineEdit::textChanged, this, &frmCreate::txtName_Change);
    connect(txtDescription, &QLineEdit::textChanged, this, &frmCreate::txtDescription_Change);
    connect(cmdCreate, &QPushButton::clicked, this, &frmCreate::cmdCreate_Click);
    connect(cmdCancelCreate, &QPushButton::clicked, this, &frmCreate::cmdCancelCreate_Click);
}

void frmCreate::txtName_Change()
{
    rejectListCharacters(txtName);
}

void frmCreate::txtDescription_Change()
{
    rejectListCharacters(txtDescription);
}

void frmCreate::rejectListCharacters(QLineEdit* box)
{
    // Setting the text below runs this check again, nested, on the single blank; the
    // blank matches nothing, so each offending change gives exactly one message.
    const qsizetype length = box->text().size();
    // The length is taken once, but the text is read again at each step because a blanking shrinks
    // it to one character, and the i < text.size() check then ends the scan. For "a,b": i = 1
    // finds the comma and blanks the box, and i = 2 fails the check against the one-character
    // text.
    for (qsizetype i = 0; i < length; ++i) {
        const QString text = box->text();
        if (i < text.size() && isListCharacter(text[i])) {
            box->setText(QStringLiteral(" "));
            seam().messageBox(
                QStringLiteral("Please do not use the (!) EXCLAMATION POINT, the (,) COMMA, or the (@) "
                               "Symbol in this textbox."),
                vbInformation, QStringLiteral("PLEASE RE-ENTER THE TEXT WITHOUT THE OFFENDING CHARACTER"));
        }
    }
}

// Returns the 1-based position of the first checked option, so Option3 checked gives 3. Radio
// buttons sharing a parent are exclusive, so at most one is checked; with none checked the result
// is 0.
std::int16_t frmCreate::chosenTier() const
{
    const QRadioButton* options[] = {Option1, Option2, Option3, Option4};
    for (std::int16_t tier = 1; tier <= 4; ++tier) {
        if (options[tier - 1]->isChecked())
            return tier;
    }
    return 0;
}

void frmCreate::cmdCreate_Click()
{
    // A disabled button emits no clicks, so Create cannot run again while this run waits on a
    // message box or on the list's lock.
    cmdCreate->setEnabled(false);

    CreatedSpiritRecord newSpirit;
    newSpirit.name = encodeText(txtName->text());
    newSpirit.description = encodeText(txtDescription->text());
    newSpirit.tier = chosenTier();

    if (newSpirit.tier == 0) {
        // Nothing is written: the user picks a tier and presses Create again.
        seam().messageBox(QStringLiteral("Please choose one of the four tiers for your spirit: First Tier "
                                         "Spirit, Second Tier Spirit, Third Tier Spirit or Godlike Spirit."),
                          vbInformation, QStringLiteral("PLEASE CHOOSE A TIER"));
        cmdCreate->setEnabled(true);
        return;
    }

    // The typed parts hold no "!" of their own, because rejectListCharacters blanks any box that
    // does; the " ! " here is added unencoded.
    const QString newEntry = newSpirit.name + QStringLiteral(" ! ") + newSpirit.description;
    // Tiers 1 to 4 index levelOne to levelFour, and tier 0 has returned above, so tier - 1 is
    // always in range.
    const QString tierLevels[] = {levelOne, levelTwo, levelThree, levelFour};
    const QString tierList = getSpiritListFile(tierLevels[newSpirit.tier - 1]);

    // The whole list is read before anything is written, so a list that ends before its
    // "@" stops Create with the file as it was; it stays locked until it is rewritten.
    try {
        const FileEditLock lock(programPath(tierList));
        StoredList list(tierList);
        list.append(newEntry);
        // The rewrite is called on an rvalue, so the list is not used after it; the lock is
        // released when the block closes, after the rewrite.
        std::move(list).rewrite(ListEnding::EmptyLineAfterEnd);
    } catch (const EditGivenUp&) {
        // The user chose not to wait for the program that holds the list: nothing was read or
        // written, and this spirit can still be created.
        cmdCreate->setEnabled(true);
    }
}

void frmCreate::cmdCancelCreate_Click()
{
    // Hiding keeps the typed text, the chosen tier and the state of Create for the next time the
    // window is shown.
    hide();
}

} // namespace wm
