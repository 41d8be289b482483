// The question dialog: the hand-over of every question to the board, its activation rule,
// Cancel and the close box, and the flashing prompt.
#include "tests/question/QuestionFixture.h"

#include "platform/forms/Twips.h"

#include <QApplication>
#include <QCheckBox>

namespace wm::test {
namespace {

// The flash changes the label's WindowText role, so the tests read that role.
QColor textColour(const QWidget* control)
{
    return control->palette().color(QPalette::WindowText);
}

struct AskCase {
    const char* label;
    QString typed;        // "\n" is the Enter key
    QString questionText; // what the board is handed
    // Whether exactly one information box is expected; only an exact key phrase shows one.
    bool keyPhraseBox;
};

class AskHandsOver : public QuestionTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(AskHandsOver, EveryQuestionReachesTheBoard)
{
    const AskCase& c = GetParam();
    // The flag is set first so the test can see that asking clears it.
    messageShown = true; // the previous answer has been traced
    // Set beforehand so the check below proves the label was replaced, even when the new question
    // is empty.
    board().lblDisplayTheQuestion->setText(QStringLiteral("an older question"));

    frmQuestion& dialog = ask(c.typed);

    EXPECT_EQ(questionText, c.questionText);
    EXPECT_EQ(board().lblDisplayTheQuestion->text(), c.questionText);
    EXPECT_EQ(script.messageBoxes().size(), c.keyPhraseBox ? 1u : 0u);
    // Every case, including an empty question and near misses of a key phrase, must hide the
    // dialog and set every hand-over flag below.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(messageShown);
    EXPECT_TRUE(answerRequested);
    EXPECT_TRUE(questionAsked);
    EXPECT_TRUE(recordAnswer);
}

// "\n" typed as Enter reaches the board as "\r\n", which is why "PALE OMEN SIGIL #5" followed by
// Enter no longer matches a key phrase. Leading blanks and a trailing blank are kept, not trimmed.
INSTANTIATE_TEST_SUITE_P(
    Questions, AskHandsOver,
    ::testing::Values(
        AskCase{"Ordinary", QStringLiteral("Will it rain?"), QStringLiteral("Will it rain?"), false},
        AskCase{"Empty", QString(), QString(), false},
        AskCase{"KeyPhrase", QStringLiteral("Who made this program?"), QStringLiteral("Who made this program?"), true},
        AskCase{"KeyPhraseInLowerCase", QStringLiteral("who made this program?"),
                QStringLiteral("who made this program?"), false},
        AskCase{"KeyPhraseAndBlank", QStringLiteral("Who made this program? "),
                QStringLiteral("Who made this program? "), false},
        AskCase{"KeyPhraseAndEnter", QStringLiteral("PALE OMEN SIGIL #5\n"), QStringLiteral("PALE OMEN SIGIL #5\r\n"),
                false},
        AskCase{"TwoLines", QStringLiteral("Is it\nnear?"), QStringLiteral("Is it\r\nnear?"), false},
        AskCase{"LeadingBlanksKept", QStringLiteral("  Why?"), QStringLiteral("  Why?"), false}),
    [](const ::testing::TestParamInfo<AskCase>& info) { return std::string(info.param.label); });

TEST_F(QuestionTest, RecordBoxDecidesWhetherTheAnswerIsRecorded)
{
    frmQuestion& dialog = openDialog();
    // The record box starts checked, so one click unchecks it; recordAnswer is set true first so
    // that asking must clear it.
    ASSERT_TRUE(dialog.chkRecord->isChecked());
    QTest::mouseClick(dialog.chkRecord, Qt::LeftButton);
    ASSERT_FALSE(dialog.chkRecord->isChecked());
    recordAnswer = true;
    QTest::mouseClick(dialog.cmdAsk, Qt::LeftButton);
    EXPECT_FALSE(recordAnswer);

    // The return value is not needed because the earlier reference still names the same window:
    // asking only hid it. The box keeps its unchecked state, so one click checks it again.
    openDialog();
    QTest::mouseClick(dialog.chkRecord, Qt::LeftButton);
    QTest::mouseClick(dialog.cmdAsk, Qt::LeftButton);
    EXPECT_TRUE(recordAnswer);
}

TEST_F(QuestionTest, AskShowsAHiddenFloatingCursorWhereItIs)
{
    // The click hides the cursor, and its position is taken first so the test can check that
    // showing it again does not move it.
    board().floatingCursor_Click();
    const QPoint where = board().floatingCursor->pos();
    ASSERT_TRUE(board().floatingCursor->isHidden());
    ask(QStringLiteral("Are you there?"));
    EXPECT_FALSE(board().floatingCursor->isHidden());
    EXPECT_EQ(board().floatingCursor->pos(), where);
}

TEST_F(QuestionTest, EachAskRequestsAnotherAnswer)
{
    ask(QStringLiteral("First?"));
    answerRequested = false; // the board's tick has answered it
    // Set again so the test can see that the second ask clears it too.
    messageShown = true;
    ask(QStringLiteral("Second?"));
    EXPECT_TRUE(answerRequested);
    EXPECT_FALSE(messageShown);
    EXPECT_TRUE(questionAsked);
    // The board is handed the second question, replacing the first.
    EXPECT_EQ(questionText, QStringLiteral("Second?"));
}

// A seam that notes the hand-over while the key phrase's box is open.
class BoxWatcher : public ScriptedSeam {
public:
    // Each field starts at the opposite of what the test expects, so the checks fail if messageBox
    // is never called.
    bool dialogVisible = false;
    bool answerRequestedDuringBox = true;
    bool pictureLoadedDuringBox = true;
    QString boardQuestionDuringBox;

    // Takes a snapshot of the dialog, the picture window and the board at the moment the box
    // opens, then lets the base class record the call as usual.
    int messageBox(const QString& prompt, int code, const QString& title) override
    {
        dialogVisible = frmQuestion::get().isVisible();
        answerRequestedDuringBox = answerRequested;
        pictureLoadedDuringBox = frmCindrel::isLoaded();
        boardQuestionDuringBox = ScreensaverBk::get().lblDisplayTheQuestion->text();
        return ScriptedSeam::messageBox(prompt, code, title);
    }
};

TEST_F(QuestionTest, DedicationPictureFollowsItsBoxThenTheBoardIsHandedTheQuestion)
{
    frmQuestion& dialog = openDialog();
    BoxWatcher watcher;
    type(dialog, QStringLiteral("PALE OMEN SIGIL #2"));
    QTest::mouseClick(dialog.cmdAsk, Qt::LeftButton);

    // While the box is open the dialog is still shown, no answer has been requested, the picture
    // is not loaded and the board's question label is still empty.
    ASSERT_EQ(watcher.messageBoxes().size(), 1u);
    EXPECT_EQ(watcher.messageBoxes()[0].title, QStringLiteral("SECRET #2"));
    EXPECT_EQ(watcher.messageBoxes()[0].prompt, QStringLiteral("To whom is this program dedicated?"));
    EXPECT_EQ(watcher.messageBoxes()[0].code, vbInformation);
    EXPECT_TRUE(watcher.dialogVisible);
    EXPECT_FALSE(watcher.answerRequestedDuringBox);
    EXPECT_FALSE(watcher.pictureLoadedDuringBox);
    EXPECT_EQ(watcher.boardQuestionDuringBox, QString());

    // Only after the box returns does the picture window appear. Its title ends in '!', unlike the
    // box's title.
    ASSERT_TRUE(frmCindrel::isLoaded());
    const frmCindrel& picture = frmCindrel::get();
    EXPECT_TRUE(picture.isVisible());
    EXPECT_EQ(picture.windowTitle(), QStringLiteral("SECRET #2!"));
    // The window and image sizes are fixed pixel values; the image frame starts 8 pixels above the
    // window's top.
    EXPECT_EQ(picture.size(), QSize(345, 424));
    EXPECT_EQ(picture.Image1->geometry(), QRect(8, -8, 327, 432));
    EXPECT_EQ(picture.Image1->pixmap().size(), QSize(327, 432));
    EXPECT_EQ(picture.Image1->toolTip(), QStringLiteral("Cindrel"));
    // The dialog hides and the board gets the question only after the picture is shown.
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(answerRequested);
    EXPECT_EQ(board().lblDisplayTheQuestion->text(), QStringLiteral("PALE OMEN SIGIL #2"));
}

// A second SIGIL #2 ask must reuse the loaded picture window rather than create another one.
TEST_F(QuestionTest, DedicationPictureShownAgainIsTheSameWindow)
{
    ask(QStringLiteral("PALE OMEN SIGIL #2"));
    const frmCindrel* first = &frmCindrel::get();
    ask(QStringLiteral("PALE OMEN SIGIL #2"));
    EXPECT_EQ(&frmCindrel::get(), first);
    EXPECT_TRUE(first->isVisible());
}

struct ActivationCase {
    const char* label;
    bool noSpiritCame;
    bool saidGoodbye;
    bool staysShown;
};

class ActivationRule : public QuestionTest, public ::testing::WithParamInterface<ActivationCase> {};

// Both flags are set before the dialog opens. The dialog stays shown only when a spirit came and
// has not said goodbye; the four cases cover every combination.
TEST_P(ActivationRule, DialogHidesWithoutASpiritToAnswer)
{
    noSpirit = GetParam().noSpiritCame;
    spiritSaidGoodbye = GetParam().saidGoodbye;
    EXPECT_EQ(openDialog().isVisible(), GetParam().staysShown);
}

INSTANTIATE_TEST_SUITE_P(States, ActivationRule,
                         ::testing::Values(ActivationCase{"SpiritPresent", false, false, true},
                                           ActivationCase{"NoSpirit", true, false, false},
                                           ActivationCase{"AfterGoodbye", false, true, false},
                                           ActivationCase{"Both", true, true, false}),
                         [](const ::testing::TestParamInfo<ActivationCase>& info) {
                             return std::string(info.param.label);
                         });

// Cancel only hides the dialog: no answer is requested and the board is handed nothing.
TEST_F(QuestionTest, CancelKeepsTheQuestionAndTheCloseBoxStartsAfresh)
{
    frmQuestion& dialog = openDialog();
    type(dialog, QStringLiteral("Half a\nquestion"));
    QTest::mouseClick(dialog.chkRecord, Qt::LeftButton);
    QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(answerRequested);
    EXPECT_EQ(questionText, QString());

    // Reopening after Cancel returns the same object, with the typed text and the unchecked record
    // box still in place.
    frmQuestion& again = openDialog();
    EXPECT_EQ(&again, &dialog);
    EXPECT_EQ(again.Text1->toPlainText(), QStringLiteral("Half a\nquestion"));
    EXPECT_FALSE(again.chkRecord->isChecked());

    // The close box unloads the dialog after the deferred deletion, so the next open builds a
    // fresh one with empty text, a checked record box and a running flash timer.
    closeWithCloseBox<frmQuestion>();
    EXPECT_FALSE(frmQuestion::isLoaded());
    frmQuestion& fresh = openDialog();
    EXPECT_TRUE(fresh.isVisible());
    EXPECT_EQ(fresh.Text1->toPlainText(), QString());
    EXPECT_TRUE(fresh.chkRecord->isChecked());
    EXPECT_TRUE(fresh.tmrQuestion->isActive());
}

// Escape does not cancel, and Return in the question box inserts a line break instead of asking.
TEST_F(QuestionTest, EscapeDoesNothingAndEnterStartsANewLine)
{
    frmQuestion& dialog = openDialog();
    type(dialog, QStringLiteral("Why"));
    QTest::keyClick(dialog.Text1, Qt::Key_Return);
    QTest::keyClick(dialog.Text1, Qt::Key_Escape);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(answerRequested);
    EXPECT_EQ(dialog.Text1->toPlainText(), QStringLiteral("Why\n"));
}

TEST_F(QuestionTest, TabGoesFromTheQuestionToAskCancelAndTheRecordBox)
{
    frmQuestion& dialog = openDialog();
    // The focus widget is only reliable once the window is active, so the test waits for that
    // first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::focusWidget(), dialog.Text1);
    QTest::keyClicks(dialog.Text1, QStringLiteral("Why?"));
    // The Tab order runs from the question to Ask, Cancel, the record box and back to the
    // question.
    for (QWidget* next : {static_cast<QWidget*>(dialog.cmdAsk), static_cast<QWidget*>(dialog.cmdCancel),
                          static_cast<QWidget*>(dialog.chkRecord), static_cast<QWidget*>(dialog.Text1)}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->objectName().toStdString();
    }
    EXPECT_EQ(dialog.Text1->toPlainText(), QStringLiteral("Why?")); // Tab typed nothing
}

// The timer ticks every 400 ms. The wait allows up to 1000 ms for the first tick, which turns the
// prompt green and sets the count to 1.
TEST_F(QuestionTest, PromptFlashesGreenAndBlackFromTheFirstTick)
{
    frmQuestion& dialog = openDialog();
    const QColor before = textColour(dialog.Label1);
    EXPECT_EQ(dialog.tmrQuestion->interval(), 400);
    EXPECT_TRUE(dialog.tmrQuestion->isActive());
    EXPECT_TRUE(QTest::qWaitFor([&] { return textColour(dialog.Label1) != before; }, 1000));
    EXPECT_EQ(textColour(dialog.Label1), vbColor(0x00FF00));
    EXPECT_EQ(questionFlashCount, 1);

    // Stopping the timer keeps real ticks from mixing with the manual calls, so each call advances
    // exactly one phase: black with a count of 0, then green again.
    dialog.tmrQuestion->stop(); // the phases from here on, one tick at a time
    dialog.tmrQuestion_Timer();
    EXPECT_EQ(textColour(dialog.Label1), vbColor(0x000000));
    EXPECT_EQ(questionFlashCount, 0);
    dialog.tmrQuestion_Timer();
    EXPECT_EQ(textColour(dialog.Label1), vbColor(0x00FF00));
}

// Cancel hides the dialog but leaves its timer running.
TEST_F(QuestionTest, FlashGoesOnWhileHiddenAndItsPhaseOutlivesTheWindow)
{
    frmQuestion& dialog = openDialog();
    QTest::mouseClick(dialog.cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(dialog.tmrQuestion->isActive());

    // questionFlashCount outlives the window. After this tick it is 1, so the fresh window's first
    // tick turns the prompt black and the count to 0, rather than starting with green.
    dialog.tmrQuestion_Timer(); // green, phase 1
    closeWithCloseBox<frmQuestion>();
    frmQuestion& fresh = openDialog();
    fresh.tmrQuestion_Timer();
    EXPECT_EQ(textColour(fresh.Label1), vbColor(0x000000));
    EXPECT_EQ(questionFlashCount, 0);
}

// Positions and sizes are in pixels; twipsRect gives the Ask button's rectangle from twips. The
// question box shows white text on black.
TEST_F(QuestionTest, LayoutPlacesTheDialogAndItsControls)
{
    frmQuestion& dialog = openDialog();
    EXPECT_EQ(dialog.windowTitle(), QString());
    EXPECT_EQ(dialog.geometry().topLeft(), QPoint(252, 142));
    EXPECT_EQ(dialog.size(), QSize(312, 268));
    EXPECT_EQ(dialog.cmdAsk->text(), QStringLiteral("QUESTION THE SPIRIT"));
    EXPECT_EQ(dialog.cmdCancel->text(), QStringLiteral("CANCEL"));
    EXPECT_EQ(dialog.cmdAsk->geometry(), twipsRect(600, 3120, 1215, 495));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Record answer in the Tome of Knowledge"));
    EXPECT_EQ(dialog.Text1->palette().color(QPalette::Text), vbColor(0xFFFFFF));
    EXPECT_EQ(dialog.Text1->palette().color(QPalette::Base), vbColor(0x000000));
}

} // namespace
} // namespace wm::test
