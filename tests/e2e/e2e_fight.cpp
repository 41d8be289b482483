// A fight on the real program: the board's Fight area, the Fight button, the star over the
// screen that four mouse moves clear, and a summon list that is still a list afterwards.
#include "tests/e2e/EndToEnd.h"
#include "tests/e2e/WindowManager.h"

#include <QSize>

namespace wm::e2e {
namespace {

const QString summonListName = QStringLiteral("Summon List.txt");
const QStringList boundSpirits = {
    QStringLiteral("Bound One ! First of the circle"), QStringLiteral("Bound Two ! Second of the circle"),
    QStringLiteral("Bound Three ! Third of the circle"), QStringLiteral("Bound Four ! Fourth of the circle"),
    QStringLiteral("Bound Five ! Fifth of the circle"),
};
const QString offerTitle = QStringLiteral("Decide the Spirit's Fate");

// Places on the screen, in pixels: the board fills it from the top-left corner.
const QPoint fightArea(356, 564);     // the board's Fight area over the left cyan button
const QPoint banishArea(140, 516);    // the Banish area that ends the program
const QPoint fightButton(96, 424);    // in the fight dialog's client area
const QSize fightDialogSize(443, 461); // 6645 x 6915 twips

// The entries of a list as written, when its ending is the one the program writes ("@" and
// one empty line); none when it is not.
std::optional<QStringList> summonEntries(const QByteArray& bytes)
{
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (lines.size() < 3 || lines.takeLast() != QString() || lines.takeLast() != QString()
        || lines.takeLast() != QStringLiteral("@") || lines.contains(QStringLiteral("@")))
        return std::nullopt;
    return lines;
}

bool isSubsequence(const QStringList& part, const QStringList& whole)
{
    qsizetype at = 0;
    for (const QString& line : whole) {
        if (at < part.size() && part[at] == line)
            ++at;
    }
    return at == part.size();
}

class FightEndToEnd : public EndToEndTest {
protected:
    FightEndToEnd()
    {
        QByteArray summon;
        for (const QString& entry : boundSpirits)
            summon += entry.toUtf8() + "\r\n";
        writeDataFile(summonListName, summon + "@\r\n\r\n");
        // An ultra-rare spirit whose name starts with neither "G" nor "T" (nor a letter the
        // scrambling could turn into one): no wrath, no damnation in a test run.
        writeDataFile(QStringLiteral("Ultra Rare Spirit List.txt"), "*Wraith ! a shade\r\n@\r\n");
    }

    // The program's viewable windows of a size, from xdotool and xwininfo.
    QStringList windowsOfSize(const ProgramRun& run, const QSize& size) const
    {
        QString output = runOnDisplay(QStringLiteral("sh"),
                                      {QStringLiteral("-c"), QStringLiteral("xdotool search --onlyvisible --pid %1 || true")
                                                                 .arg(run.processId())});
        QStringList found;
        for (const QString& id : output.split(u'\n', Qt::SkipEmptyParts)) {
            const WindowInfo info = windowInfo(id);
            if (info.viewable && info.geometry.size() == size)
                found.append(id);
        }
        return found;
    }

    // Starts boards until one has a spirit (about a third of the runs has none, and then the
    // fight dialog hides itself) and opens its fight dialog. The dialog's window, or nothing.
    std::optional<QString> openFightDialog(ProgramRun*& run)
    {
        for (int attempt = 0; attempt < 10; ++attempt) {
            // Without "/s": a board that has just ended must not be taken for a running copy.
            run = &start({});
            const std::optional<QString> board = waitForWindow(boardTitle);
            if (!board) {
                ADD_FAILURE() << "no board (exit " << run->waitForExit(0ms).value_or(-2)
                              << "); the program said: " << run->errorOutput().toStdString();
                return std::nullopt;
            }
            boardWindow = *board;
            click(fightArea.x(), fightArea.y());
            // A dialog that hides itself at its activation is only a flash.
            QStringList dialogs;
            if (waitUntil([&] { return !(dialogs = windowsOfSize(*run, fightDialogSize)).isEmpty(); }, 2s)
                && staysShownOnceActive(dialogs.first()))
                return dialogs.first();
            click(banishArea.x(), banishArea.y());
            if (!run->waitForExit(5s) || !waitUntil([this] { return visibleWindows(boardTitle).isEmpty(); }, 5s)) {
                ADD_FAILURE() << "the Banish area did not end the program";
                return std::nullopt;
            }
        }
        ADD_FAILURE() << "ten runs without a spirit";
        return std::nullopt;
    }

    // The star: a second window of the program over the whole screen, beside the board.
    std::optional<QString> starWindow(const ProgramRun& run) const
    {
        QStringList full = windowsOfSize(run, QSize(1920, 1080));
        full.removeAll(boardWindow);
        if (full.isEmpty())
            return std::nullopt;
        return full.first();
    }
    bool starShows(const ProgramRun& run) const { return starWindow(run).has_value(); }

    // Clicks Fight in the fight dialog.
    void clickFight(const QString& dialog) const
    {
        const QPoint client = windowInfo(dialog).geometry.topLeft();
        click(client.x() + fightButton.x(), client.y() + fightButton.y());
    }

    // Mouse moves over the star, numbered from `first` on, each handled by the program before
    // the next comes (Qt merges the moves that wait together).
    void moveOverTheStar(int first, int last) const
    {
        for (int move = first; move <= last; ++move) {
            moveMouse(600 + 100 * move, 300);
            waitForProgramToCatchUp(boardWindow);
        }
    }

    // Four mouse moves over the star, which clear it.
    void clearTheStar(const ProgramRun& run) const
    {
        moveOverTheStar(1, 4);
        EXPECT_TRUE(waitUntil([&] { return !starShows(run); }, 5s));
    }

    // A won unique spirit asks whether to keep it, then confirms: the default (Yes) and OK.
    void answerTheOfferIfAsked()
    {
        if (const std::optional<QString> offer = waitForWindow(offerTitle, 1500ms)) {
            pressKey(*offer, QStringLiteral("Return"));
            if (const std::optional<QString> confirmation = waitForWindow(programTitle, 5s))
                pressKey(*confirmation, QStringLiteral("Return"));
        }
    }

    QString boardWindow;
};

TEST_F(FightEndToEnd, AFightFlashesTheStarAndLeavesAValidSummonList)
{
    ProgramRun* run = nullptr;
    const std::optional<QString> dialog = openFightDialog(run);
    ASSERT_TRUE(dialog);
    clickFight(*dialog);
    ASSERT_TRUE(waitUntil([&] { return starShows(*run); }, 5s)) << run->errorOutput().toStdString();
    answerTheOfferIfAsked();

    // Three moves over the star leave it; the fourth clears it.
    moveOverTheStar(1, 3);
    EXPECT_TRUE(starShows(*run));
    moveOverTheStar(4, 4);
    EXPECT_TRUE(waitUntil([&] { return !starShows(*run); }, 5s));
    EXPECT_TRUE(run->isRunning()) << run->errorOutput().toStdString();

    // Win: one more entry at the end; standstill: the same list; loss: fewer, none new.
    const std::optional<QStringList> after = summonEntries(readDataFile(summonListName));
    ASSERT_TRUE(after) << readDataFile(summonListName).toStdString();
    if (after->size() > boundSpirits.size()) {
        EXPECT_EQ(after->size(), boundSpirits.size() + 1);
        EXPECT_EQ(after->mid(0, boundSpirits.size()), boundSpirits);
    } else {
        EXPECT_GE(after->size(), boundSpirits.size() - 4);
        EXPECT_TRUE(isSubsequence(*after, boundSpirits)) << after->join(u'|').toStdString();
    }
}

// Window managers that drop the full-screen state of a hidden window.
class FightUnderWindowManager : public FightEndToEnd, public ::testing::WithParamInterface<const char*> {
protected:
    WindowManager windowManager{QString::fromLatin1(GetParam()), environment()};
};

TEST_P(FightUnderWindowManager, TheStarCoversTheScreenAtEveryFight)
{
    ProgramRun* run = nullptr;
    std::optional<QString> dialog = openFightDialog(run);
    ASSERT_TRUE(dialog);
    for (int fight = 1; fight <= 2; ++fight) {
        SCOPED_TRACE(fight);
        clickFight(*dialog);
        std::optional<QString> star;
        ASSERT_TRUE(waitUntil([&] { return (star = starWindow(*run)).has_value(); }, 5s))
            << run->errorOutput().toStdString();
        EXPECT_EQ(windowInfo(*star).geometry, QRect(0, 0, 1920, 1080));
        EXPECT_TRUE(netWmState(*star).contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN")))
            << netWmState(*star).join(u' ').toStdString();
        EXPECT_TRUE(netWmState(*star).contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")))
            << netWmState(*star).join(u' ').toStdString();
        answerTheOfferIfAsked();
        clearTheStar(*run);
        if (fight == 2)
            break;

        // Its close box unloads the dialog: the next opening loads it with Fight enabled.
        runOnDisplay(QStringLiteral(WM_X11_HOST), {QStringLiteral("close"), *dialog});
        ASSERT_TRUE(waitUntil([&] { return windowsOfSize(*run, fightDialogSize).isEmpty(); }, 5s));
        click(fightArea.x(), fightArea.y());
        QStringList dialogs;
        ASSERT_TRUE(waitUntil([&] { return !(dialogs = windowsOfSize(*run, fightDialogSize)).isEmpty(); }, 5s));
        // The window manager frames it, and the dialog centres itself in that frame.
        dialog = dialogs.first();
        ASSERT_TRUE(waitUntil([&] { return isFramed(*dialog) && frameIsCentred(*dialog); }, 5s));
    }
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, FightUnderWindowManager, ::testing::Values("metacity", "xfwm4"),
                         WindowManagerName());

} // namespace
} // namespace wm::e2e
