// Times the damnation (a fight lost to the Devil) on a summon list of a given length, in a
// temporary program folder, offscreen. Prints the figures; bench/damnation.sh runs it.
#include "dialogs/frmFight.h"
#include "engine/DataPaths.h"
#include "engine/GlobalVariables.h"
#include "engine/SpiritLevels.h"
#include "platform/files/ProgramFolder.h"
#include "platform/seam/Seam.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <stdexcept>
#include <random>

namespace {

// Chance without the clock and boxes that answer at once.
class BenchSeam : public wm::Seam {
public:
    void reseedFromClock() override {}
    float nextUniform() override { return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator); }
    QString shortDate() override { return QStringLiteral("13/12/2026"); }
    void cursorPause(double) override {}
    void windowManagerPause(int) override {}
    void waitForOtherProgram(int) override {}
    int messageBox(const QString&, int, const QString&) override { return wm::vbOK; }

private:
    std::mt19937 generator{20261213};
};

void writeSummonList(int entries)
{
    QByteArray bytes;
    for (int i = 1; i <= entries; ++i)
        bytes += QStringLiteral("Spirit %1  !  Bound to the circle of the %1th night\r\n").arg(i).toUtf8();
    bytes += "@\r\n\r\n";
    QFile file(wm::programPath(wm::summonListFile));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write the summon list");
}

double secondsOf(const std::function<void()>& run)
{
    QElapsedTimer timer;
    timer.start();
    run();
    return timer.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int entries = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 9999;

    QTemporaryDir folder(argc > 2 ? QString::fromLocal8Bit(argv[2]) + QStringLiteral("/wm-bench-XXXXXX")
                                  : QDir::tempPath() + QStringLiteral("/wm-bench-XXXXXX"));
    if (!folder.isValid() || !QDir(folder.path()).mkdir(wm::dataFolderName)) {
        std::fprintf(stderr, "cannot make a temporary program folder\n");
        return 1;
    }
    wm::setProgramFolder(folder.path());
    BenchSeam seam;
    wm::installSeam(&seam);
    wm::spiritLevel = wm::levelUltraRare;
    wm::spirit = {QStringLiteral("The Devil"), QStringLiteral(" The Dark Prince."), QString()};
    wm::frmFight& fight = wm::frmFight::get();

    writeSummonList(entries);
    const double damnation = secondsOf([&] { fight.spiritWins(); });
    // For comparison, the removals one rewrite each, as a tiered loss makes them; a thousand
    // of them take long enough that twenty stand for the rest.
    writeSummonList(entries);
    constexpr int sampled = 20;
    const double sampledCalls = secondsOf([&] {
        for (int i = 0; i < sampled; ++i)
            fight.eraseSpirit();
    });

    std::printf("summon list of %d entries\n", entries);
    std::printf("damnation (1000 removals, one rewrite):          %.3f s\n", damnation);
    std::printf("one removal with its own rewrite:                %.3f s\n", sampledCalls / sampled);
    std::printf("1000 such removals (estimated from %d):          %.1f s\n", sampled, sampledCalls / sampled * 1000);
    wm::installSeam(nullptr);
    return 0;
}
