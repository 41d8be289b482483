// Times one edit or reading of the lists of a given program folder, offscreen, and prints its
// seconds and the process's peak memory. Each runs in its own process, so that each peak is
// its own; bench/listedits.sh makes the lists and runs them:
//   win      a won fight against a drawn spirit: the summon list gains an entry;
//   loss     a fight lost to a Godlike spirit: four entries leave the summon list;
//   create   the create dialog adds a spirit to the first tier's list;
//   startup  the board's start-up: "LEVEL ONE" is drawn, an entry picked from its list and
//            the summon list searched for the spirit;
//   summon   the summon dialog opened: the summon list read into its list and the dialog
//            painted with the first items; then the time until the list has laid out all
//            its items, which it does in batches while the program runs on;
//   journal  a recorded answer appended to the journal.
#include "bench/support/BenchMeasure.h"
#include "board/ScreensaverBk.h"
#include "dialogs/JournalFile.h"
#include "dialogs/frmCreate.h"
#include "dialogs/frmFight.h"
#include "dialogs/frmSummon.h"
#include "engine/GlobalVariables.h"
#include "engine/SpiritLevels.h"
#include "platform/files/ProgramFolder.h"
#include "platform/seam/SystemSeam.h"
#include "resources/Resources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>

#include <cstdio>
#include <cstring>
#include <functional>

namespace {

using wm::bench::peakMegabytes;
using wm::bench::secondsUntilPainted;

// The running program's chance and clock, with message boxes that answer at once and a first
// draw (the start-up's tier, 1 to 10000) that gives 5001, "LEVEL ONE".
class BenchSeam : public wm::SystemSeam {
public:
    float nextUniform() override
    {
        if (tierDrawn)
            return SystemSeam::nextUniform();
        tierDrawn = true;
        return 0.5f;
    }
    int messageBox(const QString&, int, const QString&) override { return wm::vbOK; }

private:
    bool tierDrawn = false;
};

double secondsOf(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    return timer.nsecsElapsed() / 1e9;
}

// The seconds until the summon dialog's list has laid out all its items: its scroll bar then
// reaches the last of them.
double secondsUntilLaidOut(const QListWidget* list)
{
    QElapsedTimer timer;
    timer.start();
    while (list->verticalScrollBar()->maximum() < list->count() - 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return timer.nsecsElapsed() / 1e9;
}

struct Figures {
    double seconds = -1;
    double laidOut = -1; // the summon dialog's list, laid out whole
};

Figures measure(const char* mode)
{
    wm::spirit = {QStringLiteral("Grey Lady  "), QStringLiteral("  A sad ghost"), QString()};
    if (std::strcmp(mode, "win") == 0) {
        wm::spiritLevel = wm::levelOne;
        wm::frmFight& fight = wm::frmFight::get();
        return {secondsOf([&] { fight.goodGuyWins(); })};
    }
    if (std::strcmp(mode, "loss") == 0) {
        wm::spiritLevel = wm::levelFour;
        wm::frmFight& fight = wm::frmFight::get();
        return {secondsOf([&] { fight.spiritWins(); })};
    }
    if (std::strcmp(mode, "create") == 0) {
        wm::frmCreate& create = wm::frmCreate::get();
        create.txtName->setText(QStringLiteral("Marrow Wight"));
        create.txtDescription->setText(QStringLiteral("It gnaws bones"));
        create.Option1->setChecked(true);
        return {secondsOf([&] { create.cmdCreate_Click(); })};
    }
    if (std::strcmp(mode, "journal") == 0)
        return {secondsOf([] { wm::appendJournalLine(QStringLiteral("Wendigo  Will it rain? YES")); })};
    if (std::strcmp(mode, "startup") == 0)
        return {secondsOf([] { wm::ScreensaverBk::get(); })};
    if (std::strcmp(mode, "summon") == 0) {
        const double loaded = secondsOf([] { wm::frmSummon::get(); });
        const QListWidget* list = wm::frmSummon::get().lstSummonable;
        const double painted = loaded + secondsUntilPainted(list->viewport(), [] { wm::frmSummon::show(); });
        return {painted, painted + secondsUntilLaidOut(list)};
    }
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: wm_bench_listedits PROGRAM_FOLDER win|loss|create|startup|summon|journal\n");
        return 2;
    }
    wm::loadResources();
    wm::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    BenchSeam seam;
    wm::installSeam(&seam);
    const Figures figures = measure(argv[2]);
    if (figures.seconds < 0) {
        std::fprintf(stderr, "wm_bench_listedits: no such measurement: %s\n", argv[2]);
        return 2;
    }
    std::printf("%.4f %.0f", figures.seconds, peakMegabytes());
    if (figures.laidOut >= 0)
        std::printf(" %.3f", figures.laidOut);
    std::printf("\n");
    wm::installSeam(nullptr);
    return 0;
}
