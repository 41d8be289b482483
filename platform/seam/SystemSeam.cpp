#include "platform/seam/SystemSeam.h"

#include <QCoreApplication>
#include <QDate>
#include <QEventLoop>
#include <QLocale>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

namespace wm {

SystemSeam::SystemSeam()
{
    reseedFromClock();
}

void SystemSeam::reseedFromClock()
{
    // Nanoseconds, so that the reseeds of two board ticks 70 ms apart never share a seed.
    // The board reseeds twice a tick: splitmix64 takes its seed as it is, at no cost, and
    // mixes neighbouring seeds into unrelated numbers.
    state = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

float SystemSeam::nextUniform()
{
    state += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits fill a float's mantissa exactly, so the result is never rounded up to 1.
    return static_cast<float>(z >> 40) * 0x1p-24f;
}

QString SystemSeam::shortDate()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

void SystemSeam::cursorPause(double count)
{
    if (!(count > 0))
        return;
    std::this_thread::sleep_for(std::chrono::nanoseconds(std::llround(count * 100.0)));
}

void SystemSeam::windowManagerPause(int milliseconds)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SystemSeam::waitForOtherProgram(int milliseconds)
{
    if (!QCoreApplication::instance()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

int SystemSeam::messageBox(const QString& prompt, int code, const QString& title)
{
    const QString shownTitle = title.isEmpty() ? programTitle : title;
    std::fprintf(stderr, "%s: %s\n", qPrintable(shownTitle), qPrintable(prompt));
    // The low four bits choose the buttons; the icon bits above them do not change the answer.
    return (code & 0xF) == vbYesNo ? vbNo : vbOK;
}

} // namespace wm
