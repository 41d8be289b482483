// The options window: the slider, the label that carries its value, and the speed file.
#include "shell/frmSpeedControl.h"

#include "engine/GlobalVariables.h"
#include "platform/files/DataError.h"
#include "platform/forms/Label.h"
#include "tests/support/ExpectDataError.h"
#include "tests/support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <gtest/gtest.h>

namespace wm::test {
namespace {

// The save under test is expected at programFolder.dataPath of this name.
const QString speedFileName = QStringLiteral("Speed.txt");

class SpeedControl : public ::testing::Test {
protected:
    // Global variables are reset on both sides of every test, so a pointerSpeed set by one test
    // cannot leak into the next.
    void SetUp() override { resetGlobalVariables(); }
    void TearDown() override
    {
        unloadWindow();
        resetGlobalVariables();
    }

    // A run that read this speed from its speed file at start.
    void startWithSpeed(std::int16_t speed, const QByteArray& fileBytes)
    {
        // pointerSpeed and the file are set separately and may disagree.
        // ChangeSpeedUntouchedRewritesTheLoadedSpeed writes "9\r\n" yet expects " 9 \r\n", so the
        // saved bytes follow pointerSpeed.
        pointerSpeed = speed;
        programFolder.write(speedFileName, fileBytes);
    }
    frmSpeedControl& window() { return frmSpeedControl::get(); }
    // Moves the slider the way a user does, one key press at a time.
    void moveSliderTo(int value)
    {
        QSlider* slider = window().Slider1;
        // The loop is capped at 40 presses, twice the slider's range of 1 to 20. A slider that
        // cannot reach the value ends the loop, and the assertion below reports it.
        for (int step = 0; step < 40 && slider->value() != value; ++step)
            QTest::keyClick(slider, slider->value() < value ? Qt::Key_Right : Qt::Key_Left);
        ASSERT_EQ(slider->value(), value);
    }
    void unloadWindow()
    {
        frmSpeedControl::unload();
        // Flushes the deferred deletes so the next show builds a new window from pointerSpeed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    TempProgramFolder programFolder;
};

TEST_F(SpeedControl, OpensOnTheSpeedOfTheRunWithATickAtEveryValue)
{
    startWithSpeed(8, " 8 \r\n");
    frmSpeedControl::show();
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Screensaver Options"));
    EXPECT_EQ(window().lblSpeed->text(), QStringLiteral("8"));
    EXPECT_EQ(window().Slider1->value(), 8);
    EXPECT_EQ(window().Slider1->minimum(), 1);
    EXPECT_EQ(window().Slider1->maximum(), 20);
    EXPECT_EQ(window().Slider1->tickInterval(), 1);
    EXPECT_EQ(window().Slider1->orientation(), Qt::Horizontal);
    // The focus starts on Change Speed, and Tab then goes to Command2 and then to the slider.
    EXPECT_EQ(window().focusWidget(), window().cmdChangeIt);
    QTest::keyClick(window().focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window().focusWidget(), window().Command2);
    QTest::keyClick(window().focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(window().focusWidget(), window().Slider1);
}

TEST_F(SpeedControl, TheLabelFollowsTheSlider)
{
    startWithSpeed(10, " 10 \r\n");
    frmSpeedControl::show();
    // Keys are sent to the slider itself. Right moves one step, while End and Home jump to 20 and
    // 1, and the label tracks each move.
    QTest::keyClick(window().Slider1, Qt::Key_Right);
    EXPECT_EQ(window().lblSpeed->text(), QStringLiteral("11"));
    QTest::keyClick(window().Slider1, Qt::Key_End);
    EXPECT_EQ(window().lblSpeed->text(), QStringLiteral("20"));
    QTest::keyClick(window().Slider1, Qt::Key_Home);
    EXPECT_EQ(window().lblSpeed->text(), QStringLiteral("1"));
    EXPECT_EQ(pointerSpeed, 10) << "only Change Speed changes the speed of the run";
}

TEST_F(SpeedControl, ChangeSpeedSavesTheChosenSpeedByteForByte)
{
    const struct {
        int speed;
        QByteArray file;
    } cases[] = {{7, " 7 \r\n"}, {15, " 15 \r\n"}, {20, " 20 \r\n"}, {1, " 1 \r\n"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        startWithSpeed(4, " 4 \r\n");
        frmSpeedControl::show();
        moveSliderTo(c.speed);
        QTest::mouseClick(window().cmdChangeIt, Qt::LeftButton);
        EXPECT_EQ(programFolder.read(speedFileName), c.file);
        EXPECT_EQ(pointerSpeed, c.speed);
        // Change Speed hides the window but leaves it loaded, so each case unloads it before
        // showing again from pointerSpeed 4.
        EXPECT_FALSE(window().isVisible());
        EXPECT_TRUE(frmSpeedControl::isLoaded());
        unloadWindow();
    }
}

// Without a touch of the slider, Change Speed saves what the label shows: the speed the
// run started with, in the standard form, even one outside the slider's range.
TEST_F(SpeedControl, ChangeSpeedUntouchedRewritesTheLoadedSpeed)
{
    const struct {
        std::int16_t speed;
        QByteArray fileBefore;
        int sliderAt;
        QByteArray fileAfter;
    } cases[] = {
        {9, "9\r\n", 9, " 9 \r\n"},
        {25, " 25 \r\n", 20, " 25 \r\n"},
        {0, " 0 \r\n", 1, " 0 \r\n"},
        {-3, "-3 \r\n", 1, "-3 \r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.speed);
        startWithSpeed(c.speed, c.fileBefore);
        frmSpeedControl::show();
        EXPECT_EQ(window().lblSpeed->text(), QString::number(c.speed));
        EXPECT_EQ(window().Slider1->value(), c.sliderAt);
        QTest::mouseClick(window().cmdChangeIt, Qt::LeftButton);
        EXPECT_EQ(programFolder.read(speedFileName), c.fileAfter);
        EXPECT_EQ(pointerSpeed, c.speed);
        unloadWindow();
    }
}

TEST_F(SpeedControl, CancelKeepsTheSliderForTheNextShowing)
{
    startWithSpeed(5, " 5 \r\n");
    frmSpeedControl::show();
    moveSliderTo(12);
    // Command2 only hides the window. The file and pointerSpeed stay at 5, and the next show keeps
    // the slider at 12 instead of resetting it.
    QTest::mouseClick(window().Command2, Qt::LeftButton);
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(pointerSpeed, 5);
    EXPECT_EQ(programFolder.read(speedFileName), QByteArray(" 5 \r\n"));

    frmSpeedControl::show();
    EXPECT_EQ(window().Slider1->value(), 12);
    EXPECT_EQ(window().lblSpeed->text(), QStringLiteral("12"));
    QTest::mouseClick(window().cmdChangeIt, Qt::LeftButton);
    EXPECT_EQ(pointerSpeed, 12);
    EXPECT_EQ(programFolder.read(speedFileName), QByteArray(" 12 \r\n"));
}

TEST_F(SpeedControl, TheCloseBoxDiscardsTheSlider)
{
    startWithSpeed(5, " 5 \r\n");
    frmSpeedControl::show();
    moveSliderTo(17);
    // The close box unloads the window. Flushing the deferred deletes lets isLoaded report false,
    // and the next show rebuilds from pointerSpeed 5.
    window().close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(frmSpeedControl::isLoaded());
    EXPECT_EQ(pointerSpeed, 5);
    EXPECT_EQ(programFolder.read(speedFileName), QByteArray(" 5 \r\n"));

    frmSpeedControl::show();
    EXPECT_EQ(window().Slider1->value(), 5);
    EXPECT_EQ(window().lblSpeed->text(), QStringLiteral("5"));
}

TEST_F(SpeedControl, ASaveWithoutTheDataFolderNamesTheMissingPath)
{
    startWithSpeed(5, " 5 \r\n");
    frmSpeedControl::show();
    moveSliderTo(6);
    // The data folder disappears after the window has opened. The handler is called directly so
    // its DataError reaches expectDataError in this test, and that error must name the full path
    // of the speed file as PathNotFound.
    programFolder.removeDataFolder();
    expectDataError([this] { window().cmdChangeIt_Click(); }, DataError::Failure::PathNotFound,
                    programFolder.dataPath(speedFileName));
}

} // namespace
} // namespace wm::test
