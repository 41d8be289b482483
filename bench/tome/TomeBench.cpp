// Opens the journal window on the journal of a given program folder, offscreen, and prints
// how long it took until the window was shown with the journal's first lines painted in its
// box, until the whole journal was in the box, how long each restyling of the box took, and
// the process's peak memory. bench/tome.sh runs it once per journal, so each peak is its own.
#include "bench/support/BenchMeasure.h"
#include "dialogs/TextBoxFill.h"
#include "dialogs/frmTomeOfKnowledge.h"
#include "platform/files/ProgramFolder.h"
#include "resources/Resources.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>

#include <cstdio>

using wm::bench::peakMegabytes;
using wm::bench::secondsUntilPainted;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: wm_bench_tome PROGRAM_FOLDER\n");
        return 2;
    }
    wm::loadResources();
    wm::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    const double before = peakMegabytes();

    // Loading reads the journal and puts its first part into the box; showing paints it.
    QElapsedTimer timer;
    timer.start();
    wm::frmTomeOfKnowledge::show();
    wm::frmTomeOfKnowledge& tome = wm::frmTomeOfKnowledge::get();
    const double shown = timer.nsecsElapsed() / 1e9 + secondsUntilPainted(tome.txtTheText->viewport(), [] {});
    while (!tome.journalFill->isDone())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const double filled = timer.nsecsElapsed() / 1e9;
    std::printf("  opened, first lines painted   %6.3f s\n", shown);
    std::printf("  whole journal in the box      %6.3f s\n", filled);
    std::printf("  peak memory                   %6.0f MB (%.0f MB before opening)\n", peakMegabytes(), before);

    for (QAction* item : {tome.Red, tome.Blue, tome.Sixteen, tome.Eight, tome.Twelve}) {
        const double seconds = secondsUntilPainted(tome.txtTheText->viewport(), [&] { item->trigger(); });
        std::printf("  %-29s %6.3f s\n", qPrintable(item->text()), seconds);
    }
    return 0;
}
