// The preview window's title colours and the preview mode's reading of the host's window id.
#include "shell/Preview.h"
#include "shell/frmDisplay.h"

#include "platform/forms/Label.h"
#include "platform/forms/Twips.h"
#include "tests/gui_support/ProgramEnded.h"

#include <QCoreApplication>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace wm::test {
namespace {

class PreviewWindow : public ::testing::Test {
protected:
    void TearDown() override
    {
        frmDisplay::unload();
        // Delivers the DeferredDelete events posted during the unload, so any widget scheduled for
        // deletion is destroyed before the next test loads the window again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The label's WindowText palette role is the colour these tests treat as the title colour.
    QColor titleColour() { return frmDisplay::get().lblDisplay->palette().color(QPalette::WindowText); }
};

TEST_F(PreviewWindow, LoadingStartsTheColourTimerBeforeAnyColourChange)
{
    frmDisplay& display = frmDisplay::get();
    EXPECT_FALSE(display.isVisible());
    EXPECT_TRUE(display.tmrDisplay->isActive());
    EXPECT_EQ(display.tmrDisplay->interval(), 200);
    EXPECT_EQ(display.lblDisplay->text(), QStringLiteral("Wraithmoor Screensaver"));
    // This is read before any tick, so the colour comes from loading alone and not from
    // tmrDisplay_Timer.
    EXPECT_EQ(titleColour(), vbColor(0x00FFFF80));
}

TEST_F(PreviewWindow, TheTitleStepsThroughPaletteColoursOneToFifteenAndBack)
{
    frmDisplay& display = frmDisplay::get();
    // Two rounds of fifteen ticks show that after qbColor(15) the next tick goes back to
    // qbColor(1), not to 0. The tick number in a failure message runs from 1 to 30.
    for (int round = 0; round < 2; ++round) {
        for (int index = 1; index <= 15; ++index) {
            // The handler is called directly, so the test never waits on the 200 ms interval.
            display.tmrDisplay_Timer();
            EXPECT_EQ(titleColour(), qbColor(index)) << "tick " << round * 15 + index;
        }
    }
}

TEST(PreviewParentHandle, TakesTheNumberAfterTheSwitchAndOneSeparator)
{
    // The first two characters are the switch, and the third is dropped whatever it is. The rest
    // is read as a signed decimal, with blanks allowed around it. For example, "/p1234" loses the
    // '1' and yields 234. 2147483647 is the largest value a std::int32_t holds.
    const struct {
        const char* commandLine;
        std::int32_t handle;
    } cases[] = {
        {"/p 1234", 1234},
        {"/p:1234", 1234},
        {"/p  1234 ", 1234},
        {"/p -7", -7},
        {"/p 2147483647", 2147483647},
        {"/p1234", 234}, // the third character is skipped whatever it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(previewParentHandle(QString::fromLatin1(c.commandLine)), c.handle) << c.commandLine;
}

TEST(PreviewParentHandle, NamesTheFailureOfAnythingElse)
{
    // A command line shorter than three characters fails as an invalid call. An empty or
    // non-decimal rest is a type mismatch, and a value above the int32 range is an overflow.
    const struct {
        const char* commandLine;
        const char* failure;
    } cases[] = {
        {"/p", "Invalid procedure call or argument"},
        {"/", "Invalid procedure call or argument"},
        {"/p ", "Type mismatch"},
        {"/p x", "Type mismatch"},
        {"/p 12x", "Type mismatch"},
        {"/p 0x10", "Type mismatch"},
        {"/p 2147483648", "Overflow"},
        {"/p 99999999999999999999", "Overflow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commandLine);
        try {
            previewParentHandle(QString::fromLatin1(c.commandLine));
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error& error) {
            // Only the start of the message is compared, so anything after the failure's name may
            // vary.
            EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith(QString::fromLatin1(c.failure))) << error.what();
        }
    }
}

TEST_F(PreviewWindow, AnIdThatNamesNoWindowEndsThePreviewAtOnce)
{
    // Both a zero id and a negative id end the program with status 0, without the preview going
    // on.
    for (const char* commandLine : {"/p 0", "/p -5"}) {
        SCOPED_TRACE(commandLine);
        try {
            showPreview(QString::fromLatin1(commandLine));
            ADD_FAILURE() << "the preview went on";
        } catch (const ProgramEnded& ended) {
            EXPECT_EQ(ended.status, 0);
        }
    }
}

} // namespace
} // namespace wm::test
