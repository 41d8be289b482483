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

// A fixture's tests run in such a session: every program they start, the program under test
// and the tools that look at it, is a client of the session's XWayland. `Base` is an
// EndToEndTest.
template <class Base>
class InWaylandSession : public Base {
protected:
    QProcessEnvironment environment() const override
    {
        QProcessEnvironment inSession = Base::environment();
        session.addTo(inSession);
        return inSession;
    }

    WestonSession session{this->programFolder.filePath(QStringLiteral("runtime"))};
};

} // namespace wm::e2e
