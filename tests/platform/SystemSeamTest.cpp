/*
 * Checks the seam that uses the real system: uniforms in [0, 1) with no more than 24 bits,
 * reseeding from the clock, pauses that sleep instead of spinning, the system's short date format,
 * and the answers message boxes give when there is no display.
 */
#include "platform/seam/SystemSeam.h"

#include <QDate>
#include <QLocale>
#include <chrono>
#include <cmath>
#include <ctime>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

namespace wm {
namespace {

std::vector<float> firstUniforms(SystemSeam& seam, int count)
{
    std::vector<float> values;
    for (int i = 0; i < count; ++i)
        values.push_back(seam.nextUniform());
    return values;
}

TEST(SystemSeam, UniformsLieInZeroToOneWithTwentyFourBits)
{
    SystemSeam seam;
    bool sawHighHalf = false;
    // Over 100000 draws at least one must be 0.5 or more, so the values do not stay in the lower
    // half.
    for (int i = 0; i < 100000; ++i) {
        const float r = seam.nextUniform();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
        const float scaled = r * 0x1p24f;
        // Multiplying by 2^24 must give a whole number, so each value is a multiple of 2^-24.
        ASSERT_EQ(scaled, std::floor(scaled)) << "more than 24 bits";
        sawHighHalf = sawHighHalf || r >= 0.5f;
    }
    EXPECT_TRUE(sawHighHalf);
}

TEST(SystemSeam, ReseedsAFewMillisecondsApartGiveOtherNumbers)
{
    SystemSeam seam;
    seam.reseedFromClock();
    const auto first = firstUniforms(seam, 4);
    // The 2 ms gap makes the clock give the second reseed another seed.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    seam.reseedFromClock();
    EXPECT_NE(firstUniforms(seam, 4), first);
}

double processSeconds()
{
    // std::clock counts the processor time of this process, not the time on the wall.
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

TEST(SystemSeam, CursorPauseSleepsCountTimesHundredNanoseconds)
{
    SystemSeam seam;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processSeconds();
    // Each count is 100 ns: 700000 × 100 ns = 70 ms.
    seam.cursorPause(700000); // speed 10: 70 ms
    const auto waited = std::chrono::steady_clock::now() - start;
    EXPECT_GE(waited, std::chrono::milliseconds(70));
    EXPECT_LT(waited, std::chrono::milliseconds(1000));
    // A 70 ms pause may use under 35 ms of processor time.
    EXPECT_LT(processSeconds() - cpuStart, 0.035) << "the pause must sleep, not spin";

    const auto quick = std::chrono::steady_clock::now();
    seam.cursorPause(0);
    seam.cursorPause(10);
    EXPECT_LT(std::chrono::steady_clock::now() - quick, std::chrono::milliseconds(50));
}

TEST(SystemSeam, ShortDateIsTheSystemsShortFormat)
{
    SystemSeam seam;
    EXPECT_EQ(seam.shortDate(), QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
}

TEST(SystemSeam, MessageBoxWithoutADisplayAnswersNoToYesNoAndOkOtherwise)
{
    SystemSeam seam;
    EXPECT_EQ(seam.messageBox("Keep it?", vbYesNo, ""), vbNo);
    // Adding 32 to vbYesNo still gives No.
    EXPECT_EQ(seam.messageBox("Keep it?", vbYesNo + 32, ""), vbNo);
    EXPECT_EQ(seam.messageBox("Gone", vbCritical, "THE WRATH OF GOD"), vbOK);
}

} // namespace
} // namespace wm
