// Creating and summoning spirits on the real program: typing and clicks in the create dialog
// reach the chosen tier list, also one that another program holds for a while, and a
// summoned spirit is the one the journal records.
#include "tests/e2e/EndToEnd.h"
#include "tests/e2e/WindowManager.h"

#include <QHash>
#include <QPoint>
#include <QSet>
#include <QThread>

#include <unistd.h>

namespace wm::e2e {
namespace {

// Places on the screen, in pixels: the board fills it from the top-left corner.
const QPoint summonArea(672, 520);       // over the right red button
const QPoint createSpiritArea(664, 568); // the text "Create Spirit"
const QPoint questionArea(484, 564);     // over the right cyan button
const QPoint banishArea(140, 516);
// Points that the dialogs cover when they are shown: the summon and create dialogs open
// centred on the screen, the question dialog at its own place.
const QPoint centreOfScreen(960, 540);
const QPoint questionDialogInside(400, 260);

// In the dialogs' client areas.
const QPoint firstSummonable(76, 50);
const QPoint summonButton(80, 384);
const QPoint nameBox(156, 92);
const QPoint descriptionBox(156, 165);
const QPoint thirdTierOption(190, 249);
const QPoint createButton(72, 344);
const QPoint questionBox(152, 124);
const QPoint askButton(80, 224);

const QString tierThree = QStringLiteral("Level Three Spirit List.txt");
const QString rejectionTitle = QStringLiteral("PLEASE RE-ENTER THE TEXT WITHOUT THE OFFENDING CHARACTER");

QStringList crlfLines(const QByteArray& bytes)
{
    return QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
}

// Whether scrambled can be the tier lists' scrambling of plain, as far as it shows without
// the table: every other character in place, each letter and digit swapped for another of
// its own class, and equal characters swapped alike both ways.
bool scramblesTo(const QString& plain, const QString& scrambled)
{
    if (plain.size() != scrambled.size())
        return false;
    QHash<QChar, QChar> partner;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        const QChar p = plain[i];
        const QChar s = scrambled[i];
        const bool scrambles = p.isDigit() || (p.unicode() < 128 && p.isLetter());
        if (!scrambles) {
            if (s != p)
                return false;
            continue;
        }
        const bool sameClass = (p.isDigit() && s.isDigit()) || (p.isUpper() && s.isUpper())
                               || (p.isLower() && s.isLower());
        if (s == p || !sameClass || partner.value(p, s) != s || partner.value(s, p) != p)
            return false;
        partner.insert(p, s);
        partner.insert(s, p);
    }
    return true;
}

class SummonEndToEnd : public EndToEndTest {
protected:
    SummonEndToEnd()
    {
        // The fastest cursor, so that an answer is traced in moments.
        writeDataFile(QStringLiteral("Speed.txt"), " 20 \r\n");
    }

    QString startBoard(ProgramRun& run)
    {
        const std::optional<QString> board = waitForWindow(boardTitle);
        if (!board) {
            ADD_FAILURE() << "no board; the program said: " << run.errorOutput().toStdString();
            return {};
        }
        return *board;
    }

    // The window under a point of the screen, when it is not the board.
    std::optional<QString> dialogAt(const QPoint& point, const QString& board) const
    {
        // Without --sync: a move to where the pointer already is would wait for ever.
        const QString shell = runOnDisplay(QStringLiteral("xdotool"),
                                           {QStringLiteral("mousemove"), QString::number(point.x()),
                                            QString::number(point.y()), QStringLiteral("getmouselocation"),
                                            QStringLiteral("--shell")});
        const QString window = shell.section(QStringLiteral("WINDOW="), 1).section(u'\n', 0, 0).trimmed();
        if (window.isEmpty() || window.toULongLong() == board.toULongLong())
            return std::nullopt;
        return window;
    }

    // Clicks a board area and returns the dialog that then covers the point, if one stays.
    // A second click covers the case of the floating cursor wandering over the area: the
    // first click then only hides the cursor.
    std::optional<QString> openFromBoard(const QPoint& area, const QPoint& covered, const QString& board)
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            click(area.x(), area.y());
            // A dialog that hides itself at its activation is only a flash.
            std::optional<QString> dialog;
            if (waitUntil([&] { return (dialog = dialogAt(covered, board)).has_value(); }, 2s)
                && staysShownOnceActive(*dialog))
                return dialog;
        }
        return std::nullopt;
    }

    void clickIn(const QString& dialog, const QPoint& point) const
    {
        const QPoint client = windowInfo(dialog).geometry.topLeft();
        click(client.x() + point.x(), client.y() + point.y());
    }
};

TEST_F(SummonEndToEnd, ACreatedSpiritStandsScrambledBeforeTheAtOfItsTier)
{
    const QStringList before = crlfLines(readDataFile(tierThree));
    ProgramRun& run = start({QStringLiteral("/s")});
    const QString board = startBoard(run);
    ASSERT_FALSE(board.isEmpty());
    const std::optional<QString> dialog = openFromBoard(createSpiritArea, centreOfScreen, board);
    ASSERT_TRUE(dialog) << "the create dialog did not open";

    // A comma is refused with a message, and the box is left holding a blank.
    clickIn(*dialog, nameBox);
    type(QStringLiteral("Imp,"));
    const std::optional<QString> refusal = waitForWindow(rejectionTitle);
    ASSERT_TRUE(refusal) << "no message for the comma";
    pressKey(*refusal, QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows(rejectionTitle).isEmpty(); }, 5s));

    // Not the very point of the first click: a move to where the pointer is never ends.
    clickIn(*dialog, nameBox + QPoint(20, 0));
    runOnDisplay(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("ctrl+a")});
    type(QStringLiteral("Marrow Wight 7"));
    clickIn(*dialog, descriptionBox);
    type(QStringLiteral("It gnaws old bones"));
    clickIn(*dialog, thirdTierOption);
    clickIn(*dialog, createButton);

    QStringList after;
    ASSERT_TRUE(waitUntil([&] { return (after = crlfLines(readDataFile(tierThree))) != before; }, 10s))
        << run.errorOutput().toStdString();
    // The old entries, the new one, "@" and one empty line.
    const QStringList oldEntries = before.mid(0, before.indexOf(QStringLiteral("@")));
    ASSERT_EQ(after.size(), oldEntries.size() + 4) << after.join(u'|').toStdString();
    EXPECT_EQ(after.mid(0, oldEntries.size()), oldEntries);
    const QString created = after[oldEntries.size()];
    EXPECT_TRUE(scramblesTo(QStringLiteral("Marrow Wight 7 ! It gnaws old bones"), created)) << created.toStdString();
    EXPECT_EQ(after.mid(oldEntries.size() + 1), (QStringList{QStringLiteral("@"), QString(), QString()}));
    EXPECT_TRUE(run.isRunning());
}

TEST_F(SummonEndToEnd, TheSummonedSpiritIsTheNameOfTheNextJournalLine)
{
    writeDataFile(QStringLiteral("Summon List.txt"),
                  "Wandering Lantern ! A light on the moor\r\nMarsh Hag ! Green teeth\r\n@\r\n\r\n");
    const QString question = QStringLiteral("Will the lantern guide me home");

    // About a third of the runs has no spirit, and then the summon dialog hides itself.
    ProgramRun* run = nullptr;
    QString board;
    std::optional<QString> dialog;
    for (int attempt = 0; attempt < 10 && !dialog; ++attempt) {
        run = &start({QStringLiteral("/s")});
        board = startBoard(*run);
        ASSERT_FALSE(board.isEmpty());
        dialog = openFromBoard(summonArea, centreOfScreen, board);
        if (!dialog) {
            click(banishArea.x(), banishArea.y());
            ASSERT_TRUE(run->waitForExit(5s)) << "the Banish area did not end the program";
        }
    }
    ASSERT_TRUE(dialog) << "ten runs without a spirit";

    // The second spirit of the list: a click on the first item, then one down.
    clickIn(*dialog, firstSummonable);
    pressKey(*dialog, QStringLiteral("Down"));
    clickIn(*dialog, summonButton);
    ASSERT_TRUE(waitUntil([&] { return !dialogAt(centreOfScreen, board); }, 5s)) << "the summon dialog stayed";

    const std::optional<QString> asking = openFromBoard(questionArea, questionDialogInside, board);
    ASSERT_TRUE(asking) << "the question dialog did not open";
    clickIn(*asking, questionBox);
    type(question);
    // "Record answer" is ticked when the dialog loads.
    clickIn(*asking, askButton);

    const QString journal = QStringLiteral("Tome of Knowledge.txt");
    ASSERT_TRUE(waitUntil([&] { return readDataFile(journal).contains("\r\n"); }, 30s))
        << run->errorOutput().toStdString();
    const QString line = crlfLines(readDataFile(journal)).first();
    EXPECT_TRUE(line.startsWith(QStringLiteral("Marsh Hag  ") + question + u' ')) << line.toStdString();
}

// ---------------------------------------------------------------------------------------
// A tier list that another program holds (flock(1), as the test's user) while Create waits
// for it, with the program run as an unprivileged user when the tests run as root: the board
// goes on painting and answering, the user is soon asked, naming the list and its holder, and
// the list is the edit's result or its old bytes, whatever the answer.

const QString busyTitle = QStringLiteral("Level Three Spirit List.txt is busy");
// Where the spirit's name sways and changes colour at every tick of the board, from its
// design place (120, 328) to 67 pixels right of it.
const QRect nameSway(120, 328, 600, 49);

class BusyTierList : public SummonEndToEnd {
protected:
    ~BusyTierList() override { letGo(); }

    // The tier list locked by flock(1) until letGo().
    void holdTheList()
    {
        holder.setProcessEnvironment(environment());
        holder.start(QStringLiteral("flock"), {dataPath(tierThree), QStringLiteral("-c"),
                                               QStringLiteral("echo held; read line")});
        ASSERT_TRUE(holder.waitForReadyRead(10'000) && holder.readAll().startsWith("held"));
    }
    void letGo()
    {
        if (holder.state() == QProcess::NotRunning)
            return;
        holder.closeWriteChannel();
        EXPECT_TRUE(holder.waitForFinished(5'000));
    }

    // The board, run by the unprivileged user "nobody", who owns the data folder, when the
    // tests run as root.
    ProgramRun& startBoardAsUser()
    {
        if (::geteuid() != 0)
            return start({QStringLiteral("/s")});
        constexpr RunAs nobody{65534, 65534};
        EXPECT_EQ(runProcess(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("65534:65534"), dataPath(QString())},
                             environment()),
                  0);
        return startAs(nobody, {QStringLiteral("/s")});
    }

    // Starts the board, opens the create dialog and presses Create for a third-tier spirit.
    // The board's window, or nothing.
    std::optional<QString> createOnTheBusyList(ProgramRun& run)
    {
        const QString board = startBoard(run);
        const std::optional<QString> dialog = board.isEmpty() ? std::nullopt
                                                              : openFromBoard(createSpiritArea, centreOfScreen, board);
        if (!dialog) {
            ADD_FAILURE() << "the create dialog did not open; the program said: " << run.errorOutput().toStdString();
            return std::nullopt;
        }
        clickIn(*dialog, nameBox);
        type(QStringLiteral("Imp"));
        clickIn(*dialog, descriptionBox);
        type(QStringLiteral("Small"));
        clickIn(*dialog, thirdTierOption);
        createDialog = *dialog;
        clickIn(createDialog, createButton);
        pressedAt = std::chrono::steady_clock::now();
        return board;
    }

    // Whether the board goes on painting: the spirit's name, which moves and changes colour
    // at every tick, shows in several ways within a second; and it answers the display.
    bool boardRuns(const QString& board) const
    {
        QSet<QString> seen;
        for (int look = 0; look < 8; ++look) {
            seen.insert(runOnDisplay(QStringLiteral(WM_X11_HOST),
                                     {QStringLiteral("region"), QString::number(nameSway.x()), QString::number(nameSway.y()),
                                      QString::number(nameSway.width()), QString::number(nameSway.height())}));
            QThread::msleep(120);
        }
        waitForProgramToCatchUp(board);
        return seen.size() >= 3;
    }

    // The box's text, selected by a triple click on it and pasted.
    QString textOf(const QString& box) const
    {
        const QPoint inside = windowInfo(box).geometry.topLeft() + QPoint(40, 24);
        moveMouse(inside.x(), inside.y());
        runOnDisplay(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("3"),
                                                 QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
        return runOnDisplay(QStringLiteral(WM_X11_HOST), {QStringLiteral("selection"), QStringLiteral("PRIMARY")});
    }

    // The box that asks whether to wait for the list: it shows within a few seconds of Create
    // (2.5 s of waiting, and some for a busy machine) while the board goes on, and names the
    // list and flock's process.
    std::optional<QString> expectTheQuestion(ProgramRun& run, const QString& board)
    {
        EXPECT_TRUE(boardRuns(board)) << "the board stood still while Create waited";
        const std::optional<QString> box = waitForWindow(busyTitle, 8s);
        if (!box) {
            ADD_FAILURE() << "no question; the program said: " << run.errorOutput().toStdString();
            return std::nullopt;
        }
        EXPECT_LT(std::chrono::steady_clock::now() - pressedAt, 6s);
        EXPECT_EQ(textOf(*box), dataPath(tierThree) + QStringLiteral(" is being changed by flock (process %1). Wait for "
                                                                     "it? No leaves the list as it is.")
                                                          .arg(holder.processId()));
        EXPECT_TRUE(boardRuns(board)) << "the board stood still behind the question";
        return box;
    }

    QProcess holder;
    QString createDialog;
    std::chrono::steady_clock::time_point pressedAt;
};

TEST_F(BusyTierList, GivenUpTheListKeepsItsBytesAndCreateCanBePressedAgain)
{
    const QByteArray before = readDataFile(tierThree);
    holdTheList();
    ProgramRun& run = startBoardAsUser();
    const std::optional<QString> board = createOnTheBusyList(run);
    ASSERT_TRUE(board);
    const std::optional<QString> box = expectTheQuestion(run, *board);
    ASSERT_TRUE(box);

    pressKey(*box, QStringLiteral("n"));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows(busyTitle).isEmpty(); }, 5s));
    EXPECT_TRUE(boardRuns(*board));
    EXPECT_EQ(readDataFile(tierThree), before);
    EXPECT_TRUE(run.isRunning()) << run.errorOutput().toStdString();

    // Once the list is free, the same spirit goes in at the next Create.
    letGo();
    clickIn(createDialog, createButton);
    QStringList after;
    ASSERT_TRUE(waitUntil([&] { return (after = crlfLines(readDataFile(tierThree))) != crlfLines(before); }, 10s))
        << run.errorOutput().toStdString();
    const QStringList old = crlfLines(before);
    const QStringList oldEntries = old.mid(0, old.indexOf(QStringLiteral("@")));
    ASSERT_EQ(after.size(), oldEntries.size() + 4) << after.join(u'|').toStdString();
    EXPECT_EQ(after.mid(0, oldEntries.size()), oldEntries);
    EXPECT_TRUE(scramblesTo(QStringLiteral("Imp ! Small"), after[oldEntries.size()])) << after.join(u'|').toStdString();
    EXPECT_TRUE(visibleWindows(busyTitle).isEmpty());
}

TEST_F(BusyTierList, WaitedForTheSpiritGoesInOnceTheListIsFree)
{
    const QStringList before = crlfLines(readDataFile(tierThree));
    holdTheList();
    ProgramRun& run = startBoardAsUser();
    const std::optional<QString> board = createOnTheBusyList(run);
    ASSERT_TRUE(board);
    const std::optional<QString> box = expectTheQuestion(run, *board);
    ASSERT_TRUE(box);

    pressKey(*box, QStringLiteral("Return")); // Yes, the default: wait on
    ASSERT_TRUE(waitUntil([&] { return visibleWindows(busyTitle).isEmpty(); }, 5s));
    EXPECT_TRUE(boardRuns(*board)) << "the board stood still while Create waited on";
    EXPECT_EQ(crlfLines(readDataFile(tierThree)), before);

    letGo();
    QStringList after;
    ASSERT_TRUE(waitUntil([&] { return (after = crlfLines(readDataFile(tierThree))) != before; }, 5s))
        << run.errorOutput().toStdString();
    const QStringList oldEntries = before.mid(0, before.indexOf(QStringLiteral("@")));
    ASSERT_EQ(after.size(), oldEntries.size() + 4) << after.join(u'|').toStdString();
    EXPECT_EQ(after.mid(0, oldEntries.size()), oldEntries);
    EXPECT_TRUE(scramblesTo(QStringLiteral("Imp ! Small"), after[oldEntries.size()])) << after.join(u'|').toStdString();
    EXPECT_EQ(after.mid(oldEntries.size() + 1), (QStringList{QStringLiteral("@"), QString(), QString()}));
    EXPECT_TRUE(run.isRunning());
}

TEST_F(BusyTierList, BanishEndsTheProgramWhileCreateWaits)
{
    const QByteArray before = readDataFile(tierThree);
    holdTheList();
    ProgramRun& run = startBoardAsUser();
    const std::optional<QString> board = createOnTheBusyList(run);
    ASSERT_TRUE(board);
    EXPECT_TRUE(boardRuns(*board));

    click(banishArea.x(), banishArea.y());
    EXPECT_EQ(run.waitForExit(3s), 0) << run.errorOutput().toStdString();
    EXPECT_TRUE(visibleWindows(busyTitle).isEmpty());
    EXPECT_EQ(readDataFile(tierThree), before);
}

// Under window managers that keep the full-screen board above other windows unless they are
// its own: the question comes in front of the board, and the list stays as it was.
class BusyTierListUnderWindowManager : public BusyTierList, public ::testing::WithParamInterface<const char*> {
protected:
    WindowManager windowManager{QString::fromLatin1(GetParam()), environment()};
};

TEST_P(BusyTierListUnderWindowManager, TheQuestionShowsInFrontOfTheBoard)
{
    const QByteArray before = readDataFile(tierThree);
    holdTheList();
    ProgramRun& run = startBoardAsUser();
    const std::optional<QString> board = createOnTheBusyList(run);
    ASSERT_TRUE(board);
    const std::optional<QString> box = expectTheQuestion(run, *board);
    ASSERT_TRUE(box);
    EXPECT_TRUE(waitUntil([&] { return showsActiveInFrontOf(*box, *board); }, 5s));

    pressKey(*box, QStringLiteral("n"));
    ASSERT_TRUE(waitUntil([&] { return visibleWindows(busyTitle).isEmpty(); }, 5s));
    EXPECT_EQ(readDataFile(tierThree), before);
    EXPECT_TRUE(run.isRunning()) << run.errorOutput().toStdString();
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, BusyTierListUnderWindowManager,
                         ::testing::Values("metacity", "xfwm4", "i3"), WindowManagerName());

} // namespace
} // namespace wm::e2e
