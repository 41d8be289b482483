// The running mode on a real X server: the board's window and its icon, the single-instance
// rule (also with the board in a window manager's frame), the modes of the command line, the
// failures of the data folder and the way out; on a high-density screen and in a Wayland
// session too.
#include "tests/e2e/EndToEnd.h"
#include "tests/e2e/HighDensityScreen.h"
#include "tests/e2e/TwoMonitors.h"
#include "tests/e2e/WaylandSession.h"
#include "tests/e2e/WindowManager.h"

#include <QDir>
#include <QFile>

#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace wm::e2e {
namespace {

class BoardEndToEnd : public EndToEndTest {
protected:
    using EndToEndTest::EndToEndTest;

    // A board started with the command line, once its window shows.
    QString startBoard(const QStringList& arguments)
    {
        ProgramRun& run = start(arguments);
        const std::optional<QString> window = waitForWindow(boardTitle);
        if (!window) {
            ADD_FAILURE() << "no board window; the program said: " << run.errorOutput().toStdString();
            return {};
        }
        return *window;
    }
};

TEST_F(BoardEndToEnd, RunningModeCoversTheScreenWithOneViewableBoard)
{
    const QString window = startBoard({QStringLiteral("/s")});
    ASSERT_FALSE(window.isEmpty());
    const WindowInfo info = windowInfo(window);
    EXPECT_TRUE(info.viewable);
    EXPECT_EQ(info.geometry, QRect(0, 0, 1920, 1080));
    EXPECT_EQ(visibleWindows(boardTitle).size(), 1);
}

TEST_F(BoardEndToEnd, ASecondRunningModeEndsWithinASecondWithoutAWindow)
{
    ASSERT_FALSE(startBoard({QStringLiteral("/s")}).isEmpty());
    ProgramRun& second = start({QStringLiteral("/s")});
    EXPECT_EQ(second.waitForExit(1000ms), std::optional<int>(0));
    EXPECT_EQ(visibleWindows(boardTitle).size(), 1);
}

TEST_F(BoardEndToEnd, ASecondRunningModeLooksOnTheDisplayOptionsServer)
{
    QProcessEnvironment withoutDisplay = environment();
    withoutDisplay.remove(QStringLiteral("DISPLAY"));
    const QStringList arguments{QStringLiteral("-display"), display.name(), QStringLiteral("/s")};
    ProgramRun first(programPath, arguments, withoutDisplay);
    ASSERT_TRUE(waitForWindow(boardTitle)) << first.errorOutput().toStdString();
    ProgramRun second(programPath, arguments, withoutDisplay);
    EXPECT_EQ(second.waitForExit(1000ms), std::optional<int>(0));
    EXPECT_EQ(visibleWindows(boardTitle).size(), 1);
}

TEST_F(BoardEndToEnd, TheBoardCarriesTheProgramIcon)
{
    const QString window = startBoard({QStringLiteral("/s")});
    ASSERT_FALSE(window.isEmpty());
    EXPECT_TRUE(carriesProgramIcon(window));
}

TEST_F(BoardEndToEnd, AnyOtherCommandLineOpensASecondBoard)
{
    ASSERT_FALSE(startBoard({QStringLiteral("/s")}).isEmpty());
    ProgramRun& second = start({QStringLiteral("x")});
    EXPECT_TRUE(waitUntil([this] { return visibleWindows(boardTitle).size() == 2; }, 10s))
        << second.errorOutput().toStdString();
    EXPECT_TRUE(second.isRunning());
}

TEST_F(BoardEndToEnd, TheAutoModeEndsAtOnce)
{
    ProgramRun& run = start({QStringLiteral("/a")});
    EXPECT_EQ(run.waitForExit(1000ms), std::optional<int>(0));
    EXPECT_TRUE(visibleWindows(boardTitle).isEmpty());
}

// A rewrite killed halfway leaves its temporary; the next start of any mode removes it, and
// only it.
TEST_F(BoardEndToEnd, StartUpRemovesLeftOverTemporariesAndNothingElse)
{
    const QString leftOver = QStringLiteral(".Summon List.txt.wraithmoor-new-Xy12Zq");
    const QString foreign = QStringLiteral(".Summon List.txt.wraithmoor-new-Xy12Zq.mine");
    for (const QString& mode : {QStringLiteral("/a"), QStringLiteral("/s")}) {
        SCOPED_TRACE(mode.toStdString());
        writeDataFile(leftOver, "Imp ! small\r\n");
        writeDataFile(foreign, "Mine\r\n");
        ProgramRun& run = start({mode});
        EXPECT_TRUE(waitUntil([&] { return !QFile::exists(dataPath(leftOver)); }, 10s)) << run.errorOutput().toStdString();
        EXPECT_EQ(readDataFile(foreign), QByteArray("Mine\r\n"));
    }
}

TEST_F(BoardEndToEnd, AMissingDataFileEndsWithAMessageNamingIt)
{
    for (const QString& fileName : {QStringLiteral("Speed.txt"), QStringLiteral("Summon List.txt")}) {
        SCOPED_TRACE(fileName.toStdString());
        const QByteArray kept = readDataFile(fileName);
        removeDataFile(fileName);
        expectEndsWithErrorBox(start({QStringLiteral("/s")}), {QStringLiteral("File not found"), fileName});
        EXPECT_TRUE(visibleWindows(boardTitle).isEmpty());
        writeDataFile(fileName, kept);
    }
}

// What stands in a data file's place is named in the box as what it is, at once: the
// start-up neither waits for a writer of a pipe nor reads a device without end.
TEST_F(BoardEndToEnd, ADataFileThatIsNoRegularFileEndsWithAMessageNamingIt)
{
    const auto makePipe = [](const QString& path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; };
    const auto linkZero = [](const QString& path) { return QFile::link(QStringLiteral("/dev/zero"), path); };
    const auto makeFolder = [](const QString& path) { return QDir().mkdir(path); };
    const auto linkItself = [](const QString& path) { return QFile::link(path, path); };
    struct Case {
        QString fileName;
        std::function<bool(const QString&)> replace;
        QStringList texts;
    };
    const QStringList notARegularFile{QStringLiteral("Device I/O error"), QStringLiteral("not a regular file")};
    const Case cases[] = {
        {QStringLiteral("Speed.txt"), makePipe, notARegularFile},
        {QStringLiteral("Summon List.txt"), makePipe, notARegularFile},
        {QStringLiteral("Summon List.txt"), linkZero, notARegularFile},
        {QStringLiteral("Summon List.txt"), makeFolder,
         {QStringLiteral("Path/File access error"), QStringLiteral("a folder, not a file")}},
        {QStringLiteral("Summon List.txt"), linkItself,
         {QStringLiteral("Too many links"), QStringLiteral("a loop of symbolic links")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.first().toStdString() + " " + c.fileName.toStdString());
        const QByteArray kept = readDataFile(c.fileName);
        removeDataFile(c.fileName);
        ASSERT_TRUE(c.replace(dataPath(c.fileName)));
        expectEndsWithErrorBox(start({QStringLiteral("/s")}), c.texts + QStringList{c.fileName});
        EXPECT_TRUE(visibleWindows(boardTitle).isEmpty());
        if (!QDir().rmdir(dataPath(c.fileName)))
            removeDataFile(c.fileName);
        writeDataFile(c.fileName, kept);
    }
}

// A program folder whose name is no UTF-8, as a Latin-1 system names it, holds a working
// program: the board starts, and a failure names the folder by its name.
TEST_F(BoardEndToEnd, AProgramFolderWhoseNameIsNoUtf8Works)
{
    const QByteArray top = QFile::encodeName(programFolder.path());
    const QByteArray folder = top + "/latin1-\xE9";
    const QByteArray data = QFile::encodeName(QStringLiteral("/Wraithmoor Spirit Lists"));
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    // Qt cannot name the folder to remove it: it goes under a name that is text.
    struct Renamed {
        QByteArray from, to;
        ~Renamed() { ::rename(from.constData(), to.constData()); }
    } const removable{folder, top + "/latin1"};
    ASSERT_EQ(::rename((top + "/wraithmoor").constData(), (folder + "/wraithmoor").constData()), 0);
    ASSERT_EQ(::rename((top + data).constData(), (folder + data).constData()), 0);
    // Started through a link that Qt can name: the program's folder is where the link leads.
    ASSERT_EQ(::symlink("latin1-\xE9/wraithmoor", (top + "/wraithmoor").constData()), 0);

    ProgramRun& run = start({QStringLiteral("/s")});
    ASSERT_TRUE(waitForWindow(boardTitle)) << run.errorOutput().toStdString();
    run.end();
    ASSERT_EQ(::unlink((folder + data + "/Summon List.txt").constData()), 0);
    expectEndsWithErrorBox(start({QStringLiteral("/s")}),
                           {QStringLiteral("File not found: ") + programFolder.path()
                            + QStringLiteral(u"/latin1-\uFFFD/Wraithmoor Spirit Lists/Summon List.txt")});
}

// The journal must be there when the book opens it.
TEST_F(BoardEndToEnd, TheBookWithoutAJournalEndsWithAMessageNamingIt)
{
    ProgramRun& run = start({QStringLiteral("/s")});
    ASSERT_TRUE(waitForWindow(boardTitle)) << run.errorOutput().toStdString();
    removeDataFile(QStringLiteral("Tome of Knowledge.txt"));
    // The middle of the tome at the bottom right: 11535, 8535 twips.
    click(769, 569);
    expectEndsWithErrorBox(run, {QStringLiteral("File not found"), dataPath(QStringLiteral("Tome of Knowledge.txt"))});
}

TEST_F(BoardEndToEnd, AClickOnTheLeftRedButtonEndsTheProgram)
{
    ProgramRun& run = start({QStringLiteral("/s")});
    ASSERT_TRUE(waitForWindow(boardTitle));
    // The middle of the Banish area over the left red button: 2107, 7747 twips.
    click(140, 516);
    EXPECT_EQ(run.waitForExit(5s), std::optional<int>(0));
    EXPECT_TRUE(visibleWindows(boardTitle).isEmpty());
}

TEST_F(BoardEndToEnd, MovingTheMouseAndPressingKeysLeaveTheBoardRunning)
{
    ProgramRun& run = start({QStringLiteral("/s")});
    const std::optional<QString> window = waitForWindow(boardTitle);
    ASSERT_TRUE(window);
    moveMouse(900, 900);
    pressKey(*window, QStringLiteral("Escape"));
    click(1500, 900);
    // Once the program has handled the input, it is still there to answer.
    waitForProgramToCatchUp(*window);
    EXPECT_FALSE(run.waitForExit(0ms));
    EXPECT_EQ(visibleWindows(boardTitle).size(), 1);
}

using HighDensityBoardEndToEnd = OnHighDensityScreen<BoardEndToEnd>;

TEST_F(HighDensityBoardEndToEnd, TheBoardFollowsTheDesktopsScaleAndBanishAtTwiceItsPlaceEndsIt)
{
    ProgramRun& run = start({QStringLiteral("/s")});
    const std::optional<QString> window = waitForWindow(boardTitle);
    ASSERT_TRUE(window) << run.errorOutput().toStdString();
    EXPECT_EQ(windowInfo(*window).geometry, QRect(0, 0, 3840, 2160));
    // Twice the middle of the Banish area over the left red button (140, 516 at 1x).
    click(140 * scale, 516 * scale);
    EXPECT_EQ(run.waitForExit(5s), std::optional<int>(0));
}

// Where X11 programs run through XWayland and Qt would choose Wayland.
using WaylandSessionEndToEnd = InEachWaylandSession<BoardEndToEnd>;

TEST_P(WaylandSessionEndToEnd, ASecondRunningModeFindsTheBoardThroughXWaylandAndEnds)
{
    // An X11 window: the board is found on XWayland's display.
    ASSERT_FALSE(startBoard({QStringLiteral("/s")}).isEmpty());
    ProgramRun& second = start({QStringLiteral("/s")});
    EXPECT_EQ(second.waitForExit(5s), std::optional<int>(0)) << "a second board opened";
    EXPECT_EQ(visibleWindows(boardTitle).size(), 1);
}

// Many Wayland users set QT_QPA_PLATFORM=wayland for every Qt program of their session; the
// board still opens on XWayland, where the second start finds it.
TEST_P(WaylandSessionEndToEnd, WithQtToldToUseWaylandTheBoardStillOpensOnXWaylandAndASecondEnds)
{
    QProcessEnvironment qtOnWayland = environment();
    qtOnWayland.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    ProgramRun first(programPath, {QStringLiteral("/s")}, qtOnWayland);
    ASSERT_TRUE(waitForWindow(boardTitle)) << "no board on XWayland; the program said: "
                                           << first.errorOutput().toStdString();
    ProgramRun second(programPath, {QStringLiteral("/s")}, qtOnWayland);
    EXPECT_EQ(second.waitForExit(5s), std::optional<int>(0)) << "a second board opened";
    EXPECT_EQ(visibleWindows(boardTitle).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Compositors, WaylandSessionEndToEnd, ::testing::Values("weston", "sway"), ParameterName());

class BoardOnTwoMonitors : public OnTwoMonitors<BoardEndToEnd> {
protected:
    // Waits until the board covers the monitor.
    bool boardCovers(const QString& board, const QRect& monitor) const
    {
        return waitUntil([&] { return windowInfo(board).geometry == monitor; }, 5s);
    }
};

TEST_F(BoardOnTwoMonitors, TheBoardCoversThePrimaryMonitorAndItsBanishAreaEndsIt)
{
    ProgramRun& run = start({QStringLiteral("/s")});
    const std::optional<QString> window = waitForWindow(boardTitle);
    ASSERT_TRUE(window) << run.errorOutput().toStdString();
    EXPECT_EQ(windowInfo(*window).geometry, display.primaryMonitor());
    // The middle of the Banish area over the left red button, on the primary monitor.
    click(display.primaryMonitor().x() + 140, 516);
    EXPECT_EQ(run.waitForExit(5s), std::optional<int>(0));
}

TEST_F(BoardOnTwoMonitors, TheBoardFollowsWhenAnotherMonitorBecomesThePrimaryOne)
{
    ProgramRun& run = start({QStringLiteral("/s")});
    const std::optional<QString> window = waitForWindow(boardTitle);
    ASSERT_TRUE(window) << run.errorOutput().toStdString();
    ASSERT_TRUE(boardCovers(*window, display.primaryMonitor()));
    makeTheLeftMonitorPrimary();
    EXPECT_TRUE(boardCovers(*window, leftMonitor)) << "at " << windowInfo(*window).geometry.x();
}

// Window managers put the board into frames of their own, icewm two levels down (frame,
// container, board); the tiling ones (dwm, xmonad, bspwm) leave it a top-level window.
class BoardUnderWindowManager : public BoardEndToEnd, public ::testing::WithParamInterface<const char*> {
protected:
    WindowManager windowManager{QString::fromLatin1(GetParam()), environment()};
};

TEST_P(BoardUnderWindowManager, ASecondRunningModeFindsTheFramedBoardAndEnds)
{
    const QString window = startBoard({QStringLiteral("/s")});
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return isManaged(window); }, 5s));
    ProgramRun& second = start({QStringLiteral("/s")});
    EXPECT_EQ(second.waitForExit(2000ms), std::optional<int>(0));
    EXPECT_EQ(visibleWindows(boardTitle).size(), 1);
}

// herbstluftwm now and then shows the board of the first run not at all in the time a test waits.
INSTANTIATE_TEST_SUITE_P(WindowManagers, BoardUnderWindowManager,
                         ::testing::Values("openbox", "icewm", "compiz", "bspwm", "xmonad",
                                           "dwm", "cwm", "fvwm3", "wmaker", "twm", "jwm"),
                         WindowManagerName());

class BoardOnTwoMonitorsUnderWindowManager : public BoardOnTwoMonitors,
                                              public ::testing::WithParamInterface<const char*> {
protected:
    WindowManager windowManager{QString::fromLatin1(GetParam()), environment()};
};

TEST_P(BoardOnTwoMonitorsUnderWindowManager, TheBoardCoversThePrimaryMonitor)
{
    const QString window = startBoard({QStringLiteral("/s")});
    ASSERT_FALSE(window.isEmpty());
    EXPECT_TRUE(waitUntil([&] { return isManaged(window) && windowInfo(window).geometry == display.primaryMonitor(); },
                          5s))
        << "at " << windowInfo(window).geometry.x() << ", " << windowInfo(window).geometry.y() << ", "
        << windowInfo(window).geometry.width() << " x " << windowInfo(window).geometry.height();
}

TEST_P(BoardOnTwoMonitorsUnderWindowManager, TheBoardFollowsWhenAnotherMonitorBecomesThePrimaryOne)
{
    const QString window = startBoard({QStringLiteral("/s")});
    ASSERT_FALSE(window.isEmpty());
    ASSERT_TRUE(waitUntil([&] { return isManaged(window); }, 5s));
    ASSERT_TRUE(boardCovers(window, display.primaryMonitor()));
    makeTheLeftMonitorPrimary();
    EXPECT_TRUE(boardCovers(window, leftMonitor))
        << "at " << windowInfo(window).geometry.x() << ", " << windowInfo(window).geometry.y() << ", "
        << windowInfo(window).geometry.width() << " x " << windowInfo(window).geometry.height();
    EXPECT_TRUE(netWmState(window).contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN")))
        << netWmState(window).join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, BoardOnTwoMonitorsUnderWindowManager,
                         ::testing::Values("openbox", "icewm", "metacity", "xfwm4", "kwin_x11", "jwm"),
                         WindowManagerName());

// Minimised, or on a desktop other than the one shown, the board is out of sight (unmapped,
// and its frame with it) but still the running board.
class BoardOutOfSightUnderWindowManager : public BoardUnderWindowManager {
protected:
    // Starts a board, puts it out of sight, then starts a second one, which must end.
    void expectASecondRunningModeEndsWithTheBoard(const std::function<void(const QString&)>& putOutOfSight)
    {
        ProgramRun first(programPath, {QStringLiteral("/s")}, environment());
        const std::optional<QString> window = waitForWindow(boardTitle);
        ASSERT_TRUE(window) << first.errorOutput().toStdString();
        ASSERT_TRUE(waitUntil([&] { return isManaged(*window); }, 5s));
        putOutOfSight(*window);
        ASSERT_TRUE(waitUntil([&] { return !windowInfo(*window).viewable; }, 5s)) << "the board still shows";

        ProgramRun second(programPath, {QStringLiteral("/s")}, environment());
        EXPECT_EQ(second.waitForExit(2000ms), std::optional<int>(0)) << "a second board opened";
    }
};

// Managers that minimise (i3 has nothing of the kind).
class MinimisedBoardUnderWindowManager : public BoardOutOfSightUnderWindowManager {};

TEST_P(MinimisedBoardUnderWindowManager, ASecondRunningModeFindsTheMinimisedBoardAndEnds)
{
    expectASecondRunningModeEndsWithTheBoard([this](const QString& board) {
        runOnDisplay(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), board});
    });
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, MinimisedBoardUnderWindowManager,
                         ::testing::Values("openbox", "icewm", "metacity", "xfwm4", "kwin_x11"),
                         WindowManagerName());

// Managers with several desktops (workspaces), where the board moves to the second one; i3
// makes a workspace when it is first shown, so there the user goes to a second one instead.
class BoardOnAnotherDesktopUnderWindowManager : public BoardOutOfSightUnderWindowManager {};

TEST_P(BoardOnAnotherDesktopUnderWindowManager, ASecondRunningModeFindsTheBoardOnAnotherDesktopAndEnds)
{
    expectASecondRunningModeEndsWithTheBoard([this](const QString& board) {
        if (GetParam() == std::string("i3"))
            runOnDisplay(QStringLiteral("i3-msg"), {QStringLiteral("workspace 2")});
        else
            runOnDisplay(QStringLiteral("xdotool"), {QStringLiteral("set_desktop_for_window"), board, QStringLiteral("1")});
    });
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, BoardOnAnotherDesktopUnderWindowManager,
                         ::testing::Values("openbox", "icewm", "metacity", "xfwm4", "i3"),
                         WindowManagerName());

} // namespace
} // namespace wm::e2e
