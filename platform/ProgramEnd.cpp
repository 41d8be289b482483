#include "platform/ProgramEnd.h"

#include "platform/Seam.h"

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
    seam().messageBox(message, vbCritical, QString());
    endProgram(1);
}

void endWithError(const std::exception& error)
{
    endWithError(QString::fromLocal8Bit(error.what()));
}

} // namespace wm
