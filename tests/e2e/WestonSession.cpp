/*
 * Starts a headless weston with XWayland in the given runtime folder, reads its output until the
 * XWayland module names its display, and passes that display and the Wayland socket to programs
 * through addTo. The constructor blocks until the display is known, waiting up to 10 s for each
 * new chunk of output, and throws with the output so far once none comes. The destructor
 * terminates weston and kills it after 5 s.
 */
#include "tests/e2e/WestonSession.h"

#include <QRegularExpression>
#include <stdexcept>

namespace wm::e2e {
namespace {

// Created inside XDG_RUNTIME_DIR, so clients find it by this bare name.
const QString socketName = QStringLiteral("wayland-e2e");

} // namespace

WestonSession::WestonSession(const QString& runtimeFolder) : runtimeFolder(runtimeFolder)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    // The test's own displays are dropped so weston starts from neither.
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("DISPLAY"));
    compositor.setProcessEnvironment(environment);
    // One channel, so the XWayland line is read whichever stream carries it.
    compositor.setProcessChannelMode(QProcess::MergedChannels);
    compositor.start(QStringLiteral("weston"),
                     {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--xwayland"),
                      QStringLiteral("--socket=") + socketName, QStringLiteral("--no-config"),
                      QStringLiteral("--idle-time=0"), QStringLiteral("--width=1920"), QStringLiteral("--height=1080")});
    // The XWayland module takes a free display number and says which in its log.
    static const QRegularExpression listening(QStringLiteral("xserver listening on display (:\\d+)"));
    QByteArray log;
    // The whole output is matched each time, since the line may arrive split across reads.
    while (x11Display.isEmpty() && compositor.waitForReadyRead(10'000)) {
        log += compositor.readAll();
        x11Display = listening.match(QString::fromLocal8Bit(log)).captured(1);
    }
    if (x11Display.isEmpty())
        throw std::runtime_error("weston did not start its X server: " + log.toStdString());
}

WestonSession::~WestonSession()
{
    compositor.terminate();
    if (!compositor.waitForFinished(5'000)) {
        compositor.kill();
        compositor.waitForFinished();
    }
}

void WestonSession::addTo(QProcessEnvironment& environment) const
{
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socketName);
    environment.insert(QStringLiteral("DISPLAY"), x11Display);
    // Qt chooses its Wayland platform in such a session (on GNOME only when asked to).
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("weston"));
}

} // namespace wm::e2e
