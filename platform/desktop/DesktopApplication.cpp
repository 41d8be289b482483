/*
 * Wraps QApplication so the desktop seam is installed for the application's lifetime and removed
 * when it is destroyed. A std::exception from any event handler ends the program.
 */
#include "platform/desktop/DesktopApplication.h"

#include "platform/seam/DesktopSeam.h"
#include "platform/desktop/ProgramEnd.h"
#include "platform/seam/Seam.h"

namespace wm {
namespace {

DesktopSeam& desktopSeam()
{
    static DesktopSeam instance;
    return instance;
}

} // namespace

DesktopApplication::DesktopApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    installSeam(&desktopSeam());
}

DesktopApplication::~DesktopApplication()
{
    installSeam(nullptr);
}

bool DesktopApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        // endWithError never returns, so no value follows.
        endWithError(error);
    }
}

} // namespace wm
