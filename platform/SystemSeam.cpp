#include "platform/SystemSeam.h"

#include <QDate>
#include <QLocale>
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
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    const auto bits = static_cast<std::uint64_t>(now);
    std::seed_seq seed{static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32)};
    generator.seed(seed);
}

float SystemSeam::nextUniform()
{
    // The top 24 bits fill a float's mantissa exactly, so the result is never rounded up to 1.
    const std::uint32_t bits = generator() >> 8;
    return static_cast<float>(bits) * 0x1p-24f;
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

int SystemSeam::messageBox(const QString& prompt, int code, const QString& title)
{
    const QString shownTitle = title.isEmpty() ? programTitle : title;
    std::fprintf(stderr, "%s: %s\n", qPrintable(shownTitle), qPrintable(prompt));
    // The low four bits choose the buttons; the icon bits above them do not change the answer.
    return (code & 0xF) == vbYesNo ? vbNo : vbOK;
}

} // namespace wm
