#pragma once

#include "engine/EngineWindows.h"
#include "engine/GlobalVariables.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/TempProgramFolder.h"

#include <gtest/gtest.h>

namespace wm::test {

// Stands in for the board and the fight dialog: remembers what the engine wrote.
class FakeEngineWindows : public EngineWindows {
public:
    void setAnswerCaption(const QString& caption) override { answerCaptions.append(caption); }
    void setSpiritNameCaption(const QString& caption) override { spiritNameCaptions.append(caption); }
    bool isFloatingCursorVisible() const override { return floatingCursorVisible; }
    void showFloatingCursor() override
    {
        floatingCursorVisible = true;
        ++cursorShownCount;
    }
    void disableFightButton() override { ++fightButtonDisabledCount; }

    QStringList answerCaptions;
    QStringList spiritNameCaptions;
    bool floatingCursorVisible = false;
    int cursorShownCount = 0;
    int fightButtonDisabledCount = 0;
};

// Every engine test starts from the start-of-process state, with a scripted seam, a program
// folder of its own and fake windows; a scripted draw left unused fails the test.
class EngineTest : public ::testing::Test {
protected:
    EngineTest()
    {
        resetGlobalVariables();
        installEngineWindows(&windows);
    }
    ~EngineTest() override
    {
        installEngineWindows(nullptr);
        resetGlobalVariables();
    }
    void TearDown() override { EXPECT_EQ(seam.pendingUniforms(), 0u) << "scripted draws left unused"; }

    ScriptedSeam seam;
    TempProgramFolder folder;
    FakeEngineWindows windows;
};

} // namespace wm::test
