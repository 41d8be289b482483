/*
 * Builds the journal window: an Options menu bar above a fixed client area that holds the
 * background picture, a flashing heading and a black, scrolled box for the journal text. The
 * constructor sizes the window as the client area plus the menu height and puts every child on
 * clientArea, which is shifted down below the menu. Form_Load hands the journal text to a
 * TextBoxFill that fills the box. Each menu item is wired through addItem: the colour and size
 * items restyle the whole box, the flashing items stop or start a 400 ms timer that alternates the
 * heading between red and black, and the last item clears the journal.
 */
#include "dialogs/frmTomeOfKnowledge.h"

#include "dialogs/JournalFile.h"
#include "dialogs/LongWordTextLayout.h"
#include "dialogs/TextBoxFill.h"
#include "platform/forms/FitCaption.h"
#include "platform/forms/Label.h"
#include "platform/forms/Twips.h"
#include "resources/Resources.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTimer>

namespace wm {

frmTomeOfKnowledge::frmTomeOfKnowledge()
{
    setWindowTitle(QString());
    setFrame(Frame::FixedSingle);
    setProgramIcon();

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    Options = menuBar->addMenu(QStringLiteral("Options"));
    Options->setObjectName(QStringLiteral("Options"));
    // addItem appends to Options in call order, so the menu lists the items in the order of these
    // lines.
    StopFlashingText = addItem("StopFlashingText", "Stop Flashing Text", &frmTomeOfKnowledge::StopFlashingText_Click);
    StartFlashingText =
        addItem("StartFlashingText", "Start Flashing Text", &frmTomeOfKnowledge::StartFlashingText_Click);
    Red = addItem("Red", "Red Book Text", &frmTomeOfKnowledge::Red_Click);
    Green = addItem("Green", "Green Book Text", &frmTomeOfKnowledge::Green_Click);
    Orange = addItem("Orange", "Orange Book Text", &frmTomeOfKnowledge::Orange_Click);
    Blue = addItem("Blue", "Blue Book Text", &frmTomeOfKnowledge::Blue_Click);
    Eight = addItem("Eight", "Font Size 8", &frmTomeOfKnowledge::Eight_Click);
    Ten = addItem("Ten", "Font Size 10", &frmTomeOfKnowledge::Ten_Click);
    Twelve = addItem("Twelve", "Font Size 12 (Standard)", &frmTomeOfKnowledge::Twelve_Click);
    Sixteen = addItem("Sixteen", "Font Size 16", &frmTomeOfKnowledge::Sixteen_Click);
    clearAllText = addItem("clearAllText", "CLEAR ALL TEXT FROM THE TOME OF KNOWLEDGE",
                           &frmTomeOfKnowledge::clearAllText_Click);

    // The layout's client area lies under the menu bar; the background picture starts there.
    const int menuHeight = menuBar->sizeHint().height();
    // 7710 by 5925 twips, turned into pixels; this is the area below the menu bar.
    const QRect client = twipsRect(0, 0, 7710, 5925);
    menuBar->setGeometry(0, 0, client.width(), menuHeight);
    // The fixed height adds the menu bar, so the client area keeps its full size.
    setFixedSize(client.width(), menuHeight + client.height());
    auto* clientArea = new QWidget(this);
    // Shifted down by the menu height, so the children's twips coordinates count from just below
    // the menu.
    clientArea->setGeometry(client.translated(0, menuHeight));
    auto* background = new QLabel(clientArea);
    background->setPixmap(QPixmap(QString::fromLatin1(resource::tomeBackground)));
    background->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Covers the whole client area; it is created before the other children, so they are drawn
    // above it.
    background->setGeometry(clientArea->rect());
    centreOnScreen();

    lblKnowledge = new Label(clientArea, QStringLiteral("lblKnowledge"));
    setTwipsGeometry(lblKnowledge, 1440, 360, 4935, 495);
    lblKnowledge->setText(QStringLiteral("THE TOME OF KNOWLEDGE"));
    lblKnowledge->setFont(lydianFont(20.25));
    fitCaption(lblKnowledge);
    setForeColor(lblKnowledge, vbColor(0x000000));
    setBackColorOf(lblKnowledge, vbColor(0x212381));

    txtTheText = new QPlainTextEdit(clientArea);
    txtTheText->setObjectName(QStringLiteral("txtTheText"));
    // A journal line can be a pasted page without a blank, which Qt's own layout would take
    // minutes to wrap.
    auto* journalText = new QTextDocument(txtTheText);
    // Both the layout and the document have parents, so each is deleted along with its parent.
    journalText->setDocumentLayout(new LongWordTextLayout(journalText));
    txtTheText->setDocument(journalText);
    setTwipsGeometry(txtTheText, 360, 1080, 6975, 4575);
    txtTheText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTheText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtTheText->setTabChangesFocus(true);
    // Matches the menu's "Font Size 12 (Standard)" item.
    txtTheText->setFont(lydianFont(12));
    // The same value Blue_Click passes, so the box starts in the colour of the Blue item.
    setForeColor(txtTheText, vbColor(0xFF0000));
    setBackColorOf(txtTheText, vbColor(0x000000));
    txtTheText->setFocus();

    tmrKnowledge = new QTimer(this);
    tmrKnowledge->setObjectName(QStringLiteral("tmrKnowledge"));
    connect(tmrKnowledge, &QTimer::timeout, this, &frmTomeOfKnowledge::tmrKnowledge_Timer);
}

QAction* frmTomeOfKnowledge::addItem(const char* name, const char* caption,
                                     void (frmTomeOfKnowledge::*handler)())
{
    QAction* item = Options->addAction(QString::fromLatin1(caption));
    item->setObjectName(QString::fromLatin1(name));
    // The pointer to a member function lets one helper wire all eleven items to their own slots.
    connect(item, &QAction::triggered, this, handler);
    return item;
}

void frmTomeOfKnowledge::Form_Load()
{
    // The box shows the journal's first lines at once and takes in the rest while the window
    // already answers: a journal of a million lines would otherwise hold the board for seconds.
    journalFill = new TextBoxFill(txtTheText, readJournalText());
}

void frmTomeOfKnowledge::tmrKnowledge_Timer()
{
    // The count runs 1 and then back to 0, so the ticks alternate red and black.
    ++flashCount;
    if (flashCount == 1) {
        setForeColor(lblKnowledge, vbColor(0xFF0000));
    } else {
        setForeColor(lblKnowledge, vbColor(0x000000));
        flashCount = 0;
    }
}

void frmTomeOfKnowledge::StopFlashingText_Click()
{
    // The heading keeps whichever colour the last tick gave it.
    tmrKnowledge->stop();
}

void frmTomeOfKnowledge::StartFlashingText_Click()
{
    // QTimer::start restarts a timer that is already running; one full red-and-black cycle takes
    // 800 ms.
    tmrKnowledge->start(400);
}

// The value is in blue-green-red order with red in the low byte: Red passes 0x0000FF, and Orange
// passes 0x0080FF, which is full red with half green.
void frmTomeOfKnowledge::setTextColour(std::uint32_t bgr)
{
    setForeColor(txtTheText, vbColor(bgr));
}

void frmTomeOfKnowledge::Red_Click() { setTextColour(0x0000FF); }
void frmTomeOfKnowledge::Green_Click() { setTextColour(0x00FF00); }
void frmTomeOfKnowledge::Orange_Click() { setTextColour(0x0080FF); }
void frmTomeOfKnowledge::Blue_Click() { setTextColour(0xFF0000); }

void frmTomeOfKnowledge::setTextSize(float points)
{
    // Starts from the box's current font, so only the size changes and the family is kept.
    QFont font = txtTheText->font();
    font.setPointSizeF(points);
    txtTheText->setFont(font);
}

void frmTomeOfKnowledge::Eight_Click() { setTextSize(8); }
void frmTomeOfKnowledge::Ten_Click() { setTextSize(10); }
void frmTomeOfKnowledge::Twelve_Click() { setTextSize(12); }
void frmTomeOfKnowledge::Sixteen_Click() { setTextSize(16); }

void frmTomeOfKnowledge::clearAllText_Click()
{
    // The box keeps showing the old lines until the window is loaded again.
    clearJournal();
}

} // namespace wm
