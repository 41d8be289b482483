// The main of every widget test executable: one QApplication on the offscreen platform
// with a 1920 x 1080 screen at 96 dpi, the program's pictures and fonts, and an ending of
// the program that throws instead of ending the test run.
#include "tests/gui_support/ProgramEnded.h"

#include "platform/desktop/ProgramEnd.h"
#include "resources/Resources.h"

#include <QApplication>
#include <QByteArray>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QByteArray platform = "offscreen:configfile=" WM_OFFSCREEN_CONFIG;
        qputenv("QT_QPA_PLATFORM", platform);
    }
    QApplication app(argc, argv);
    wm::loadResources();
    wm::setProgramEndHandler([](int status) { throw wm::ProgramEnded{status}; });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
