#pragma once

#include <QByteArray>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <sys/types.h>

// End-to-end tests of the real program: its own virtual X server, its own program folder
// holding a copy of the built executable and of the shipped data folder, and the program
// driven from outside with xdotool and looked at with xwininfo and xprop, as a user's desktop
// would. A test that needs a real window manager on its display starts one (WindowManager.h).
namespace wm::e2e {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;

inline const QString boardTitle = QStringLiteral("screensaverBK");
inline const QString programTitle = QStringLiteral("SCRNSAVE:Wraithmoor Screensaver");

// A desktop of several monitors side by side, each in the coordinates of the whole desktop,
// and which of them is the primary one.
struct Monitors {
    std::vector<QRect> geometries;
    std::size_t primary = 0;
};

// A virtual X server on a free display number (the server chooses it), at 96 dpi. It keeps
// its state when its last client leaves, as a desktop's server does while the session runs:
// it takes every connection, resources put there with xrdb stay for the program started next,
// and the pointer stays where the last client left it.
class VirtualDisplay {
public:
    // Xvfb: one screen of the given size.
    explicit VirtualDisplay(int width = 1920, int height = 1080);
    // Xorg with its dummy video driver, one RandR output per monitor as a graphics card with
    // several monitors shows them, so that window managers see the monitors too; each size one
    // of the driver's modes (the common sizes: 1920 x 1080, 1280 x 1024 ...).
    explicit VirtualDisplay(const Monitors& monitors);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N"
    QString name() const { return displayName; }
    // The primary monitor, in the coordinates of the whole desktop: the whole screen of Xvfb.
    QRect primaryMonitor() const { return primary; }

private:
    // Starts the server and waits until it says its display number.
    void startServer(const QString& program, QStringList arguments);

    QTemporaryDir serverFolder; // Xorg's configuration and log
    QProcess server;
    QString displayName;
    QRect primary;
};

// A user and group other than root's to run the program as, with no other groups.
struct RunAs {
    uid_t user;
    gid_t group;
};

// One run of the program. The process is killed when the run is destroyed.
class ProgramRun {
public:
    ProgramRun(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
               std::optional<RunAs> runAs = std::nullopt);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // The exit status once the program has ended within the time, else nothing.
    std::optional<int> waitForExit(Milliseconds timeout);
    bool isRunning() const { return process.state() != QProcess::NotRunning; }
    // Ends the program at once (SIGKILL), and with it its windows.
    void end();
    // What the program has printed on stderr so far.
    QString errorOutput();
    qint64 processId() const { return process.processId(); }

private:
    QProcess process;
    QByteArray stderrSoFar;
};

// Where a window is and whether it is on the screen, from xwininfo.
struct WindowInfo {
    QRect geometry; // the inside, absolute, on the root window
    int border = 0; // the X border around it
    bool viewable = false;
};

// Runs a program to its end (within 10 s, else throws): its exit status, -1 for a crash, and
// its stdout when asked for.
int runProcess(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
               QString* output = nullptr);

// Polls until the condition holds or the time is up; true when it held.
bool waitUntil(const std::function<bool()>& condition, Milliseconds timeout);

// Names the instances of a test run over a table of names (window managers, compositors)
// by the name.
struct ParameterName {
    std::string operator()(const ::testing::TestParamInfo<const char*>& info) const { return info.param; }
};

// The fixture: a display and a program folder per test.
class EndToEndTest : public ::testing::Test {
protected:
    explicit EndToEndTest(QSize screen = {1920, 1080});
    explicit EndToEndTest(const Monitors& monitors);

    // Starts the copied program with the given arguments on the test's display.
    ProgramRun& start(const QStringList& arguments);
    // The same as another user (the test runs as root): the program folder is opened to all
    // to read, and the user gets a runtime folder of their own.
    ProgramRun& startAs(RunAs user, const QStringList& arguments);

    // The program folder's data folder and its files.
    QString dataPath(const QString& fileName) const;
    void writeDataFile(const QString& fileName, const QByteArray& bytes) const;
    QByteArray readDataFile(const QString& fileName) const;
    void removeDataFile(const QString& fileName) const;

    // The program's viewable windows whose name is exactly title (xdotool's window ids).
    QStringList visibleWindows(const QString& title) const;
    // The first such window once one shows within the time.
    std::optional<QString> waitForWindow(const QString& title, Milliseconds timeout = 10s) const;
    WindowInfo windowInfo(const QString& windowId) const;

    // What a window manager has made of a window: whether it sits in a frame of the manager
    // (its parent is not the root window), the outside of that frame (the client area grown
    // by _NET_FRAME_EXTENTS, or for a manager that does not state them (i3) the outermost
    // window holding it), its _NET_WM_STATE atoms, and the active window.
    bool isFramed(const QString& windowId) const;
    // The top-level window that holds the window: the manager's frame, or itself.
    QString outermostWindow(const QString& windowId) const;
    // Whether a window manager has taken the window on (it has set its WM_STATE), framed or not.
    bool isManaged(const QString& windowId) const;
    QRect frameGeometry(const QString& windowId) const;
    // Whether that frame has its middle on the primary monitor's middle, give or take a pixel.
    bool frameIsCentred(const QString& windowId) const;
    // Waits until the manager shows the window (in its frame, or bare with a border of its
    // own: dwm, compiz), then expects that frame centred: from the moment the manager has
    // framed it (stated its frame), or once it has settled.
    enum class Centred { AtOnce, Settled };
    void expectCentredInItsFrame(const QString& windowId, Centred when = Centred::Settled) const;
    // The window manager's frame around the window, once it has said it (_NET_FRAME_EXTENTS).
    std::optional<QMargins> frameExtents(const QString& windowId) const;
    QStringList netWmState(const QString& windowId) const;
    // The items of a window's property as xprop shows them (atoms' names, numbers), none when
    // it has no such property; `format`, when given, is the one xprop shows it in ("32c").
    QStringList propertyItems(const QString& windowId, const QString& property, const QString& format = {}) const;
    // The active window; empty while there is none.
    QString activeWindow() const;
    // The window that has the keyboard focus on the X server; empty while none has it.
    QString keyboardFocus() const;
    // The window manager's stacking order, bottom first (_NET_CLIENT_LIST_STACKING).
    QStringList stacking() const;
    // As stacksInFrontOf below: what the X server shows in front.
    bool inFrontOf(const QString& window, const QString& other) const;
    // Whether the window stands in front of the other on the X server itself: the top-level
    // window holding it (the manager's frame, or itself) above the one holding the other, also
    // under a manager that states no stacking order (dwm, twm, xmonad's default).
    bool stacksInFrontOf(const QString& window, const QString& other) const;
    // Whether the window shows, is the active window and stands in front of the other.
    bool showsActiveInFrontOf(const QString& window, const QString& other) const;
    // Whether the window's _NET_WM_ICON holds the program icon at both of its sizes.
    bool carriesProgramIcon(const QString& windowId) const;

    // A failure the run reports in its critical box and on stderr: the box shows, is
    // answered, and the program ends with status 1 having said every one of the texts.
    void expectEndsWithErrorBox(ProgramRun& run, const QStringList& texts) const;
    // Waits until the program that owns the window has caught up with the X server: two pings
    // (_NET_WM_PING) answered in turn. Qt answers a ping as it reads its X events and hands
    // on what they bring (an activation, a mouse move) right after reading them, so by the
    // second answer it has acted on every event sent to it before the first ping.
    void waitForProgramToCatchUp(const QString& windowId) const;
    // Whether a window that the program has just shown stays shown once it is active: a
    // dialog that hides itself at its activation only flashes. Waits until the window has the
    // input focus or is gone, then until the program has caught up.
    bool staysShownOnceActive(const QString& windowId) const;

    // A window of the program opened by a click on a board just started, and the board.
    struct OpenedFromBoard {
        ProgramRun* run = nullptr;
        QString board;
        QString window;
    };
    // Starts a board ("/s"), clicks it at `area` (from its top-left corner) and returns the
    // untitled window of the program that then shows and stays once active. In a run without
    // a spirit (about a third of the runs) the question, fight and summon dialogs show for a
    // moment and hide at their activation: up to `runs` boards are started in turn, each run
    // without the window ended. Nothing (and a failure) when none stays.
    std::optional<OpenedFromBoard> openFromBoard(QPoint area, int runs);

    // Real input through the X server's test extension.
    void moveMouse(int x, int y) const;
    void click(int x, int y) const;
    // A click on the board, which covers the primary monitor: x, y from its top-left corner.
    void clickOnBoard(int x, int y) const;
    void pressKey(const QString& windowId, const QString& key) const;
    // A key, and text typed key by key, as the user presses them: to the window that has
    // the keyboard focus, wherever it is.
    void pressKey(const QString& key) const;
    void type(const QString& text) const;
    // A click in the middle of a control of a window, by the control's layout rectangle in
    // twips from the window's client area (15 per pixel).
    void clickControl(const QString& windowId, int left, int top, int width, int height) const;

    // Runs an X client on the test's display; its stdout, or fails the test.
    QString runOnDisplay(const QString& program, const QStringList& arguments) const;
    // The environment of the programs started on the test's display; a desktop session of
    // another kind adds its own.
    virtual QProcessEnvironment environment() const;
    // Programs in this folder come first on the PATH of the programs started from now on
    // (stand-ins for the desktop's own commands).
    void prependToPath(const QString& folder) { pathPrefix = folder; }

    VirtualDisplay display;
    QTemporaryDir programFolder;
    QString programPath;

private:
    void setUpProgramFolder();

    std::vector<std::unique_ptr<ProgramRun>> runs;
    QString pathPrefix;
};

} // namespace wm::e2e
