/*
 * Supplies two measures for the benchmarks: the process's peak resident memory, read from Linux's
 * /proc, and the seconds a step takes until a given widget has painted, learned through an event
 * filter that lives for one measurement only.
 */
#include "bench/support/BenchMeasure.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QWidget>

namespace wm::bench {
namespace {

// Notes a paint of the widget it watches.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        // The paint still goes on to the widget; the watch only takes note of it.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    return 0;
}

double secondsUntilPainted(QWidget* widget, const std::function<void()>& step)
{
    PaintWatch watch;
    widget->installEventFilter(&watch);
    QElapsedTimer timer;
    timer.start();
    step();
    // Asks for a paint even when the step changes nothing on the widget, so that the loop below
    // has a paint to wait for.
    widget->update();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    widget->removeEventFilter(&watch);
    return timer.nsecsElapsed() / 1e9;
}

} // namespace wm::bench
