#include "shell/Main.h"

#include "board/ScreensaverBk.h"
#include "engine/GlobalVariables.h"
#include "engine/SpeedFile.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/ProgramFolder.h"
#include "platform/x11/X11WindowSearch.h"
#include "platform/x11/WindowOwner.h"
#include "shell/Preview.h"
#include "shell/frmAbout.h"

#include <QCoreApplication>

namespace wm {

QString commandLine()
{
    QStringList arguments = QCoreApplication::arguments();
    if (!arguments.isEmpty())
        arguments.removeFirst();
    return arguments.join(u' ');
}

void Main(const QString& command, const std::function<bool(const QString&)>& firstInstance)
{
    // A replacement killed halfway left its temporary, in the data folder or beside the target of
    // a linked list, or a file it was rewriting in place half written beside the copy of its
    // old bytes: the sweep comes first, so that no file is read before it is whole again. A
    // replacement that another program is running keeps its own.
    removeLeftOverTemporaries(programPath(u'\\' + dataFolderName));
    pointerSpeed = readSpeedFile();
    const QString mode = command.left(2);
    if (mode == QStringLiteral("/p")) {
        showPreview(command);
    } else if (mode == QStringLiteral("/c")) {
        // Asked for while a board runs full screen (the user opens the screensaver's settings),
        // the about box shows in front of it as the board's own.
        ownTheWindowsShownFromNowOnByWindowTitled(boardWindowTitle);
        frmAbout::show();
    } else if (mode == QStringLiteral("/s")) {
        if (firstInstance(boardWindowTitle))
            ScreensaverBk::show();
    } else if (mode == QStringLiteral("/a")) {
        // Nothing to open: the program ends when Main returns.
    } else {
        ScreensaverBk::show();
    }
}

bool isFirstInstance(const QString& title)
{
    return !x11WindowWithTitleExists(title);
}

} // namespace wm
