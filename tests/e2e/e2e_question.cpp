// A question on a real X server: the board's Question area, the question dialog, the answer
// traced on the board and the line it leaves in the journal.
#include "tests/e2e/EndToEnd.h"
#include "tests/e2e/TwoMonitors.h"
#include "tests/e2e/WaylandSession.h"
#include "tests/e2e/WindowManager.h"
#include "tests/e2e/X11HostWindow.h"

#include <QRegularExpression>

namespace wm::e2e {
namespace {

const QString journalName = QStringLiteral("Tome of Knowledge.txt");

// Tier lists are stored scrambled, but the scrambling leaves every character outside plain
// ASCII letters and digits as it is: a name written in such characters reads the same
// either way, so the name on the board is known without the engine.
const QString testSpiritName = QStringLiteral("\u00D0\u00F8\u00FE\u00E6 ");
const QStringList spiritTiers{QStringLiteral("Level One Spirit List.txt"), QStringLiteral("Level Two Spirit List.txt"),
                              QStringLiteral("Level Three Spirit List.txt"),
                              QStringLiteral("Level Four Spirit List.txt"),
                              QStringLiteral("Ultra Rare Spirit List.txt")};

class QuestionEndToEnd : public EndToEndTest {
protected:
    QuestionEndToEnd() { writeDataFiles(); }
    explicit QuestionEndToEnd(const Monitors& monitors) : EndToEndTest(monitors) { writeDataFiles(); }

    void writeDataFiles()
    {
        for (const QString& tier : spiritTiers)
            writeDataFile(tier, (testSpiritName + QStringLiteral("! \u00DF\r\n@\r\n")).toUtf8());
        writeDataFile(QStringLiteral("Speed.txt"), " 20 \r\n");
        journalBefore = readDataFile(journalName);
    }

    // Starts runs until one has a spirit: in a run where none came the question dialog hides
    // as soon as it shows. Returns the question dialog's window, shown from the board's
    // Question area by a real click.
    QString startRunWithASpirit()
    {
        const std::optional<OpenedFromBoard> opened = openFromBoard(questionArea, 20);
        if (!opened)
            return {};
        currentRun = opened->run;
        return opened->window;
    }

    // The program's viewable windows with an empty caption (the question dialog, the journal
    // window).
    QStringList untitledWindows() const { return visibleWindows(QString()); }

    // The middle of the Question area over the right cyan button: 7267, 8467 twips.
    static constexpr QPoint questionArea{484, 564};
    void clickQuestionArea() const { clickOnBoard(questionArea.x(), questionArea.y()); }

    // The middle of the tome at the bottom right: 11535, 8535 twips.
    static constexpr QPoint bookArea{769, 569};
    void clickBook() const { clickOnBoard(bookArea.x(), bookArea.y()); }

    void clickAsk(const QString& dialog) const { clickControl(dialog, 600, 3120, 1215, 495); }
    void clickCancel(const QString& dialog) const { clickControl(dialog, 2880, 3120, 1215, 495); }
    void clickRecordBox(const QString& dialog) const { clickControl(dialog, 600, 3720, 255, 255); }

    // Types into the question box, which a reopened dialog's focus may have left.
    void typeQuestion(const QString& dialog, const QString& question) const
    {
        const QString xdotool = QStringLiteral("xdotool");
        runOnDisplay(xdotool, {QStringLiteral("windowfocus"), QStringLiteral("--sync"), dialog});
        clickControl(dialog, 120, 720, 4335, 2295);
        runOnDisplay(xdotool, {QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        type(question);
    }

    // What the journal has gained since the test began.
    QByteArray newJournalText() const { return readDataFile(journalName).mid(journalBefore.size()); }

    // A journal line: the name on the board, the question and a non-empty answer, joined by
    // single blanks and ended by CR LF. A unique spirit's name is drawn at random.
    static void expectJournalLine(const QByteArray& line, const QString& question)
    {
        const QString text = QString::fromUtf8(line);
        ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n"))) << text.toStdString();
        const qsizetype at = text.indexOf(u' ' + question + u' ');
        ASSERT_GT(at, 0) << text.toStdString();
        const QString name = text.left(at);
        const QString answer = text.mid(at + question.size() + 2).chopped(2);
        static const QRegularExpression uniqueName(QStringLiteral("^UNIQUE SPIRIT: ( [A-Z]{1,8}){1,3}$"));
        EXPECT_TRUE(name == testSpiritName || uniqueName.match(name).hasMatch()) << name.toStdString();
        EXPECT_FALSE(answer.trimmed().isEmpty()) << text.toStdString();
        EXPECT_FALSE(answer.contains(u'\r') || answer.contains(u'\n')) << text.toStdString();
    }

    QByteArray journalBefore;
    // The run of the dialog that startRunWithASpirit returned last.
    ProgramRun* currentRun = nullptr;
};

TEST_F(QuestionEndToEnd, ARecordedQuestionLeavesExactlyOneJournalLine)
{
    const QString dialog = startRunWithASpirit();
    ASSERT_FALSE(dialog.isEmpty());
    typeQuestion(dialog, QStringLiteral("Will it rain?"));
    clickAsk(dialog);

    EXPECT_TRUE(waitUntil([this] { return !newJournalText().isEmpty(); }, 30s));
    EXPECT_TRUE(untitledWindows().isEmpty()); // the dialog hid itself
    const QByteArray added = newJournalText();
    EXPECT_EQ(added.count("\r\n"), 1) << added.toStdString();
    expectJournalLine(added, QStringLiteral("Will it rain?"));
}

TEST_F(QuestionEndToEnd, WithTheRecordBoxClearedTheAnswerLeavesNoLine)
{
    // A question with the box cleared, then one with the box ticked again. The board traces
    // the answers in turn, so once the second one's line is there the first answer has been
    // shown, and that line is the only one. After a first answer "GOODBYE" the dialog hides at
    // its activation and takes no second question: such a run gives way to another.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        const QString dialog = startRunWithASpirit();
        ASSERT_FALSE(dialog.isEmpty());
        typeQuestion(dialog, QStringLiteral("Is it near?"));
        clickRecordBox(dialog);
        clickAsk(dialog);
        ASSERT_TRUE(waitUntil([&] { return !windowInfo(dialog).viewable; }, 5s)) << "Ask left the dialog shown";

        clickQuestionArea();
        if (!waitUntil([&] { return windowInfo(dialog).viewable; }, 5s) || !staysShownOnceActive(dialog)) {
            currentRun->end();
            continue;
        }
        typeQuestion(dialog, QStringLiteral("Is it far?"));
        clickRecordBox(dialog);
        clickAsk(dialog);
        ASSERT_TRUE(waitUntil([this] { return !newJournalText().isEmpty(); }, 30s));
        const QByteArray added = newJournalText();
        EXPECT_EQ(added.count("\r\n"), 1) << added.toStdString();
        expectJournalLine(added, QStringLiteral("Is it far?"));
        return;
    }
    FAIL() << "every spirit said GOODBYE to the first question";
}

// Under window managers that frame, hide and minimise the dialog.
class QuestionUnderWindowManager : public QuestionEndToEnd, public ::testing::WithParamInterface<const char*> {
protected:
    using QuestionEndToEnd::QuestionEndToEnd;

    WindowManager windowManager{QString::fromLatin1(GetParam()), environment()};
};

TEST_P(QuestionUnderWindowManager, TheDialogKeepsItsPlaceThroughCancelAndReopen)
{
    const QString dialog = startRunWithASpirit();
    ASSERT_FALSE(dialog.isEmpty());
    // The client area at 3780, 2130 twips, 4680 x 4020.
    const QRect place(252, 142, 312, 268);
    for (int showing = 1; showing <= 4; ++showing) {
        SCOPED_TRACE(showing);
        EXPECT_TRUE(waitUntil([&] { return windowInfo(dialog).geometry == place; }, 3s))
            << "at " << windowInfo(dialog).geometry.y();
        if (showing == 4)
            break;
        clickCancel(dialog);
        ASSERT_TRUE(waitUntil([&] { return !windowInfo(dialog).viewable; }, 3s));
        clickQuestionArea();
        ASSERT_TRUE(waitUntil([&] { return windowInfo(dialog).viewable; }, 3s));
    }
}

// Dragged by its title bar, the dialog stays where the user put it when the Question area
// is clicked again (under managers whose title bar a plain drag moves).
class MovedQuestionDialog : public QuestionUnderWindowManager {};

TEST_P(MovedQuestionDialog, StaysWhereTheUserPutIt)
{
    const QString dialog = startRunWithASpirit();
    ASSERT_FALSE(dialog.isEmpty());
    const QRect placed(252, 142, 312, 268);
    ASSERT_TRUE(waitUntil([&] { return windowInfo(dialog).geometry == placed; }, 3s));
    const QRect frame = frameGeometry(dialog);
    moveMouse(frame.center().x(), (frame.top() + placed.top()) / 2);
    const QString xdotool = QStringLiteral("xdotool");
    runOnDisplay(xdotool, {QStringLiteral("mousedown"), QStringLiteral("1")});
    moveMouse(frame.center().x() + 150, (frame.top() + placed.top()) / 2 + 100);
    moveMouse(frame.center().x() + 300, (frame.top() + placed.top()) / 2 + 200);
    runOnDisplay(xdotool, {QStringLiteral("mouseup"), QStringLiteral("1")});
    const QRect moved = placed.translated(300, 200);
    ASSERT_TRUE(waitUntil([&] { return windowInfo(dialog).geometry == moved; }, 3s))
        << "dragged to " << windowInfo(dialog).geometry.x() << ", " << windowInfo(dialog).geometry.y();

    clickQuestionArea();
    EXPECT_TRUE(waitUntil([&] { return windowInfo(dialog).viewable && activeWindow() == dialog; }, 5s));
    EXPECT_EQ(windowInfo(dialog).geometry, moved);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, QuestionUnderWindowManager,
                         ::testing::Values("metacity", "openbox", "cwm", "dwm", "wmaker",
                                           "twm", "jwm"),
                         WindowManagerName());
// Under jwm a dragged dialog still comes back at its first place when it is shown again.
INSTANTIATE_TEST_SUITE_P(WindowManagers, MovedQuestionDialog, ::testing::Values("metacity", "openbox"),
                         WindowManagerName());

// The board covers the screen, the dialog it opens shows in front of it with the focus.
class QuestionInFrontOfTheBoard : public QuestionUnderWindowManager {};

TEST_P(QuestionInFrontOfTheBoard, ShowsActiveOverTheFullScreenBoardAndComesBackAfterAClickOnIt)
{
    const QString dialog = startRunWithASpirit();
    ASSERT_FALSE(dialog.isEmpty());
    const std::optional<QString> board = waitForWindow(boardTitle);
    ASSERT_TRUE(board);
    EXPECT_TRUE(waitUntil([&] { return showsActiveInFrontOf(dialog, *board); }, 5s))
        << "viewable " << windowInfo(dialog).viewable << ", active " << activeWindow().toStdString() << ", stacking "
        << stacking().join(u' ').toStdString();
    EXPECT_TRUE(netWmState(*board).contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN")));
    EXPECT_EQ(windowInfo(*board).geometry, QRect(0, 0, 1920, 1080));

    // A click on the board's plain wood, away from every area, puts the dialog out of sight.
    click(1200, 420);
    EXPECT_TRUE(waitUntil([&] { return !windowInfo(dialog).viewable; }, 3s));
    clickQuestionArea();
    EXPECT_TRUE(waitUntil([&] { return showsActiveInFrontOf(dialog, *board); }, 5s))
        << "viewable " << windowInfo(dialog).viewable << ", active " << activeWindow().toStdString();
    EXPECT_EQ(windowInfo(dialog).geometry, QRect(252, 142, 312, 268));
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, QuestionInFrontOfTheBoard,
                         ::testing::Values("openbox", "icewm", "metacity", "xfwm4", "i3", "fluxbox", "kwin_x11",
                                           "awesome", "bspwm", "wmaker", "jwm"),
                         WindowManagerName());

// On two monitors the dialog's place counts from the corner of the primary one, which the
// board covers.
using QuestionOnTwoMonitors = OnTwoMonitors<QuestionEndToEnd>;

TEST_F(QuestionOnTwoMonitors, TheDialogOpensAtItsPlaceOnThePrimaryMonitor)
{
    const QString dialog = startRunWithASpirit();
    ASSERT_FALSE(dialog.isEmpty());
    EXPECT_EQ(windowInfo(dialog).geometry, QRect(display.primaryMonitor().topLeft() + QPoint(252, 142), QSize(312, 268)));
}

// The user makes the other monitor the primary one while the dialog shows: it moves with the
// board, to its place on the new primary monitor.
TEST_F(QuestionOnTwoMonitors, TheDialogMovesWithTheBoardToANewPrimaryMonitor)
{
    const QString dialog = startRunWithASpirit();
    ASSERT_FALSE(dialog.isEmpty());
    makeTheLeftMonitorPrimary();
    const QRect place(leftMonitor.topLeft() + QPoint(252, 142), QSize(312, 268));
    EXPECT_TRUE(waitUntil([&] { return windowInfo(dialog).geometry == place; }, 5s))
        << "at " << windowInfo(dialog).geometry.x() << ", " << windowInfo(dialog).geometry.y();
}

using QuestionOnTwoMonitorsUnderWindowManager = OnTwoMonitors<QuestionUnderWindowManager>;

TEST_P(QuestionOnTwoMonitorsUnderWindowManager, TheDialogOpensAtItsPlaceOnThePrimaryMonitor)
{
    const QString dialog = startRunWithASpirit();
    ASSERT_FALSE(dialog.isEmpty());
    const QRect place(display.primaryMonitor().topLeft() + QPoint(252, 142), QSize(312, 268));
    EXPECT_TRUE(waitUntil([&] { return windowInfo(dialog).geometry == place; }, 3s))
        << "at " << windowInfo(dialog).geometry.x() << ", " << windowInfo(dialog).geometry.y();
}

TEST_P(QuestionOnTwoMonitorsUnderWindowManager, TheDialogMovesWithTheBoardToANewPrimaryMonitor)
{
    const QString dialog = startRunWithASpirit();
    ASSERT_FALSE(dialog.isEmpty());
    const QRect before(display.primaryMonitor().topLeft() + QPoint(252, 142), QSize(312, 268));
    ASSERT_TRUE(waitUntil([&] { return windowInfo(dialog).geometry == before; }, 3s));
    makeTheLeftMonitorPrimary();
    const QRect place(leftMonitor.topLeft() + QPoint(252, 142), QSize(312, 268));
    EXPECT_TRUE(waitUntil([&] { return windowInfo(dialog).geometry == place; }, 5s))
        << "at " << windowInfo(dialog).geometry.x() << ", " << windowInfo(dialog).geometry.y();
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, QuestionOnTwoMonitorsUnderWindowManager,
                         ::testing::Values("openbox", "metacity", "xfwm4", "kwin_x11", "jwm"),
                         WindowManagerName());

// The primary monitor below another, a panel along the bottom edge of each, placed as tint2
// places them: the upper one reserves from the screen's bottom edge up to its own top, so its
// reserved strip takes in the whole primary monitor too. The board covers the primary monitor
// all the same (jwm first puts it on the upper one).
class BoardBelowAMonitorWithAPanel : public QuestionUnderWindowManager {
protected:
    BoardBelowAMonitorWithAPanel() : QuestionUnderWindowManager(primaryBelow) {}

    static constexpr int panelHeight = 30;
    X11HostWindow upperPanel{environment(), {QStringLiteral("panel"), QString::number(panelHeight),
                                             QStringLiteral("0"), QStringLiteral("1920"), QStringLiteral("1080")}};
    X11HostWindow lowerPanel{environment(), {QStringLiteral("panel"), QString::number(panelHeight),
                                             QStringLiteral("0"), QStringLiteral("1920"), QStringLiteral("2160")}};
};

TEST_P(BoardBelowAMonitorWithAPanel, CoversThePrimaryMonitor)
{
    ProgramRun& run = start({QStringLiteral("/s")});
    const std::optional<QString> board = waitForWindow(boardTitle);
    ASSERT_TRUE(board) << run.errorOutput().toStdString();
    EXPECT_TRUE(waitUntil([&] { return windowInfo(*board).geometry == display.primaryMonitor(); }, 5s))
        << "at " << windowInfo(*board).geometry.x() << ", " << windowInfo(*board).geometry.y();
}

// metacity keeps the board 105 pixels up, across the two monitors.
INSTANTIATE_TEST_SUITE_P(WindowManagers, BoardBelowAMonitorWithAPanel,
                         ::testing::Values("openbox", "xfwm4", "kwin_x11", "icewm", "jwm"), WindowManagerName());

// The windows the board opens open at their places on the primary monitor too.
class WindowsBelowAMonitorWithAPanel : public BoardBelowAMonitorWithAPanel {};

TEST_P(WindowsBelowAMonitorWithAPanel, TheQuestionDialogOpensAtItsPlace)
{
    const QString dialog = startRunWithASpirit();
    ASSERT_FALSE(dialog.isEmpty());
    const QRect place(display.primaryMonitor().topLeft() + QPoint(252, 142), QSize(312, 268));
    EXPECT_TRUE(waitUntil([&] { return windowInfo(dialog).geometry == place; }, 3s))
        << "at " << windowInfo(dialog).geometry.x() << ", " << windowInfo(dialog).geometry.y();
}

TEST_P(WindowsBelowAMonitorWithAPanel, TheJournalOpensCentred)
{
    const std::optional<OpenedFromBoard> opened = openFromBoard(bookArea, 1);
    ASSERT_TRUE(opened);
    expectCentredInItsFrame(opened->window);
}

// openbox and jwm keep every window out of the strip the upper panel reserves, so a window on
// the primary monitor moves up, openbox's to the upper monitor.
INSTANTIATE_TEST_SUITE_P(WindowManagers, WindowsBelowAMonitorWithAPanel,
                         ::testing::Values("xfwm4", "kwin_x11", "icewm"), WindowManagerName());

// awesome minimises the dialog although it asks for no minimise function, and the board, its
// owner, with it: the user brings the board back first, from the task bar.
class MinimisedQuestionDialog : public QuestionUnderWindowManager {};

TEST_P(MinimisedQuestionDialog, ComesBackActiveAtAClickOnTheQuestionArea)
{
    const QString dialog = startRunWithASpirit();
    ASSERT_FALSE(dialog.isEmpty());
    const std::optional<QString> board = waitForWindow(boardTitle);
    ASSERT_TRUE(board);
    runOnDisplay(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), dialog});
    ASSERT_TRUE(waitUntil([&] { return !windowInfo(dialog).viewable; }, 3s));
    if (!windowInfo(*board).viewable) {
        runOnDisplay(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), *board});
        ASSERT_TRUE(waitUntil([&] { return windowInfo(*board).viewable; }, 3s));
    }

    clickQuestionArea();
    EXPECT_TRUE(waitUntil([&] { return windowInfo(dialog).viewable && activeWindow() == dialog; }, 5s))
        << "viewable " << windowInfo(dialog).viewable << ", active " << activeWindow().toStdString();
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, MinimisedQuestionDialog, ::testing::Values("awesome"), WindowManagerName());

// A desktop panel along the bottom of the screen, which reserves its place: the full-screen
// board covers it, also while a dialog of the board has the focus.
class BoardOverAPanel : public QuestionUnderWindowManager {
protected:
    static constexpr int panelHeight = 30;
    X11HostWindow panel{environment(), {QStringLiteral("panel"), QString::number(panelHeight)}};

    // The colour on the screen in the middle of the panel's place, as RRGGBB.
    QString colourOverThePanel() const
    {
        return runOnDisplay(QStringLiteral(WM_X11_HOST), {QStringLiteral("pixel"), QStringLiteral("960"),
                                                          QString::number(1080 - panelHeight / 2)})
            .trimmed();
    }

    // Whether the X server shows the window (in its manager's frame) above the other: the
    // order of the root window's children, which xwininfo lists topmost first. jwm lists its
    // clients topmost first within a layer in _NET_CLIENT_LIST_STACKING, against EWMH's order.
    bool drawnAbove(const QString& window, const QString& other) const
    {
        const QString children =
            runOnDisplay(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children"),
                                                       QStringLiteral("-int")});
        const qsizetype at = children.indexOf(u' ' + outermostWindow(window) + u' ');
        const qsizetype otherAt = children.indexOf(u' ' + outermostWindow(other) + u' ');
        return at >= 0 && otherAt >= 0 && at < otherAt;
    }
};

TEST_P(BoardOverAPanel, CoversThePanelWhileTheQuestionDialogIsOpen)
{
    // The panel shows before the board.
    ASSERT_TRUE(waitUntil([&] { return colourOverThePanel() == QStringLiteral("ff00ff"); }, 5s))
        << colourOverThePanel().toStdString();
    const QString dialog = startRunWithASpirit();
    ASSERT_FALSE(dialog.isEmpty());
    const std::optional<QString> board = waitForWindow(boardTitle);
    ASSERT_TRUE(board);
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == dialog && drawnAbove(dialog, *board); }, 5s))
        << activeWindow().toStdString();
    EXPECT_EQ(windowInfo(*board).geometry, QRect(0, 0, 1920, 1080));
    EXPECT_TRUE(waitUntil([&] { return colourOverThePanel() != QStringLiteral("ff00ff"); }, 5s));
}

// A message box of the dialog shows in front of the board, which still covers the panel.
class BoardOverAPanelBehindAMessageBox : public BoardOverAPanel {};

TEST_P(BoardOverAPanelBehindAMessageBox, CoversThePanelWhileAMessageBoxOfTheDialogIsOpen)
{
    ASSERT_TRUE(waitUntil([&] { return colourOverThePanel() == QStringLiteral("ff00ff"); }, 5s));
    const QString dialog = startRunWithASpirit();
    ASSERT_FALSE(dialog.isEmpty());
    const std::optional<QString> board = waitForWindow(boardTitle);
    ASSERT_TRUE(board);
    typeQuestion(dialog, QStringLiteral("Who made this program?"));
    clickAsk(dialog);
    const std::optional<QString> box = waitForWindow(QStringLiteral("Programmer!"));
    ASSERT_TRUE(box);
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == *box && drawnAbove(*box, *board); }, 5s))
        << "active " << activeWindow().toStdString();
    EXPECT_TRUE(waitUntil([&] { return colourOverThePanel() != QStringLiteral("ff00ff"); }, 5s));
}

// i3 takes the board out of full screen while the message box shows (its bar shows).
INSTANTIATE_TEST_SUITE_P(WindowManagers, BoardOverAPanelBehindAMessageBox,
                         ::testing::Values("openbox", "metacity", "kwin_x11", "jwm"), WindowManagerName());

// xfwm4 keeps a full-screen window above the panels only while it has the focus: a window
// that takes the focus, one transient for it too, sends it back to the layer it had before
// it went full screen, with its transients. The one layer above the panels that does not
// follow the focus is that of _NET_WM_STATE_ABOVE, which xfwm4 refuses a full-screen window
// and takes away from one going full screen.
INSTANTIATE_TEST_SUITE_P(WindowManagers, BoardOverAPanel,
                         ::testing::Values("openbox", "metacity", "i3", "kwin_x11", "jwm"),
                         WindowManagerName());

// The question dialog has no minimise or maximise button in its design: it asks for none (its
// Motif functions, its fixed size), and managers that honour the board's ownership and the
// window's kind offer neither (kwin_x11 ignores the Motif function and offers minimising to
// every window but one transient for a shown window; openbox offers it to every window but a
// toolbar or a menu).
class QuestionDialogWithoutMinimise : public QuestionUnderWindowManager {};

TEST_P(QuestionDialogWithoutMinimise, IsOfferedNoMinimising)
{
    const QString dialog = startRunWithASpirit();
    ASSERT_FALSE(dialog.isEmpty());
    // _MOTIF_WM_HINTS: flags, functions, decorations, input mode, status; MWM_FUNC_ALL
    // turns the meaning of the other function bits around.
    const QStringList hints = propertyItems(dialog, QStringLiteral("_MOTIF_WM_HINTS"));
    ASSERT_GE(hints.size(), 2) << hints.join(u',').toStdString();
    const uint functions = hints[1].toUInt(nullptr, 16);
    constexpr uint all = 0x1, minimise = 0x8;
    EXPECT_EQ(functions & (all | minimise), 0u) << hints.join(u',').toStdString();

    const auto allowed = [&] {
        return runOnDisplay(QStringLiteral("xprop"),
                            {QStringLiteral("-id"), dialog, QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    };
    ASSERT_TRUE(waitUntil([&] { return allowed().contains(QStringLiteral("_NET_WM_ACTION_CLOSE")); }, 5s))
        << allowed().toStdString();
    for (const QString& action : {QStringLiteral("_NET_WM_ACTION_MINIMIZE"),
                                  QStringLiteral("_NET_WM_ACTION_MAXIMIZE_HORZ"),
                                  QStringLiteral("_NET_WM_ACTION_MAXIMIZE_VERT")})
        EXPECT_FALSE(allowed().contains(action)) << allowed().toStdString();
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, QuestionDialogWithoutMinimise,
                         ::testing::Values("metacity", "xfwm4", "kwin_x11", "openbox", "jwm"),
                         WindowManagerName());

// In a sway session the board and its dialogs are X11 windows on XWayland, stacked and
// focused by sway itself: it shows over a full-screen window only the windows transient for
// it, and gives none of them the keyboard. It centres every floating window it maps and
// every one that asks to move or resize, so the dialog shows in the middle of the screen
// rather than at its place.
class QuestionInSwaySession : public InWaylandSession<QuestionEndToEnd> {
protected:
    QuestionInSwaySession() : InWaylandSession<QuestionEndToEnd>(QStringLiteral("sway")) {}
};

TEST_F(QuestionInSwaySession, TheDialogShowsOverTheFullScreenBoardWithTheKeyboard)
{
    const QString dialog = startRunWithASpirit();
    ASSERT_FALSE(dialog.isEmpty());
    const std::optional<QString> board = waitForWindow(boardTitle);
    ASSERT_TRUE(board);
    EXPECT_TRUE(waitUntil([&] { return shownBySway(dialog); }, 5s));
    EXPECT_TRUE(waitUntil([&] { return keyboardFocus() == dialog; }, 5s)) << keyboardFocus().toStdString();
    const QJsonObject boardNode = swayNode(*board);
    EXPECT_EQ(boardNode.value(QStringLiteral("fullscreen_mode")).toInt(), 1);
    EXPECT_EQ(windowInfo(*board).geometry, QRect(0, 0, 1920, 1080));

    // Hidden by a click on the board and shown again by the Question area.
    click(1200, 420);
    EXPECT_TRUE(waitUntil([&] { return !windowInfo(dialog).viewable; }, 3s));
    clickQuestionArea();
    EXPECT_TRUE(waitUntil([&] { return shownBySway(dialog); }, 5s));
    EXPECT_TRUE(waitUntil([&] { return keyboardFocus() == dialog; }, 5s)) << keyboardFocus().toStdString();
}

} // namespace
} // namespace wm::e2e
