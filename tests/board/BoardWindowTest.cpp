// The board window, its click areas, the information pop-up and the fight dialog's window,
// offscreen on a 1920 x 1080 screen, also at a device pixel ratio of 2.
#include "tests/board/BoardFixture.h"

#include "platform/forms/Twips.h"
#include "tests/gui_support/ProgramEnded.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace wm::test {
namespace {

// Each test starts from a board loaded from levelOne and shown, so the tests can click its
// controls at once; the helpers find a control by its board position in twips or click one at its
// centre.
class BoardWindow : public BoardTest {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so that the fixture's state exists before the board is loaded
        // and shown.
        BoardTest::SetUp();
        loadBoard(levelOne, {1, 1, 1, 1});
        ScreensaverBk::show();
    }
    // The control that a click at a board position (in twips) reaches.
    QWidget* controlAt(int left, int top) { return board().childAt(twipsToPixels(left), twipsToPixels(top)); }
    // The click lands at the centre of the control's own rect, so it hits the control whatever its
    // size or place on the board.
    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center()); }
};

// The label and cursor rectangles are in pixels of the screen's layout, not in twips.
TEST_F(BoardWindow, CoversTheScreenBorderlessUnderItsSingleInstanceName)
{
    EXPECT_EQ(board().windowTitle(), QStringLiteral("screensaverBK"));
    EXPECT_TRUE(board().windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(board().geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_EQ(board().cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(board().lblSpiritName->geometry(), QRect(120, 328, 505, 49));
    EXPECT_EQ(board().floatingCursor->geometry(), QRect(360, 128, 32, 32));
}

// One row of the table below: a name for the failure message, a point in twips and the widget that
// childAt must return there.
struct AreaCase {
    const char* name;
    int left; // a point inside the element, in twips
    int top;
    QWidget* control;
};

TEST_F(BoardWindow, EveryElementIsFoundAtItsPlace)
{
    // Each point lies inside its element, so childAt must report exactly that widget and no
    // sibling that overlaps the point.
    const AreaCase areas[] = {
        {"lblBanish", 2000, 7700, board().lblBanish},
        {"lblBanish2", 2100, 8350, board().lblBanish2},
        {"lblSummon", 10000, 7800, board().lblSummon},
        {"lblFight", 5300, 8450, board().lblFight},
        {"lblQuestion", 7200, 8450, board().lblQuestion},
        {"lblCreateSpirit", 9900, 8500, board().lblCreateSpirit},
        {"lblOptions", 500, 8700, board().lblOptions},
        {"imgBook", 11500, 8500, board().imgBook},
        {"lblSpiritName", 5500, 5200, board().lblSpiritName},
        {"floatingCursor", 5500, 2000, board().floatingCursor},
        {"lblSun", 2800, 600, board().lblSun},
        {"lblMoon", 9000, 700, board().lblMoon},
        {"imgAir", 5600, 3900, board().imgAir},
    };
    // Each row is checked on its own with its name streamed in, so one misplaced element does not
    // hide the others.
    for (const AreaCase& area : areas)
        EXPECT_EQ(controlAt(area.left, area.top), area.control) << area.name;
    // A point past the whole layout must hit no child at all, so a click there reaches the board
    // itself.
    EXPECT_EQ(controlAt(11000, 11000), nullptr) << "below the layout lies the bare board";
}

// Clicks on elements without a handler, a click on the bare board and Escape must leave the board
// visible and load neither the information box nor the fight dialog.
TEST_F(BoardWindow, ElementsWithoutAHandlerLeaveTheBoardAsItWas)
{
    for (Label* element : {board().lblSun, board().lblMoon, board().imgAir, board().lblMessage})
        click(element);
    // This point goes straight to QTest, so it is in pixels, not in twips as with controlAt.
    QTest::mouseClick(&board(), Qt::LeftButton, {}, QPoint(1500, 900));
    QTest::keyClick(&board(), Qt::Key_Escape);
    EXPECT_TRUE(board().isVisible());
    EXPECT_FALSE(InfoBox::isLoaded());
    EXPECT_FALSE(frmFight::isLoaded());
}

// Ending the program shows up here as a ProgramEnded exception carrying its status; reaching the
// line after the click means the click returned normally.
TEST_F(BoardWindow, BothBanishAreasEndTheProgramWithStatusZero)
{
    for (Label* banish : {board().lblBanish, board().lblBanish2}) {
        try {
            click(banish);
            ADD_FAILURE() << banish->objectName().toStdString() << " did not end the program";
        } catch (const ProgramEnded& ended) {
            EXPECT_EQ(ended.status, 0);
        }
    }
}

TEST_F(BoardWindow, ACloseRequestFromOutsideIsIgnored)
{
    // close() returns false when the close event was ignored, and the board must then stay both
    // visible and loaded.
    EXPECT_FALSE(board().close());
    EXPECT_TRUE(board().isVisible());
    EXPECT_TRUE(ScreensaverBk::isLoaded());
}

// childAt skips hidden widgets, so once the click has hidden the cursor the same point no longer
// reaches it.
TEST_F(BoardWindow, ClickingTheCursorHidesItAndAHiddenCursorTakesNoClick)
{
    click(board().floatingCursor);
    EXPECT_TRUE(board().floatingCursor->isHidden());
    EXPECT_NE(controlAt(5500, 2000), board().floatingCursor);
}

// The expected name and description come from the fixture's spirit; their leading and trailing
// spaces are part of the expected text.
TEST_F(BoardWindow, TheNameOpensTheInformationOnlyWithASpirit)
{
    click(board().lblSpiritName);
    ASSERT_TRUE(InfoBox::isLoaded());
    InfoBox& info = InfoBox::get();
    EXPECT_TRUE(info.isVisible());
    EXPECT_EQ(info.windowTitle(), QStringLiteral("Spirit Information"));
    EXPECT_EQ(info.Label1->text(), QStringLiteral("Wendigo "));
    EXPECT_EQ(info.Text1->toPlainText(), QStringLiteral(" A hungry spirit"));
    EXPECT_EQ(info.size(), QSize(312, 212));
    EXPECT_EQ(info.pos(), QPoint(84, 112));
}

// Hiding the box keeps it loaded, so the second click shows it with the spirit it was built with;
// only after it is closed and deleted does a click build a new box that reads the changed spirit.
TEST_F(BoardWindow, TheInformationKeepsItsSpiritUntilClosed)
{
    click(board().lblSpiritName);
    spirit = {QStringLiteral("Banshee "), QStringLiteral(" A wailing spirit"), {}};
    InfoBox::get().hide();
    click(board().lblSpiritName);
    EXPECT_EQ(InfoBox::get().Label1->text(), QStringLiteral("Wendigo "));
    EXPECT_TRUE(InfoBox::get().isVisible());

    InfoBox::get().close();
    // Closing only schedules the deletion; delivering DeferredDelete at once lets the next line
    // see the box unloaded without running an event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(InfoBox::isLoaded());
    click(board().lblSpiritName);
    EXPECT_EQ(InfoBox::get().Label1->text(), QStringLiteral("Banshee "));
    EXPECT_EQ(InfoBox::get().Text1->toPlainText(), QStringLiteral(" A wailing spirit"));
}

TEST_F(BoardWindow, WithoutASpiritTheNameOpensNothing)
{
    // With the flag set, the click must not even create the information box.
    noSpirit = true;
    click(board().lblSpiritName);
    EXPECT_FALSE(InfoBox::isLoaded());
}

// The screen is sampled at every pause of the script; all three samples must match the board, so
// no jump is still unpainted when the pause after it begins.
TEST_F(BoardWindow, EveryJumpOfATraceIsPaintedBeforeThePauseAfterIt)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board()));
    QCoreApplication::processEvents(); // the first frame
    std::vector<bool> shownAtPauses;
    // The callback appends one sample per pause, so the vector's length also checks how many
    // pauses there were.
    script.onPause = [&] { shownAtPauses.push_back(screenShowsTheBoard(board())); };
    board().lblMessage->setText(QStringLiteral("YES"));
    messageType = QStringLiteral("YESNO");
    questionAsked = true;
    script.queueDraw(1, 15);
    script.queueDraw(1, 4);
    board().Timer1_Timer();
    EXPECT_EQ(shownAtPauses, (std::vector<bool>{true, true, true}));
}

// No events are processed between each change and its check, so the screen must follow the
// cursor's hiding and showing at once.
TEST_F(BoardWindow, TheCursorLeavesAndReturnsToTheScreenAtOnceWhenHiddenAndShown)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board()));
    QCoreApplication::processEvents(); // the first frame
    click(board().floatingCursor);
    EXPECT_TRUE(screenShowsTheBoard(board())) << "hidden by its click";
    board().floatingCursor->show(); // as the question dialog does, between ticks
    EXPECT_TRUE(screenShowsTheBoard(board())) << "shown again";
}

// Notes the regions that a widget is asked to paint.
class PaintRegions : public QObject {
public:
    // The union of every region seen in a paint event; it only grows.
    QRegion painted;
    // Returns false so that the paint event still reaches the widget; the filter only watches.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent*>(e)->region();
        return false;
    }
};

// The board's paints are watched, not the label's, so the test sees what the board repaints around
// the moving name.
TEST_F(BoardWindow, ARecolouredSwayingNameRepaintsItsLinesAndNotTheWholeLabel)
{
    SpiritNameLabel* name = board().lblSpiritName;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&board()));
    // Hiding the cursor first keeps its own paints out of the collected regions.
    board().floatingCursor_Click(); // a tick without the cursor's paints
    QCoreApplication::processEvents(); // the first frame
    PaintRegions boardPaints;
    board().installEventFilter(&boardPaints);
    const QRect before = name->geometry();
    const QRect linesBefore = name->linesGeometry();

    script.queueDraw(12, 15);
    script.queueDraw(1, 4);
    board().Timer1_Timer(); // the first step of the sway: 50 twips, 3 pixels
    QCoreApplication::processEvents();

    // The bounding rectangle of all collected paints must stay smaller than the label, so the
    // whole label was not repainted.
    const QRect lines = boardPaints.painted.boundingRect();
    ASSERT_FALSE(lines.isEmpty()) << "the recoloured name is painted";
    EXPECT_LT(lines.width(), name->width() / 2) << "\"Wendigo \" is far narrower than its label";
    EXPECT_LT(lines.height(), name->height());
    // The board repaints where the lines were and are.
    EXPECT_TRUE((boardPaints.painted - name->linesGeometry() - linesBefore).isEmpty());
    // The sway's first step moves the label 3 pixels to the right and not at all vertically.
    EXPECT_EQ(name->geometry(), before.translated(3, 0));
}

// A label whose text changes after a first draw must draw exactly like a new label built with that
// text, so a layout of the old text may not linger.
TEST(SpiritNameLabel, IsLaidOutAfreshWhenItsTextChanges)
{
    QWidget backdrop;
    const auto nameLabel = [&backdrop](const QString& text) {
        auto* label = new SpiritNameLabel(&backdrop, QStringLiteral("name"));
        setTwipsGeometry(label, 1800, 4920, 7575, 735);
        label->setFont(lydianFont(27.75));
        label->setForeColor(qbColor(14));
        label->setText(text);
        return label;
    };
    // The lines as the board's layer draws them.
    const auto drawn = [&backdrop](SpiritNameLabel* label) {
        // A transparent premultiplied image, so only the pixels of the lines differ from empty.
        QImage image(backdrop.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        label->paintLines(painter);
        return image;
    };
    backdrop.resize(800, 600);
    SpiritNameLabel* summoned = nameLabel(QStringLiteral("Wendigo "));
    // The first draw lays out the short name, so a stale layout would show in the comparison
    // below.
    drawn(summoned); // lays out the first name
    summoned->setText(QStringLiteral("Banshee of the Long Moor Road "));
    // The fresh label gets the same backdrop, geometry, font and colour, so its text is the only
    // input that differs.
    EXPECT_EQ(drawn(summoned), drawn(nameLabel(summoned->text())));
}

// The tests below click lblFight before calling fight().
class FightWindow : public BoardWindow {
protected:
    frmFight& fight() { return frmFight::get(); }
};

// Checks the dialog's texts, its hidden and shown parts, its size and that it is centred on the
// primary screen.
TEST_F(FightWindow, TheFightAreaLoadsTheDialogWithTheSpiritAndItsRunes)
{
    click(board().lblFight);
    ASSERT_TRUE(frmFight::isLoaded());
    EXPECT_TRUE(fight().isVisible());
    EXPECT_EQ(fight().lblFightName->text(), QStringLiteral("Wendigo "));
    EXPECT_EQ(fight().lblInstruct->text(), fightWarningText);
    EXPECT_EQ(fightWarningText.size(), 355);
    EXPECT_TRUE(fight().Label1->isHidden());
    for (Label* loss : {fight().lblLoss1, fight().lblLoss2, fight().lblLoss3, fight().lblLoss4})
        EXPECT_TRUE(loss->text().isEmpty());
    for (Label* rune : {fight().imgFightAir, fight().imgFightEarth, fight().imgFightWater, fight().imgFightFire})
        EXPECT_FALSE(rune->isHidden());
    EXPECT_TRUE(fight().cmdFight->isEnabled());
    EXPECT_TRUE(fight().lstSummon->isHidden());
    EXPECT_TRUE(fight().lstPerm->isHidden());
    EXPECT_EQ(fight().size(), QSize(443, 461));
    EXPECT_EQ(fight().geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
}

// Flee only hides the dialog: the next click brings back the same object, still holding the text
// set before fleeing.
TEST_F(FightWindow, FleeHidesAndTheNextClickShowsTheSameDialog)
{
    click(board().lblFight);
    frmFight* first = &fight();
    fight().lblInstruct->setText(QStringLiteral("a result"));
    click(fight().cmdCancel);
    EXPECT_FALSE(first->isVisible());
    click(board().lblFight);
    EXPECT_EQ(&fight(), first);
    EXPECT_TRUE(fight().isVisible());
    EXPECT_EQ(fight().lblInstruct->text(), QStringLiteral("a result"));
}

// Closing unloads the dialog, so the next click builds a new one: the changed states are gone and
// the changed spirit name is read afresh.
TEST_F(FightWindow, TheCloseBoxUnloadsAndTheNextLoadStartsAfresh)
{
    click(board().lblFight);
    fight().cmdFight->setEnabled(false);
    fight().Label1->show();
    spirit.name = QStringLiteral("Banshee ");
    fight().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmFight::isLoaded());

    click(board().lblFight);
    EXPECT_TRUE(fight().cmdFight->isEnabled());
    EXPECT_TRUE(fight().Label1->isHidden());
    EXPECT_EQ(fight().lblFightName->text(), QStringLiteral("Banshee "));
}

// Each flag in turn makes the clicked dialog load but stay hidden; the flag is cleared before the
// next round.
TEST_F(FightWindow, HidesItselfWhenActivatedWithoutASpiritOrAfterGoodbye)
{
    for (bool* flag : {&noSpirit, &spiritSaidGoodbye}) {
        *flag = true;
        click(board().lblFight);
        EXPECT_TRUE(frmFight::isLoaded());
        EXPECT_FALSE(fight().isVisible());
        *flag = false;
        // The board is shown again so the next round clicks on a shown board, as this one did.
        ScreensaverBk::show();
    }
}

} // namespace
} // namespace wm::test
