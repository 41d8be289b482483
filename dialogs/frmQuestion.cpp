/*
 * Runs the question dialog: a fixed window with a flashing prompt, a black multi-line box for the
 * question, Ask and Cancel buttons and a record checkbox. Form_Load starts a 400 ms timer that
 * switches the prompt between green and black. Ask takes the typed text with CR LF breaks and
 * answers a matching key phrase with a modal message box, showing frmCindrel when the phrase asks
 * for it. It then puts the question on the board's display label, hides itself and raises
 * answerRequested and questionAsked for the board. Form_Activate hides the dialog again once the
 * spirit has said goodbye or when there is no spirit.
 */
#include "dialogs/frmQuestion.h"

#include "board/ScreensaverBk.h"
#include "dialogs/KeyPhrases.h"
#include "dialogs/frmCindrel.h"
#include "engine/GlobalVariables.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/seam/Seam.h"
#include "platform/forms/Twips.h"
#include "resources/Resources.h"

#include <QCheckBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTimer>

namespace wm {
namespace {

// One purple for the ground of both labels and for the surround of the checkbox.
const QColor dialogPurple = vbColor(0x400040);

} // namespace

frmQuestion::frmQuestion()
{
    setWindowTitle(QString());
    setFrame(Frame::FixedSingle);
    setClientTwips(4680, 4020);
    placeAtTwips(3780, 2130);
    setPicture(QPixmap(QString::fromLatin1(resource::dialogBackground)));
    setProgramIcon();

    Label1 = new Label(this, QStringLiteral("Label1"));
    setTwipsGeometry(Label1, 120, 360, 3495, 375);
    Label1->setText(QStringLiteral("Ask what you will..."));
    Label1->setFont(lydianFont(15));
    setBackColorOf(Label1, dialogPurple);

    // Enter starts a new line of the question and Tab moves on, as in a multi-line box.
    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    setTwipsGeometry(Text1, 120, 720, 4335, 2295);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setTabChangesFocus(true);
    Text1->setFont(lydianFont(14.25));
    setForeColor(Text1, vbColor(0xFFFFFF));
    setBackColorOf(Text1, vbColor(0x000000));

    cmdAsk = new CommandButton(this, QStringLiteral("cmdAsk"), QStringLiteral("QUESTION THE SPIRIT"));
    setTwipsGeometry(cmdAsk, 600, 3120, 1215, 495);
    cmdCancel = new CommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("CANCEL"));
    setTwipsGeometry(cmdCancel, 2880, 3120, 1215, 495);

    chkRecord = new QCheckBox(this);
    chkRecord->setObjectName(QStringLiteral("chkRecord"));
    setTwipsGeometry(chkRecord, 600, 3720, 255, 255);
    // Checked by default, so answers are recorded unless the user clears it; cmdAsk_Click is the
    // only place that reads it.
    chkRecord->setChecked(true);
    // The colour goes around the box only: the box itself stays white, so its tick shows.
    QPalette around = chkRecord->palette();
    around.setColor(QPalette::Window, dialogPurple);
    chkRecord->setPalette(around);
    chkRecord->setAutoFillBackground(true);

    Label2 = new Label(this, QStringLiteral("Label2"), Label::Align::Left);
    setTwipsGeometry(Label2, 960, 3720, 3135, 255);
    Label2->setText(QStringLiteral("Record answer in the Tome of Knowledge"));
    Label2->setFont(lydianFont(9.75));
    setForeColor(Label2, vbColor(0x00FF00));
    setBackColorOf(Label2, dialogPurple);

    tmrQuestion = new QTimer(this);
    tmrQuestion->setObjectName(QStringLiteral("tmrQuestion"));

    setTabOrder(Text1, cmdAsk);
    setTabOrder(cmdAsk, cmdCancel);
    setTabOrder(cmdCancel, chkRecord);
    // The question box has the focus first, so typing starts at once.
    Text1->setFocus();

    connect(cmdAsk, &QPushButton::clicked, this, &frmQuestion::cmdAsk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmQuestion::cmdCancel_Click);
    connect(tmrQuestion, &QTimer::timeout, this, &frmQuestion::tmrQuestion_Timer);
}

void frmQuestion::Form_Load()
{
    // Each tick flips Label1 once, so one green-and-black cycle takes 800 ms.
    tmrQuestion->start(400);
}

void frmQuestion::Form_Activate()
{
    // Runs each time the window is activated, so a goodbye drawn after the last question closes
    // the dialog the next time it comes up.
    if (spiritSaidGoodbye)
        hide();
    if (noSpirit)
        hide();
}

QString frmQuestion::typedQuestion() const
{
    // toPlainText separates lines with a bare "\n", so "Will I\nwin?" comes back as "Will
    // I\r\nwin?".
    return Text1->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void frmQuestion::cmdAsk_Click()
{
    // Stored first, so the key-phrase lookup and the board label see the same CR LF text.
    questionText = typedQuestion();

    // The box is modal: the hand-over below waits until the user has closed it.
    if (const KeyPhrase* phrase = findKeyPhrase(questionText)) {
        seam().messageBox(QString::fromLatin1(phrase->prompt), vbInformation, QString::fromLatin1(phrase->title));
        if (phrase->showsDedication)
            frmCindrel::show();
    }

    ScreensaverBk& board = ScreensaverBk::get();
    board.lblDisplayTheQuestion->setText(questionText);
    hide();
    // messageShown is cleared and answerRequested is raised; generateAnswer answers only while
    // answerRequested is set and then clears it.
    messageShown = false;
    answerRequested = true;
    questionAsked = true;
    if (board.floatingCursor->isHidden())
        board.floatingCursor->show();
    // Taken from the checkbox as it stands at the click; Cancel leaves recordAnswer as it was.
    recordAnswer = chkRecord->isChecked();
}

void frmQuestion::cmdCancel_Click()
{
    // Only hides: no flag changes, and the typed text stays in the box for the next showing.
    hide();
}

void frmQuestion::tmrQuestion_Timer()
{
    ++questionFlashCount;
    // The count runs 1 and then back to 0, so the ticks alternate green and black.
    if (questionFlashCount == 1) {
        setForeColor(Label1, vbColor(0x00FF00));
    } else {
        setForeColor(Label1, vbColor(0x000000));
        questionFlashCount = 0;
    }
}

} // namespace wm
