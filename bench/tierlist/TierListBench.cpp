// Starts the spirit board offscreen on the lists of a given program folder, with the draw of
// the run's tier fixed to "LEVEL ONE", and prints the figures of one of two measurements,
// each in its own process so that each peak is its own:
//   read   reading the level's list, unscrambling the drawn entry and splitting it, as the
//          board's start-up does;
//   board  the board's start-up until its first frame and the spirit's name are painted, the
//          longest wait between two of its 70 ms ticks over the next seconds (the name is
//          drawn anew in each of its colours), and the peak memory.
// bench/tierlist.sh runs it.
#include "bench/support/BenchMeasure.h"
#include "board/ScreensaverBk.h"
#include "engine/Encode.h"
#include "engine/ListFiles.h"
#include "engine/SpiritLevels.h"
#include "platform/files/ProgramFolder.h"
#include "platform/seam/SystemSeam.h"
#include "resources/Resources.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

using wm::bench::peakMegabytes;
using wm::bench::secondsUntilPainted;

constexpr qint64 watchedMilliseconds = 3000;

// The running program's chance, but its first draw (the tier, 1 to 10000) gives 5001,
// "LEVEL ONE".
class LevelOneSeam : public wm::SystemSeam {
public:
    float nextUniform() override
    {
        if (tierDrawn)
            return SystemSeam::nextUniform();
        tierDrawn = true;
        return 0.5f;
    }

private:
    bool tierDrawn = false;
};

void measureRead()
{
    QElapsedTimer timer;
    timer.start();
    const QString plain = wm::encodeText(wm::pickSpiritEntry(wm::getSpiritListFile(wm::levelOne)));
    const QString name = wm::getSpiritName(plain);
    const QString description = wm::getSpiritDescription(plain);
    const double seconds = timer.nsecsElapsed() / 1e9;
    std::printf("  list read, entry unscrambled and split   %6.3f s (name of %lld characters)\n", seconds,
                static_cast<long long>(name.size()));
    std::printf("  peak memory                              %6.0f MB\n", peakMegabytes());
}

void measureBoard()
{
    LevelOneSeam seam;
    wm::installSeam(&seam);
    const double before = peakMegabytes();
    QElapsedTimer timer;
    timer.start();
    wm::ScreensaverBk& board = wm::ScreensaverBk::get();
    const double loaded = timer.nsecsElapsed() / 1e9;
    // The name is painted by the board's sprite layer.
    QWidget* sprites = board.findChild<QWidget*>(QStringLiteral("boardSprites"));
    const double painted = loaded + secondsUntilPainted(sprites, [] { wm::ScreensaverBk::show(); });

    qint64 lastTick = timer.elapsed();
    qint64 longestGap = 0;
    int ticks = 0;
    QObject::connect(board.Timer1, &QTimer::timeout, [&] {
        const qint64 now = timer.elapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
        ++ticks;
    });
    QElapsedTimer watched;
    watched.start();
    while (watched.elapsed() < watchedMilliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);

    std::printf("  board loaded (list read, name set)       %6.3f s\n", loaded);
    std::printf("  board and spirit's name painted          %6.3f s\n", painted);
    std::printf("  longest wait between ticks over %.0f s     %6.3f s (%d ticks of 70 ms)\n",
                watchedMilliseconds / 1e3, longestGap / 1e3, ticks);
    std::printf("  peak memory                              %6.0f MB (%.0f MB before loading)\n", peakMegabytes(),
                before);
    wm::installSeam(nullptr);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 3 || (std::strcmp(argv[2], "read") != 0 && std::strcmp(argv[2], "board") != 0)) {
        std::fprintf(stderr, "usage: wm_bench_tierlist PROGRAM_FOLDER read|board\n");
        return 2;
    }
    wm::loadResources();
    wm::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    if (std::strcmp(argv[2], "read") == 0)
        measureRead();
    else
        measureBoard();
    return 0;
}
