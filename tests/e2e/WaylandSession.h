#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace wm::e2e {

// A Wayland desktop session with X11 programs run through XWayland, as GNOME, KDE Plasma and
// sway start by default, on a headless output of 1920 x 1080. The compositors the tests know
// by their program's name:
// - "weston": its headless backend with its XWayland module; its sockets live in the given
//   runtime folder.
// - "sway": wlroots' headless backend drawn in software, XWayland started with it, no bar.
//   Sway refuses to run as root, so a test run by root starts it as the user "nobody" with
//   a runtime folder of its own, and that user's XWayland lets the test's user in
//   (xhost +si:localuser).
// The compositor and the X server it started end with the session. The compositor's window
// manager stays a client of XWayland all along, so XWayland never starts afresh between the
// test's clients.
class WaylandSession {
public:
    // Returns once the session's X server takes the test's clients; throws when it does not.
    WaylandSession(const QString& compositor, const QString& runtimeFolder);
    ~WaylandSession();
    WaylandSession(const WaylandSession&) = delete;
    WaylandSession& operator=(const WaylandSession&) = delete;

    // ":N", XWayland's display.
    QString x11DisplayName() const { return x11Display; }
    // What a program started in the session finds in its environment: the X and Wayland
    // displays (the latter as the socket's full path), the session's type and desktop, and
    // for sway the socket that swaymsg speaks to.
    void addTo(QProcessEnvironment& environment) const;

private:
    void startWeston(const QString& runtimeFolder);
    void startSway();

    QString name;
    QProcess compositor;
    QTemporaryDir ownRuntimeFolder; // sway's, which belongs to the user that runs it
    QString waylandSocket;
    QString x11Display;
    QString swaySocket;
};

// A fixture's tests run in such a session: every program they start, the program under test
// and the tools that look at it, is a client of the session's XWayland. `Base` is an
// EndToEndTest; the session is weston's unless the fixture names another compositor.
template <class Base>
class InWaylandSession : public Base {
protected:
    explicit InWaylandSession(const QString& compositor = QStringLiteral("weston"))
        : session(compositor, this->programFolder.filePath(QStringLiteral("runtime")))
    {
    }

    QProcessEnvironment environment() const override
    {
        QProcessEnvironment inSession = Base::environment();
        session.addTo(inSession);
        return inSession;
    }

    // sway's node of an X11 window, from its layout tree; empty when there is none.
    QJsonObject swayNode(const QString& windowId) const
    {
        const QJsonDocument tree = QJsonDocument::fromJson(
            this->runOnDisplay(QStringLiteral("swaymsg"),
                               {QStringLiteral("-t"), QStringLiteral("get_tree"), QStringLiteral("-r")})
                .toUtf8());
        return nodeOfWindow(tree.object(), windowId.toLongLong());
    }
    bool shownBySway(const QString& windowId) const
    {
        return swayNode(windowId).value(QStringLiteral("visible")).toBool();
    }

    WaylandSession session;

private:
    static QJsonObject nodeOfWindow(const QJsonObject& node, qint64 window)
    {
        if (node.value(QStringLiteral("window")).toInteger() == window)
            return node;
        for (const char* children : {"nodes", "floating_nodes"}) {
            for (const QJsonValue child : node.value(QLatin1String(children)).toArray()) {
                if (const QJsonObject found = nodeOfWindow(child.toObject(), window); !found.isEmpty())
                    return found;
            }
        }
        return {};
    }
};

// A fixture's tests run in each compositor of a table ("weston", "sway"), named after it.
template <class Base>
class InEachWaylandSession : public InWaylandSession<Base>, public ::testing::WithParamInterface<const char*> {
protected:
    // The parameter is there before any fixture is made.
    InEachWaylandSession() : InWaylandSession<Base>(QString::fromLatin1(InEachWaylandSession::GetParam())) {}
};

} // namespace wm::e2e
