/*
 * Checks the scripted seam the tests put in place of the system. uniformForDraw gives, for each k
 * from 1 to n, a number that the draw maps back to k. The seam installs itself as seam() while it
 * lives. Running out of scripted numbers or yes/no answers throws ScriptExhausted and also adds a
 * test failure, and each call is logged in order.
 */
#include "tests/support/ScriptedSeam.h"

#include "platform/seam/RandomDraw.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace wm::test {
namespace {

TEST(ScriptedSeam, ScriptedDrawsGiveTheirValueAtEveryBandEdge)
{
    for (const int n : {1, 2, 7, 26, 10000}) {
        // Every k of every n is checked, so each value lies inside its own band, at both ends of
        // the range.
        for (int k = 1; k <= n; ++k)
            ASSERT_EQ(drawOneToFromUniform(n, ScriptedSeam::uniformForDraw(k, n)), k) << k << " of " << n;
    }
    // A k outside 1 to n is refused with std::invalid_argument.
    EXPECT_THROW(ScriptedSeam::uniformForDraw(0, 6), std::invalid_argument);
    EXPECT_THROW(ScriptedSeam::uniformForDraw(7, 6), std::invalid_argument);
}

TEST(ScriptedSeam, InstallsItselfForItsLifetime)
{
    Seam* before = &seam();
    {
        ScriptedSeam scripted;
        EXPECT_EQ(&seam(), &scripted);
    }
    EXPECT_EQ(&seam(), before);
}

TEST(ScriptedSeam, RunningOutOfNumbersFailsTheTest)
{
    // EXPECT_NONFATAL_FAILURE catches the failure the seam adds itself, whose text must contain
    // "did not script".
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedSeam scripted;
            EXPECT_THROW(scripted.nextUniform(), ScriptExhausted);
        },
        "did not script");
}

TEST(ScriptedSeam, UnansweredYesNoBoxFailsTheTestAndOkBoxesAnswerOk)
{
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedSeam scripted;
            EXPECT_THROW(scripted.messageBox("Keep it?", vbYesNo, ""), ScriptExhausted);
        },
        "did not script");
    ScriptedSeam scripted;
    // An information box needs no scripted answer and gets OK.
    EXPECT_EQ(scripted.messageBox("Done", vbInformation, "Title"), vbOK);
    scripted.queueMessageBoxAnswer(vbYes);
    EXPECT_EQ(scripted.messageBox("Keep it?", vbYesNo, ""), vbYes);
    ASSERT_EQ(scripted.messageBoxes().size(), 2u);
    EXPECT_EQ(scripted.messageBoxes()[1].prompt, "Keep it?");
    EXPECT_EQ(scripted.messageBoxes()[1].code, vbYesNo);
}

TEST(ScriptedSeam, RecordsWhatTheCodeDidInOrder)
{
    ScriptedSeam scripted;
    scripted.queueUniform(0.5f);
    scripted.setShortDate("1/2/2027");
    scripted.reseedFromClock();
    scripted.nextUniform();
    scripted.cursorPause(700000);
    scripted.messageBox("x", vbOKOnly, "T");
    // setShortDate is not logged, and a box is logged by its title.
    EXPECT_EQ(scripted.log(), QStringList({"reseed", "uniform", "pause 700000", "box T"}));
    EXPECT_EQ(scripted.pauses(), std::vector<double>{700000});
    EXPECT_EQ(scripted.shortDate(), "1/2/2027");
}

} // namespace
} // namespace wm::test
