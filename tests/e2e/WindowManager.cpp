#include "tests/e2e/WindowManager.h"

#include "tests/e2e/EndToEnd.h"
#include "tests/e2e/X11HostWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <csignal>
#include <stdexcept>
#include <vector>

namespace wm::e2e {
namespace {

struct Command {
    QString name;
    QStringList arguments;
    bool needsSessionBus;
    // Variables of the desktop session the manager belongs to.
    QStringList sessionVariables = {};
    // A configuration file in its home, relative to it, and what it holds.
    QString configFile = {};
    QByteArray config = {};
    // The property of the root window that names a window of its own once it manages the
    // screen; none for a manager that announces nothing (twm, xmonad's default configuration).
    QString announcement = QStringLiteral("_NET_SUPPORTING_WM_CHECK");
    // A link to the program in its home, relative to it, by which it is started.
    QString startedAs = {};
};

// i3's shipped configuration starts a bar, a screen locker and the session's autostart
// programs: the tests' holds the defaults without them. Its first line says it is written
// for i3 4: i3 takes a configuration without it for one of i3 3, converts it and adds a bar.
const QByteArray i3Config = "# i3 config file (v4)\nfont pango:monospace 8\nfloating_modifier Mod1\n";

// compiz's decorator draws the frames, and is started by its decoration plugin once compiz
// manages the screen (in the session bus it needs): compiz is ready once the decorator has
// announced itself. Its settings plugin (ccp) starts no plugin in a home without settings,
// so the plugins of a desktop's window management are named.
const QStringList compizArguments{QStringLiteral("--replace"), QStringLiteral("--sm-disable"),
                                  QStringLiteral("decoration"), QStringLiteral("move"),
                                  QStringLiteral("resize"), QStringLiteral("place")};

// Compositing and session management off: the virtual server has no GL, and no session runs.
// Window Maker's launcher runs the manager as a child that outlives a terminated launcher: it
// is told to be the manager itself. xmonad runs the configuration compiled for its home under
// the name of the program running, and without one the program itself: it is started under
// that name.
const std::vector<Command> commands{
    {QStringLiteral("openbox"), {QStringLiteral("--sm-disable")}, false},
    {QStringLiteral("icewm"), {}, false},
    {QStringLiteral("metacity"), {QStringLiteral("--sm-disable"), QStringLiteral("--no-composite")}, true},
    {QStringLiteral("xfwm4"), {QStringLiteral("--compositor=off"), QStringLiteral("--sm-client-disable")}, true},
    {QStringLiteral("i3"), {}, false, {}, QStringLiteral(".config/i3/config"), i3Config},
    {QStringLiteral("fluxbox"), {}, false},
    {QStringLiteral("kwin_x11"), {QStringLiteral("--replace")}, true,
     {QStringLiteral("KDE_FULL_SESSION=true"), QStringLiteral("XDG_CURRENT_DESKTOP=KDE"),
      QStringLiteral("KDE_SESSION_VERSION=5"), QStringLiteral("KWIN_COMPOSE=N")}},
    {QStringLiteral("awesome"), {}, false},
    {QStringLiteral("compiz"), compizArguments, true, {}, {}, {}, QStringLiteral("_COMPIZ_SUPPORTING_DM_CHECK")},
    {QStringLiteral("bspwm"), {}, false},
    {QStringLiteral("herbstluftwm"), {}, false},
    {QStringLiteral("xmonad"), {}, false, {}, {}, {}, {}, QStringLiteral(".cache/xmonad/xmonad-x86_64-linux")},
    {QStringLiteral("dwm"), {}, false},
    {QStringLiteral("cwm"), {}, false},
    {QStringLiteral("fvwm3"), {}, false},
    {QStringLiteral("wmaker"), {QStringLiteral("--for-real")}, false},
    {QStringLiteral("twm"), {}, false, {}, {}, {}, {}},
    {QStringLiteral("jwm"), {}, false},
};

const Command& commandNamed(const QString& name)
{
    for (const Command& command : commands) {
        if (command.name == name)
            return command;
    }
    throw std::runtime_error(("no such window manager: " + name).toStdString());
}

// A window manager announces itself with a window of its own named on the root window.
bool hasAnnounced(const Command& command, const QProcessEnvironment& environment)
{
    if (command.announcement.isEmpty())
        return true;
    QString output;
    runProcess(QStringLiteral("xprop"), {QStringLiteral("-root"), command.announcement}, environment, &output);
    return output.contains(QStringLiteral("window id #"));
}

// A manager may announce itself before it handles the windows that programs map: openbox
// leaves a window mapped in between unmapped. It is ready once it takes on a new window
// (sets its WM_STATE); the window goes again at once.
bool takesOnANewWindow(const QProcessEnvironment& environment)
{
    const X11HostWindow probe(environment, {QStringLiteral("16"), QStringLiteral("16")});
    return waitUntil(
        [&] {
            QString output;
            runProcess(QStringLiteral("xprop"), {QStringLiteral("-id"), probe.windowId(), QStringLiteral("WM_STATE")},
                       environment, &output);
            return output.contains(QStringLiteral("window state:"));
        },
        2s);
}

} // namespace

const std::vector<const char*>& everyWindowManager()
{
    static const std::vector<QByteArray> names = [] {
        std::vector<QByteArray> latin1;
        for (const Command& command : commands)
            latin1.push_back(command.name.toLatin1());
        return latin1;
    }();
    static const std::vector<const char*> list = [] {
        std::vector<const char*> pointers;
        for (const QByteArray& name : names)
            pointers.push_back(name.constData());
        return pointers;
    }();
    return list;
}

WindowManager::WindowManager(const QString& name, const QProcessEnvironment& environment)
{
    const Command& command = commandNamed(name);
    QProcessEnvironment own = environment;
    // Its settings from its own home, never the user's; no accessibility bus to start.
    own.insert(QStringLiteral("HOME"), home.path());
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                                 "DBUS_SESSION_BUS_ADDRESS"})
        own.remove(QString::fromLatin1(variable));
    own.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
    own.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    for (const QString& variable : command.sessionVariables)
        own.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    if (!command.configFile.isEmpty()) {
        const QString path = home.filePath(command.configFile);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(command.config) != command.config.size())
            throw std::runtime_error(("cannot write " + path).toStdString());
    }
    QString program = command.name;
    if (!command.startedAs.isEmpty()) {
        program = home.filePath(command.startedAs);
        QDir().mkpath(QFileInfo(program).path());
        const QString installed = QStandardPaths::findExecutable(command.name);
        if (installed.isEmpty() || !QFile::link(installed, program))
            throw std::runtime_error(("cannot link " + command.name + " as " + program).toStdString());
    }
    process.setProcessEnvironment(own);

    if (command.needsSessionBus) {
        // The shell says its process id, which the window manager keeps by exec.
        process.start(QStringLiteral("dbus-run-session"),
                      QStringList{QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                                  QStringLiteral("echo $$ && exec \"$0\" \"$@\""), program}
                          + command.arguments);
        while (process.state() != QProcess::NotRunning && !process.canReadLine() && process.waitForReadyRead(10'000)) {
        }
        managerId = process.readLine().trimmed().toLongLong();
    } else {
        process.start(program, command.arguments);
        if (process.waitForStarted(10'000))
            managerId = process.processId();
    }
    if (managerId <= 0)
        throw std::runtime_error(("cannot start " + name).toStdString());

    const bool managing = waitUntil(
        [&] {
            return process.state() == QProcess::NotRunning
                   || (hasAnnounced(command, own) && takesOnANewWindow(own));
        },
        20s);
    if (!managing || process.state() == QProcess::NotRunning) {
        const QString how = process.state() == QProcess::NotRunning
                                ? QStringLiteral("ended with status %1").arg(process.exitCode())
                                : QStringLiteral("runs");
        const QString said = QString::fromLocal8Bit(process.readAllStandardError());
        end();
        throw std::runtime_error((name + " does not manage the screen (" + how + "): " + said).toStdString());
    }
}

WindowManager::~WindowManager()
{
    end();
}

void WindowManager::end()
{
    if (managerId <= 0)
        return;
    ::kill(static_cast<pid_t>(managerId), SIGTERM);
    // dbus-run-session ends the bus and itself once the window manager has ended.
    if (!process.waitForFinished(5'000)) {
        ::kill(static_cast<pid_t>(managerId), SIGKILL);
        process.kill();
        process.waitForFinished();
    }
    managerId = 0;
}

} // namespace wm::e2e
