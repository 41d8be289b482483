/*
 * Installs the desktop seam for as long as the application lives. Any standard exception thrown
 * during event handling is passed to endWithError.
 */
#include "platform/DesktopApplication.h"

#include "platform/DesktopSeam.h"
#include "platform/ProgramEnd.h"
#include "platform/Seam.h"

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
    // The seam is uninstalled while the application is still whole.
    installSeam(nullptr);
}

bool DesktopApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        endWithError(error);
    }
}

} // namespace wm
