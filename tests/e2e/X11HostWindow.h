#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace wm::e2e {

// A window of the desktop's side, kept by tests/x11_host in a process of its own: the host's
// preview area (arguments WIDTH HEIGHT) or a panel (panel HEIGHT), destroyed on request or
// with this object.
class X11HostWindow {
public:
    X11HostWindow(const QProcessEnvironment& environment, const QStringList& arguments)
    {
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(WM_X11_HOST), arguments);
        while (!process.canReadLine() && process.waitForReadyRead(10'000)) {
        }
        id = QString::fromLatin1(process.readLine().trimmed());
    }
    ~X11HostWindow()
    {
        process.closeWriteChannel();
        if (!process.waitForFinished(5'000))
            process.kill();
    }
    X11HostWindow(const X11HostWindow&) = delete;
    X11HostWindow& operator=(const X11HostWindow&) = delete;

    // The window's id in decimal, as the host passes it after "/p".
    QString windowId() const { return id; }
    void destroyWindow()
    {
        process.write("destroy\n");
        process.waitForFinished(5'000);
    }

private:
    QProcess process;
    QString id;
};

} // namespace wm::e2e
