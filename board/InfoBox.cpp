/*
 * Builds the spirit information window at its stored twips layout: the program icon, the name on a
 * green label, a red rule under it and the description in a scrolled text box. The constructor
 * only lays out the controls. Form_Load fills them from the global spirit, so the window shows
 * whichever spirit was present when it loaded.
 */
#include "board/InfoBox.h"

#include "engine/GlobalVariables.h"
#include "platform/forms/Label.h"
#include "platform/forms/Twips.h"
#include "resources/Resources.h"

#include <QPixmap>
#include <QPlainTextEdit>

namespace wm {

InfoBox::InfoBox()
{
    setFrame(Frame::FixedSingle);
    setWindowTitle(QStringLiteral("Spirit Information"));
    setWindowIcon(blankIcon());
    setClientTwips(4680, 3180);
    placeAtTwips(1260, 1680);
    setBackColor(vbColor(0x00404040));
    setPicture(QPixmap(QString::fromLatin1(resource::dialogBackground)));

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    setTwipsGeometry(Text1, 120, 1080, 4455, 1935);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setFont(lydianFont(11.25));
    setForeColor(Text1, vbColor(0x000000FF));
    setBackColorOf(Text1, vbColor(0x00000000));

    // A rule two pixels wide under the name.
    Line1 = new QWidget(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    // The rule's top is one pixel above 480 twips and it is two pixels high, so it straddles the
    // designed line; it runs from 960 to 4560 twips.
    Line1->setGeometry(twipsToPixels(960), twipsToPixels(480) - 1, twipsToPixels(4560 - 960), 2);
    setBackColorOf(Line1, vbColor(0x00FF0000));

    Label1 = new Label(this, QStringLiteral("Label1"), Label::Align::Left);
    setTwipsGeometry(Label1, 960, 120, 3615, 255);
    Label1->setFont(lydianFont(12));
    setForeColor(Label1, vbColor(0x0000FF00));
    setBackColorOf(Label1, vbColor(0x00000000));

    Image1 = new Label(this, QStringLiteral("Image1"), Label::Align::Left);
    setTwipsGeometry(Image1, 120, 120, 480, 480);
    Image1->setPixmap(QPixmap(QString::fromLatin1(resource::programIcon32)));

    // Focus goes to the description box, so its scrolling keys work as soon as the window opens.
    Text1->setFocus();
}

void InfoBox::Form_Load()
{
    Label1->setText(spirit.name);
    Text1->setPlainText(spirit.description);
}

} // namespace wm
