// The executable wraithmoor: the application, the pictures and fonts, then Main.
#include "platform/DesktopApplication.h"
#include "platform/ProgramEnd.h"
#include "resources/Resources.h"
#include "shell/Main.h"

#include <QApplication>
#include <QWidget>
#include <exception>

namespace {

// Widgets rather than Qt's top-level windows: the preview window lives inside the host's
// window, so Qt does not count it among its top-level windows.
bool anyWindowShown()
{
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // The layouts are in twips at 15 per pixel, that is 96 dots per inch; fonts in points must
    // render at that same 96 dpi whatever the X server reports, or the texts leave their boxes.
    if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
        qputenv("QT_FONT_DPI", "96");
    wm::DesktopApplication app(argc, argv);
    try {
        wm::loadResources();
        wm::Main(wm::commandLine());
    } catch (const std::exception& error) {
        // Main runs before the event loop, outside the application's own catch.
        wm::endWithError(error);
    }
    if (!anyWindowShown())
        return 0;
    return app.exec();
}
