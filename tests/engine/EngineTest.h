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

    // Scripts the draws of randomCapitalWords that give these words: the word count (1 to
    // maxWords), then each word's length (1 to 8) and its letters (1 to 26).
    void queueCapitalWords(int maxWords, const QStringList& words)
    {
        seam.queueDraw(static_cast<int>(words.size()), maxWords);
        for (const QString& word : words) {
            seam.queueDraw(static_cast<int>(word.size()), 8);
            for (const QChar letter : word)
                seam.queueDraw(letter.unicode() - u'A' + 1, 26);
        }
    }

    ScriptedSeam seam;
    TempProgramFolder folder;
    FakeEngineWindows windows;
};

} // namespace wm::test
