#include "platform/desktop/ProgramEnd.h"

#include "platform/seam/Seam.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace wm {
namespace {

std::function<void(int)>& endHandler()
{
    static std::function<void(int)> handler;
    return handler;
}

} // namespace

void setProgramEndHandler(std::function<void(int status)> handler)
{
    endHandler() = std::move(handler);
}

void endProgram(int status)
{
    if (endHandler())
        endHandler()(status);
    std::fflush(nullptr);
    // No destructors and no more events: the X server closes our windows with the connection.
    std::_Exit(status);
}

void endWithError(const QString& message)
{
    std::fprintf(stderr, "wraithmoor: %s\n", message.toLocal8Bit().constData());
    std::fflush(stderr);
    // The box waits in an event loop of its own. Nothing of the failed program may run behind
    // it: the windows' timers stop, and a failure that still gets in ends the program at once.
    static bool failing = false;
    if (failing)
        endProgram(1);
    struct Failing {
        Failing() { failing = true; }
        ~Failing() { failing = false; } // only where a test's ending returns by throwing
    } guard;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        for (QTimer* timer : window->findChildren<QTimer*>())
            timer->stop();
    }
    seam().messageBox(message, vbCritical, QString());
    endProgram(1);
}

void endWithError(const std::exception& error)
{
    endWithError(QString::fromLocal8Bit(error.what()));
}

} // namespace wm
