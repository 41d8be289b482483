#include "tests/e2e/WindowManager.h"

#include "tests/e2e/EndToEnd.h"
#include "tests/e2e/X11HostWindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
};

// i3's shipped configuration starts a bar, a screen locker and the session's autostart
// programs: the tests' holds the defaults without them. Its first line says it is written
// for i3 4: i3 takes a configuration without it for one of i3 3, converts it and adds a bar.
const QByteArray i3Config = "# i3 config file (v4)\nfont pango:monospace 8\nfloating_modifier Mod1\n";

// Compositing and session management off: the virtual server has no GL, and no session runs.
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
bool managesTheScreen(const QProcessEnvironment& environment)
{
    QString output;
    runProcess(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
               environment, &output);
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
    process.setProcessEnvironment(own);

    if (command.needsSessionBus) {
        // The shell says its process id, which the window manager keeps by exec.
        process.start(QStringLiteral("dbus-run-session"),
                      QStringList{QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"),
                                  QStringLiteral("echo $$ && exec \"$0\" \"$@\""), command.name}
                          + command.arguments);
        while (process.state() != QProcess::NotRunning && !process.canReadLine() && process.waitForReadyRead(10'000)) {
        }
        managerId = process.readLine().trimmed().toLongLong();
    } else {
        process.start(command.name, command.arguments);
        if (process.waitForStarted(10'000))
            managerId = process.processId();
    }
    if (managerId <= 0)
        throw std::runtime_error(("cannot start " + name).toStdString());

    const bool managing = waitUntil(
        [&] {
            return process.state() == QProcess::NotRunning || (managesTheScreen(own) && takesOnANewWindow(own));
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
