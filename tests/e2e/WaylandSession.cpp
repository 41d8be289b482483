#include "tests/e2e/WaylandSession.h"

#include "tests/e2e/EndToEnd.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

#include <pwd.h>
#include <unistd.h>

namespace wm::e2e {
namespace {

const QString westonSocketName = QStringLiteral("wayland-e2e");

// The user that runs a compositor which refuses root.
const char* const unprivilegedUser = "nobody";

QString userName(uid_t uid)
{
    const passwd* entry = getpwuid(uid);
    if (!entry)
        throw std::runtime_error("no user name for uid " + std::to_string(uid));
    return QString::fromLocal8Bit(entry->pw_name);
}

void writeFile(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text.toUtf8()) < 0)
        throw std::runtime_error(("cannot write " + path).toStdString());
}

// The compositor's environment: the caller's, without the displays of the desktop it runs in.
QProcessEnvironment compositorEnvironment(const QString& runtimeFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY", "SWAYSOCK", "XDG_CONFIG_HOME"})
        environment.remove(QString::fromLatin1(variable));
    return environment;
}

} // namespace

WaylandSession::WaylandSession(const QString& compositorName, const QString& runtimeFolder) : name(compositorName)
{
    compositor.setProcessChannelMode(QProcess::MergedChannels);
    if (name == QStringLiteral("weston"))
        startWeston(runtimeFolder);
    else if (name == QStringLiteral("sway"))
        startSway();
    else
        throw std::runtime_error(("no such compositor: " + name).toStdString());
}

void WaylandSession::startWeston(const QString& runtimeFolder)
{
    compositor.setProcessEnvironment(compositorEnvironment(runtimeFolder));
    compositor.start(QStringLiteral("weston"),
                     {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--xwayland"),
                      QStringLiteral("--socket=") + westonSocketName, QStringLiteral("--no-config"),
                      QStringLiteral("--idle-time=0"), QStringLiteral("--width=1920"), QStringLiteral("--height=1080")});
    waylandSocket = runtimeFolder + u'/' + westonSocketName;
    // The XWayland module takes a free display number and says which in its log.
    static const QRegularExpression listening(QStringLiteral("xserver listening on display (:\\d+)"));
    QByteArray log;
    while (x11Display.isEmpty() && compositor.waitForReadyRead(10'000)) {
        log += compositor.readAll();
        x11Display = listening.match(QString::fromLocal8Bit(log)).captured(1);
    }
    if (x11Display.isEmpty())
        throw std::runtime_error("weston did not start its X server: " + log.toStdString());
}

void WaylandSession::startSway()
{
    if (!ownRuntimeFolder.isValid())
        throw std::runtime_error("cannot create a runtime folder for sway");
    const QString folder = ownRuntimeFolder.path();
    const bool asRoot = geteuid() == 0;
    const passwd* user = asRoot ? getpwnam(unprivilegedUser) : nullptr;
    if (asRoot && (!user || chown(folder.toLocal8Bit().constData(), user->pw_uid, user->pw_gid) != 0))
        throw std::runtime_error(std::string("cannot give sway's runtime folder to ") + unprivilegedUser);
    // Run by sway once it is up, with sway's displays in its environment: lets the test's
    // user into XWayland, then writes down where the displays are (a file that appears whole).
    const QString ready = folder + QStringLiteral("/ready.sh");
    const QString displays = folder + QStringLiteral("/displays");
    writeFile(ready, QStringLiteral("xhost +si:localuser:%1 >/dev/null || exit 1\n"
                                    "printf '%s\\n' \"$DISPLAY\" \"$WAYLAND_DISPLAY\" \"$SWAYSOCK\" >'%2.new'\n"
                                    "mv '%2.new' '%2'\n")
                         .arg(userName(geteuid()), displays));
    // XWayland started with sway ("force") rather than at its first client, so that it never
    // ends with its last client and forgets whom xhost let in.
    const QString config = folder + QStringLiteral("/config");
    writeFile(config, QStringLiteral("xwayland force\n"
                                     "output HEADLESS-1 resolution 1920x1080\n"
                                     "exec sh '%1'\n")
                          .arg(ready));

    QProcessEnvironment environment = compositorEnvironment(folder);
    environment.insert(QStringLiteral("HOME"), folder);
    environment.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("headless"));
    environment.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    environment.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    compositor.setProcessEnvironment(environment);
    const QStringList swayArguments{QStringLiteral("sway"), QStringLiteral("--config"), config};
    if (asRoot) {
        // setpriv runs sway in its own place, so the process is sway's.
        compositor.start(QStringLiteral("setpriv"),
                         QStringList{QStringLiteral("--reuid=%1").arg(user->pw_uid),
                                     QStringLiteral("--regid=%1").arg(user->pw_gid), QStringLiteral("--clear-groups")}
                             + swayArguments);
    } else {
        compositor.start(swayArguments.first(), swayArguments.mid(1));
    }

    const bool up = waitUntil([&] { return QFile::exists(displays) || compositor.state() == QProcess::NotRunning; },
                              20s);
    QFile file(displays);
    if (!up || !file.open(QIODevice::ReadOnly)) {
        compositor.kill();
        compositor.waitForFinished();
        throw std::runtime_error("sway did not start its X server: " + compositor.readAll().toStdString());
    }
    const QStringList lines = QString::fromLocal8Bit(file.readAll()).split(u'\n');
    x11Display = lines.value(0);
    waylandSocket = QDir(folder).filePath(lines.value(1));
    swaySocket = lines.value(2);
}

WaylandSession::~WaylandSession()
{
    compositor.terminate();
    if (!compositor.waitForFinished(5'000)) {
        compositor.kill();
        compositor.waitForFinished();
    }
}

void WaylandSession::addTo(QProcessEnvironment& environment) const
{
    // libwayland takes a full path as well as a name in XDG_RUNTIME_DIR.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandSocket);
    environment.insert(QStringLiteral("DISPLAY"), x11Display);
    // Qt chooses its Wayland platform in such a session (on GNOME only when asked to).
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), name);
    if (!swaySocket.isEmpty())
        environment.insert(QStringLiteral("SWAYSOCK"), swaySocket);
}

} // namespace wm::e2e
