// The screensaver shell on a real X server: the preview inside a host's window, the about
// box and its link, the options window opened from the board, and a start without an X
// server.
#include "tests/e2e/EndToEnd.h"
#include "tests/e2e/HighDensityScreen.h"
#include "tests/e2e/TwoMonitors.h"
#include "tests/e2e/WaylandSession.h"
#include "tests/e2e/WindowManager.h"
#include "tests/e2e/X11HostWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace wm::e2e {
namespace {

const QString aboutTitle = QStringLiteral("About Wraithmoor Screensaver");
const QString optionsTitle = QStringLiteral("Screensaver Options");

// xwininfo's ids are hexadecimal, the host's decimal.
QString hexId(const QString& decimalId)
{
    return QStringLiteral("0x%1").arg(decimalId.toULong(), 0, 16);
}

QString decimalId(const QString& hexadecimalId)
{
    return QString::number(hexadecimalId.toULong(nullptr, 16));
}

// An environment as the kernel hands it over (NAME=value entries, each ended by a NUL),
// against the one a program was started with: the variables that differ, one a line.
QString environmentDifferences(const QByteArray& handedOver, const QProcessEnvironment& started)
{
    QMap<QString, QString> got;
    for (const QByteArray& entry : handedOver.split('\0')) {
        const qsizetype equals = entry.indexOf('=');
        if (equals > 0)
            got.insert(QString::fromLocal8Bit(entry.left(equals)), QString::fromLocal8Bit(entry.mid(equals + 1)));
    }
    QStringList differences;
    for (const QString& name : started.keys()) {
        if (got.value(name) != started.value(name) || !got.contains(name))
            differences << name + QStringLiteral(" was \"") + started.value(name) + QStringLiteral("\", is ")
                    + (got.contains(name) ? u'"' + got.value(name) + u'"' : QStringLiteral("unset"));
    }
    for (const QString& name : got.keys()) {
        if (!started.contains(name))
            differences << name + QStringLiteral(" added: \"") + got.value(name) + u'"';
    }
    return differences.join(u'\n');
}

class ShellEndToEnd : public EndToEndTest {
protected:
    using EndToEndTest::EndToEndTest;

    // The children of an X window, by xwininfo's hexadecimal ids.
    QStringList childrenOf(const QString& windowId) const
    {
        const QString tree = runOnDisplay(QStringLiteral("xwininfo"), {QStringLiteral("-children"), QStringLiteral("-id"), windowId});
        QStringList children;
        static const QRegularExpression child(QStringLiteral(R"(^\s+(0x[0-9a-f]+) )"), QRegularExpression::MultilineOption);
        for (auto match = child.globalMatch(tree.section(QStringLiteral("child"), 1)); match.hasNext();)
            children << match.next().captured(1);
        return children;
    }
    // A window's place in its parent and its size: xwininfo's relative corner and size.
    QRect placeInParent(const QString& windowId) const
    {
        const QString text = runOnDisplay(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId});
        const auto number = [&text](const char* label) {
            return QRegularExpression(QString::fromLatin1(label) + QStringLiteral(R"(:\s*(-?\d+))")).match(text).captured(1).toInt();
        };
        return {number("Relative upper-left X"), number("Relative upper-left Y"), number("Width"), number("Height")};
    }
    // The windows the preview put inside the host, once there are any.
    QStringList previewWindowsIn(const QString& hostId, ProgramRun& preview) const
    {
        QStringList children;
        if (!waitUntil([&] { return !(children = childrenOf(hexId(hostId))).isEmpty(); }, 10s))
            ADD_FAILURE() << "no window inside the host; the program said: " << preview.errorOutput().toStdString();
        return children;
    }
    // A failure that the program reports in its critical box and on stderr, then ends.
    void expectEndsWithError(const QStringList& arguments, const QString& failure)
    {
        expectEndsWithErrorBox(start(arguments), {failure});
    }
    // Clicks a point given in pixels from the top-left of a window's inside.
    void clickIn(const QString& windowId, int x, int y)
    {
        const QRect geometry = windowInfo(windowId).geometry;
        click(geometry.x() + x, geometry.y() + y);
    }
    // On a board just started, opens the options from the board's "Options" text, moves the
    // slider with a key ("End" to 20, "Home" to 1) and saves the speed: true once the speed
    // file holds it.
    bool saveTheSpeedFromTheBoard(ProgramRun& run, const QString& key, const QByteArray& speedLine)
    {
        if (!waitForWindow(boardTitle)) {
            ADD_FAILURE() << "no board; the program said: " << run.errorOutput().toStdString();
            return false;
        }
        // The middle of "Options": 0, 8520 twips, 1095 x 375.
        click(36, 580);
        const std::optional<QString> options = waitForWindow(optionsTitle);
        if (!options) {
            ADD_FAILURE() << "no options window; the program said: " << run.errorOutput().toStdString();
            return false;
        }
        // From "Change Speed", which has the focus, on to the slider.
        pressKey(*options, QStringLiteral("Tab"));
        pressKey(*options, QStringLiteral("Tab"));
        pressKey(*options, key);
        // The middle of "Change Speed": 600, 2520 twips, 1215 x 495.
        clickIn(*options, 80, 184);
        const bool saved = waitUntil([&] { return readDataFile(QStringLiteral("Speed.txt")) == speedLine; }, 5s);
        EXPECT_TRUE(saved) << readDataFile(QStringLiteral("Speed.txt")).toStdString()
                           << "; the program said: " << run.errorOutput().toStdString();
        EXPECT_TRUE(waitUntil([this] { return visibleWindows(optionsTitle).isEmpty(); }, 5s));
        return saved;
    }
};

TEST_F(ShellEndToEnd, ThePreviewFillsTheHostWindowAndEndsWithIt)
{
    X11HostWindow host(environment(), {QStringLiteral("152"), QStringLiteral("112")});
    ASSERT_FALSE(host.windowId().isEmpty());
    runOnDisplay(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), host.windowId()});
    ProgramRun& preview = start({QStringLiteral("/p"), host.windowId()});

    const QStringList children = previewWindowsIn(host.windowId(), preview);
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(placeInParent(children.first()), QRect(0, 0, 152, 112));
    EXPECT_TRUE(waitUntil([&] { return windowInfo(children.first()).viewable; }, 5s));
    EXPECT_EQ(keyboardFocus(), host.windowId())
        << "the preview took the focus";
    EXPECT_TRUE(preview.isRunning());

    host.destroyWindow();
    EXPECT_EQ(preview.waitForExit(1000ms), std::optional<int>(0)) << "the preview outlived its host";
}

TEST_F(ShellEndToEnd, APreviewForAWindowThatIsGoneEndsAtOnce)
{
    X11HostWindow host(environment(), {QStringLiteral("152"), QStringLiteral("112")});
    const QString gone = host.windowId();
    host.destroyWindow();
    ProgramRun& preview = start({QStringLiteral("/p:") + gone});
    EXPECT_EQ(preview.waitForExit(1000ms), std::optional<int>(0));
}

TEST_F(ShellEndToEnd, APreviewOnTheDisplayOptionsServerFillsTheHostWithoutADisplayVariable)
{
    X11HostWindow host(environment(), {QStringLiteral("152"), QStringLiteral("112")});
    QProcessEnvironment withoutDisplay = environment();
    withoutDisplay.remove(QStringLiteral("DISPLAY"));
    ProgramRun preview(programPath, {QStringLiteral("-display"), display.name(), QStringLiteral("/p"), host.windowId()},
                       withoutDisplay);
    const QStringList children = previewWindowsIn(host.windowId(), preview);
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(placeInParent(children.first()), QRect(0, 0, 152, 112));
    host.destroyWindow();
    EXPECT_EQ(preview.waitForExit(1000ms), std::optional<int>(0)) << "the preview outlived its host";
}

TEST_F(ShellEndToEnd, APreviewForTheRootWindowOrAWindowOfItsOwnEndsAtOnce)
{
    const QString root = QRegularExpression(QStringLiteral(R"(Window id: (0x[0-9a-f]+))"))
                             .match(runOnDisplay(QStringLiteral("xwininfo"), {QStringLiteral("-root")}))
                             .captured(1);
    ASSERT_FALSE(root.isEmpty());

    // A board alone on the server: Qt's client leader, a hidden window, comes with every
    // start of the program. A start that follows gets the same block of ids from the server
    // and creates the same window first, so the id names a window of the later start's own.
    ProgramRun& board = start({QStringLiteral("x")});
    const std::optional<QString> boardWindow = waitForWindow(boardTitle);
    ASSERT_TRUE(boardWindow) << board.errorOutput().toStdString();
    const QString leader =
        QRegularExpression(QStringLiteral(R"(window id # (0x[0-9a-f]+))"))
            .match(runOnDisplay(QStringLiteral("xprop"), {QStringLiteral("-id"), *boardWindow, QStringLiteral("WM_CLIENT_LEADER")}))
            .captured(1);
    ASSERT_FALSE(leader.isEmpty());
    // The board's Banish area.
    click(140, 516);
    ASSERT_EQ(board.waitForExit(5s), std::optional<int>(0));

    for (const QString& id : {decimalId(root), decimalId(leader)}) {
        SCOPED_TRACE(id.toStdString());
        ProgramRun& preview = start({QStringLiteral("/p"), id});
        EXPECT_EQ(preview.waitForExit(1000ms), std::optional<int>(0)) << "the preview would never end";
        EXPECT_TRUE(preview.errorOutput().contains(QStringLiteral("no window ") + id)) << preview.errorOutput().toStdString();
    }
}

TEST_F(ShellEndToEnd, WithoutAnXServerTheProgramNamesTheDisplayInOneLineAndEndsWithStatusOne)
{
    // A display number that no server holds: none has locked it.
    int free = 4000;
    while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(free)))
        ++free;
    const QString nowhere = QStringLiteral(":%1").arg(free);
    struct Case {
        QString display; // empty: no DISPLAY at all
        QString said;
    };
    const Case cases[] = {
        {nowhere, QStringLiteral("wraithmoor: cannot connect to the X display \"%1\"\n").arg(nowhere)},
        {QString(), QStringLiteral("wraithmoor: cannot connect to an X display: DISPLAY is not set\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display.toStdString());
        QProcessEnvironment env = environment();
        env.remove(QStringLiteral("DISPLAY"));
        if (!c.display.isEmpty())
            env.insert(QStringLiteral("DISPLAY"), c.display);
        ProgramRun run(programPath, {QStringLiteral("/s")}, env);
        // A crash, an abort with its core dump among them, reads as -1.
        EXPECT_EQ(run.waitForExit(5s), std::optional<int>(1));
        EXPECT_EQ(run.errorOutput().toStdString(), c.said.toStdString());
    }
}

TEST_F(ShellEndToEnd, APreviewWithoutAWindowNumberEndsWithItsError)
{
    expectEndsWithError({QStringLiteral("/p")}, QStringLiteral("Invalid procedure call or argument"));
    expectEndsWithError({QStringLiteral("/p"), QStringLiteral("x")}, QStringLiteral("Type mismatch"));
}

TEST_F(ShellEndToEnd, TheConfigurationRequestShowsTheAboutBoxWhoseLinkOpensTheSite)
{
    // A stand-in for the desktop's URL opener that writes down what it was given and the
    // environment it was started with (before the shell adds its own).
    const QString bin = programFolder.filePath(QStringLiteral("bin"));
    const QString opened = programFolder.filePath(QStringLiteral("opened.txt"));
    const QString openersEnvironment = programFolder.filePath(QStringLiteral("environment"));
    ASSERT_TRUE(QDir().mkpath(bin));
    QFile opener(bin + QStringLiteral("/xdg-open"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    opener.write(QStringLiteral("#!/bin/sh\ncat /proc/$$/environ > '%2'\nprintf '%s\\n' \"$@\" >> '%1'\n")
                     .arg(opened, openersEnvironment)
                     .toUtf8());
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    prependToPath(bin);

    ProgramRun& run = start({QStringLiteral("/c")});
    const std::optional<QString> about = waitForWindow(aboutTitle);
    ASSERT_TRUE(about) << "no about box; the program said: " << run.errorOutput().toStdString();
    EXPECT_EQ(windowInfo(*about).geometry.size(), QSize(378, 286));
    EXPECT_TRUE(carriesProgramIcon(*about));

    // The middle of the link: 240, 3480 twips, 3870 x 465.
    clickIn(*about, 145, 247);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(opened); }, 5s)) << "the URL opener was not asked";
    QFile record(opened);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(record.readAll(), QByteArray("https://wraithmoor.example/\n"));
    // The browser gets the user's environment: nothing the program set for Qt.
    QFile given(openersEnvironment);
    ASSERT_TRUE(given.open(QIODevice::ReadOnly));
    EXPECT_EQ(environmentDifferences(given.readAll(), environment()).toStdString(), "");
    EXPECT_TRUE(run.isRunning());
    EXPECT_EQ(visibleWindows(aboutTitle).size(), 1);

    // Its close box: the about box was the only window, so the program ends.
    runOnDisplay(QStringLiteral(WM_X11_HOST), {QStringLiteral("close"), *about});
    EXPECT_EQ(run.waitForExit(2s), std::optional<int>(0));
}

TEST_F(ShellEndToEnd, TheBoardsOptionsTextOpensTheOptionsWhichSaveTheSpeed)
{
    writeDataFile(QStringLiteral("Speed.txt"), " 5 \r\n");
    ProgramRun& run = start({QStringLiteral("/s")});
    saveTheSpeedFromTheBoard(run, QStringLiteral("End"), " 20 \r\n");
    EXPECT_TRUE(run.isRunning());
}

// The data folder a link to a folder elsewhere, and in it the speed file a relative link
// through "..": the speed is saved in the file that the start read, as the kernel follows the
// links, and both links stay.
TEST_F(ShellEndToEnd, ALinkedDataFolderAndSpeedFileAreSavedWhereTheyAreRead)
{
    const QTemporaryDir elsewhere;
    const QString dataFolder = dataPath(QString()).chopped(1);
    const QString lists = elsewhere.filePath(QStringLiteral("real/lists"));
    const QString store = elsewhere.filePath(QStringLiteral("real/store"));
    ASSERT_TRUE(QDir().mkpath(store));
    ASSERT_TRUE(QDir().rename(dataFolder, lists));
    ASSERT_TRUE(QFile::link(lists, dataFolder));
    QFile::remove(lists + QStringLiteral("/Speed.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("../store/Speed.txt"), lists + QStringLiteral("/Speed.txt")));
    QFile speed(store + QStringLiteral("/Speed.txt"));
    ASSERT_TRUE(speed.open(QIODevice::WriteOnly) && speed.write(" 5 \r\n") == 5);
    speed.close();

    ProgramRun& run = start({QStringLiteral("/s")});
    ASSERT_TRUE(saveTheSpeedFromTheBoard(run, QStringLiteral("End"), " 20 \r\n"));
    EXPECT_TRUE(run.isRunning());
    EXPECT_TRUE(QFileInfo(dataFolder).isSymLink());
    EXPECT_TRUE(QFileInfo(lists + QStringLiteral("/Speed.txt")).isSymLink());
    EXPECT_EQ(QDir(store).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Speed.txt")});
    EXPECT_FALSE(QFileInfo::exists(programFolder.filePath(QStringLiteral("store"))));
}

// A data folder that a group shares (root:games 775, the speed file root:games 664 with an
// ACL for one more user), and the program run by its members: each member's save leaves the
// file the group's, with its mode and ACL, so that the next member saves theirs too.
TEST_F(ShellEndToEnd, ASharedDataFolderStaysSharedAsItsMembersSaveTheSpeed)
{
    constexpr gid_t games = 60;
    const QByteArray folder = QFile::encodeName(dataPath(QString()));
    const QByteArray speedFile = QFile::encodeName(dataPath(QStringLiteral("Speed.txt")));
    writeDataFile(QStringLiteral("Speed.txt"), " 5 \r\n");
    ASSERT_EQ(::chown(folder.constData(), 0, games), 0);
    ASSERT_EQ(::chmod(folder.constData(), 0775), 0);
    ASSERT_EQ(::chown(speedFile.constData(), 0, games), 0);
    ASSERT_EQ(::chmod(speedFile.constData(), 0664), 0);
    ASSERT_EQ(runProcess(QStringLiteral("setfacl"), {QStringLiteral("-m"), QStringLiteral("u:2:rw"),
                                                     QFile::decodeName(speedFile)},
                         QProcessEnvironment::systemEnvironment()),
              0);
    const auto acl = [&] {
        QByteArray value(1024, '\0');
        const ssize_t size = ::getxattr(speedFile.constData(), "system.posix_acl_access", value.data(), 1024);
        return value.first(size < 0 ? 0 : size);
    };
    const QByteArray aclBefore = acl();
    ASSERT_FALSE(aclBefore.isEmpty());

    const struct {
        RunAs member;
        const char* key;
        QByteArray speedLine;
    } saves[] = {{{1001, games}, "End", " 20 \r\n"}, {{1002, games}, "Home", " 1 \r\n"}};
    for (const auto& save : saves) {
        SCOPED_TRACE(save.member.user);
        ProgramRun& run = startAs(save.member, {QStringLiteral("/s")});
        ASSERT_TRUE(saveTheSpeedFromTheBoard(run, QString::fromLatin1(save.key), save.speedLine));
        EXPECT_TRUE(run.isRunning()) << run.errorOutput().toStdString();
        struct stat info {};
        ASSERT_EQ(::stat(speedFile.constData(), &info), 0);
        EXPECT_EQ(info.st_uid, 0u);
        EXPECT_EQ(info.st_gid, games);
        EXPECT_EQ(info.st_mode & 07777, 0664u);
        EXPECT_EQ(acl(), aclBefore);
        EXPECT_EQ(QDir(QFile::decodeName(folder)).entryList(QDir::Hidden | QDir::Files).filter(QStringLiteral(".wraithmoor-")),
                  QStringList());
        run.end();
    }
}

using HighDensityShellEndToEnd = OnHighDensityScreen<ShellEndToEnd>;

TEST_F(HighDensityShellEndToEnd, ThePreviewFillsTheHostsInsideCountedInDevicePixels)
{
    X11HostWindow host(environment(), {QStringLiteral("152"), QStringLiteral("112")});
    ProgramRun& preview = start({QStringLiteral("/p"), host.windowId()});
    const QStringList children = previewWindowsIn(host.windowId(), preview);
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(placeInParent(children.first()), QRect(0, 0, 152, 112));
}

// Where X11 programs run through XWayland and Qt would choose Wayland.
using WaylandSessionShellEndToEnd = InEachWaylandSession<ShellEndToEnd>;

TEST_P(WaylandSessionShellEndToEnd, ThePreviewFillsAnX11HostAndEndsWithIt)
{
    X11HostWindow host(environment(), {QStringLiteral("152"), QStringLiteral("112")});
    ASSERT_FALSE(host.windowId().isEmpty());
    ProgramRun& preview = start({QStringLiteral("/p"), host.windowId()});
    const QStringList children = previewWindowsIn(host.windowId(), preview);
    ASSERT_EQ(children.size(), 1);
    // sway tiles the host over the screen: the preview fills the host's inside as it is.
    QRect inside;
    EXPECT_TRUE(waitUntil(
        [&] {
            inside = QRect(QPoint(0, 0), placeInParent(hexId(host.windowId())).size());
            return placeInParent(children.first()) == inside;
        },
        5s))
        << "the host's inside is " << inside.width() << " x " << inside.height();
    host.destroyWindow();
    EXPECT_EQ(preview.waitForExit(1000ms), std::optional<int>(0)) << "the preview outlived its host";
}

INSTANTIATE_TEST_SUITE_P(Compositors, WaylandSessionShellEndToEnd, ::testing::Values("weston", "sway"),
                         ParameterName());

class ShellUnderWindowManager : public ShellEndToEnd, public ::testing::WithParamInterface<const char*> {
protected:
    using ShellEndToEnd::ShellEndToEnd;

    WindowManager windowManager{QString::fromLatin1(GetParam()), environment()};
};

// The about box is the first window of its run, centred with the manager's frame at once.
class AboutBoxUnderWindowManager : public ShellUnderWindowManager {};

TEST_P(AboutBoxUnderWindowManager, TheAboutBoxOpensCentredInItsFrame)
{
    ProgramRun& run = start({QStringLiteral("/c")});
    const std::optional<QString> about = waitForWindow(aboutTitle);
    ASSERT_TRUE(about) << "no about box; the program said: " << run.errorOutput().toStdString();
    expectCentredInItsFrame(*about, Centred::AtOnce);
    EXPECT_TRUE(netWmState(*about).contains(QStringLiteral("_NET_WM_STATE_SKIP_TASKBAR")))
        << netWmState(*about).join(u' ').toStdString();
}

TEST_P(ShellUnderWindowManager, TheOptionsWindowOpensCentredInFrontOfTheBoardAndComesBackThere)
{
    ProgramRun& run = start({QStringLiteral("/s")});
    const std::optional<QString> board = waitForWindow(boardTitle);
    ASSERT_TRUE(board) << run.errorOutput().toStdString();
    for (int showing = 1; showing <= 2; ++showing) {
        SCOPED_TRACE(showing);
        // The middle of "Options": 0, 8520 twips, 1095 x 375.
        click(36, 580);
        const std::optional<QString> options = waitForWindow(optionsTitle);
        ASSERT_TRUE(options) << "no options window; the program said: " << run.errorOutput().toStdString();
        expectCentredInItsFrame(*options);
        EXPECT_TRUE(waitUntil([&] { return activeWindow() == *options && inFrontOf(*options, *board); }, 5s))
            << "active " << activeWindow().toStdString() << ", stacking " << stacking().join(u' ').toStdString();
        EXPECT_TRUE(netWmState(*board).contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN")));
        // The middle of Cancel (2880, 2520 twips, 1215 x 495), which hides the window.
        clickIn(*options, 232, 184);
        ASSERT_TRUE(waitUntil([this] { return visibleWindows(optionsTitle).isEmpty(); }, 5s));
    }
}

// i3 puts a floating window's frame where the window asked to be and says nothing of its
// frame, so a window centres itself only once framed, as under the managers that give it a
// border of their own (dwm, cwm, bspwm); awesome moves the options window as it comes back.
INSTANTIATE_TEST_SUITE_P(WindowManagers, AboutBoxUnderWindowManager,
                         ::testing::Values("openbox", "icewm", "metacity", "xfwm4", "fluxbox", "kwin_x11",
                                           "awesome", "compiz", "fvwm3", "wmaker", "jwm"),
                         WindowManagerName());
INSTANTIATE_TEST_SUITE_P(WindowManagers, ShellUnderWindowManager,
                         ::testing::Values("openbox", "icewm", "metacity", "xfwm4", "i3", "fluxbox", "kwin_x11",
                                           "bspwm", "dwm", "cwm", "wmaker", "jwm"),
                         WindowManagerName());

// The user opens the screensaver's settings while another run's board covers the screen:
// the about box shows in front of the board, with the focus, and the board stays full screen.
class AboutBoxOverARunningBoard : public ShellUnderWindowManager {};

TEST_P(AboutBoxOverARunningBoard, ShowsActiveInFrontOfTheFullScreenBoard)
{
    ProgramRun& boardRun = start({QStringLiteral("/s")});
    const std::optional<QString> board = waitForWindow(boardTitle);
    ASSERT_TRUE(board) << boardRun.errorOutput().toStdString();
    const auto fullScreen = [&] { return netWmState(*board).contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN")); };
    ASSERT_TRUE(waitUntil(fullScreen, 5s));

    ProgramRun& run = start({QStringLiteral("/c")});
    const std::optional<QString> about = waitForWindow(aboutTitle);
    ASSERT_TRUE(about) << "no about box; the program said: " << run.errorOutput().toStdString();
    EXPECT_TRUE(waitUntil([&] { return activeWindow() == *about && inFrontOf(*about, *board); }, 5s))
        << "active " << activeWindow().toStdString() << ", stacking " << stacking().join(u' ').toStdString();
    EXPECT_TRUE(fullScreen());
    EXPECT_EQ(windowInfo(*board).geometry, QRect(0, 0, 1920, 1080));
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, AboutBoxOverARunningBoard,
                         ::testing::Values("openbox", "icewm", "metacity", "xfwm4", "i3", "fluxbox", "kwin_x11",
                                           "awesome", "bspwm", "dwm", "cwm", "fvwm3", "wmaker", "jwm"),
                         WindowManagerName());

// In a sway session, which shows over a full-screen window only the windows transient for it.
// It gives the about box no keyboard (as it gives none to a window it maps over a full-screen
// one), and its X11 manager lets a program move the focus only among the program's own
// windows: the keyboard stays with the board until the user clicks the about box.
class AboutBoxInSwaySession : public InWaylandSession<ShellEndToEnd> {
protected:
    AboutBoxInSwaySession() : InWaylandSession<ShellEndToEnd>(QStringLiteral("sway")) {}
};

TEST_F(AboutBoxInSwaySession, ShowsOverARunningFullScreenBoard)
{
    ProgramRun& boardRun = start({QStringLiteral("/s")});
    const std::optional<QString> board = waitForWindow(boardTitle);
    ASSERT_TRUE(board) << boardRun.errorOutput().toStdString();
    ASSERT_TRUE(waitUntil([&] { return swayNode(*board).value(QStringLiteral("fullscreen_mode")).toInt() == 1; }, 5s));

    ProgramRun& run = start({QStringLiteral("/c")});
    const std::optional<QString> about = waitForWindow(aboutTitle);
    ASSERT_TRUE(about) << "no about box; the program said: " << run.errorOutput().toStdString();
    EXPECT_TRUE(waitUntil([&] { return shownBySway(*about); }, 5s));
    EXPECT_EQ(swayNode(*board).value(QStringLiteral("fullscreen_mode")).toInt(), 1);
}

using ShellOnTwoMonitorsUnderWindowManager = OnTwoMonitors<ShellUnderWindowManager>;

TEST_P(ShellOnTwoMonitorsUnderWindowManager, TheAboutBoxOpensCentredOnThePrimaryMonitor)
{
    ProgramRun& run = start({QStringLiteral("/c")});
    const std::optional<QString> about = waitForWindow(aboutTitle);
    ASSERT_TRUE(about) << "no about box; the program said: " << run.errorOutput().toStdString();
    expectCentredInItsFrame(*about);
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, ShellOnTwoMonitorsUnderWindowManager,
                         ::testing::Values("openbox", "icewm", "metacity", "xfwm4", "kwin_x11"),
                         WindowManagerName());

} // namespace
} // namespace wm::e2e
