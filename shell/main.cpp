// The executable wraithmoor: the application, the pictures and fonts, then Main.
#include "platform/desktop/DesktopApplication.h"
#include "platform/desktop/ProgramEnd.h"
#include "platform/x11/X11Platform.h"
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
    wm::X11DisplayCheck displayCheck;
    wm::ApplicationArguments arguments(argc, argv,
                                       [&displayCheck](const QByteArray& name) { return displayCheck.open(name); });
    if (arguments.onX11() && !displayCheck.open(arguments.x11DisplayName())) {
        wm::X11DisplayCheck::reportFailure(arguments.x11DisplayName());
        return 1;
    }
    // The layouts are in twips at 15 per logical pixel, with fonts at 96 dpi per logical
    // pixel. On X11 Qt takes the desktop's scale factor from Xft.dpi (192 gives 2) and then
    // reports 96 dpi per logical pixel, so pictures, texts and click areas all scale alike;
    // a factor rounded to a whole number would leave the fonts at another dpi than the rest.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    wm::PlainImageUploads plainImageUploads;
    wm::DesktopApplication app(arguments.count(), arguments.values());
    plainImageUploads.restoreEnvironment();
    displayCheck.close();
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
