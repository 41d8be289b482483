#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

namespace wm::e2e {

// A Wayland desktop session with X11 programs run through XWayland, as GNOME and KDE Plasma
// start by default: weston's headless backend with its XWayland module. Its sockets live in
// the given runtime folder; weston and the X server it started end with the session.
class WestonSession {
public:
    explicit WestonSession(const QString& runtimeFolder);
    ~WestonSession();
    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    // ":N", XWayland's display.
    QString x11DisplayName() const { return x11Display; }
    // What a program started in the session finds in its environment.
    void addTo(QProcessEnvironment& environment) const;

private:
    QProcess compositor;
    QString runtimeFolder;
    QString x11Display;
};

} // namespace wm::e2e
