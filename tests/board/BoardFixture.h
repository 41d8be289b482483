#pragma once

#include "board/InfoBox.h"
#include "board/ScreensaverBk.h"
#include "dialogs/frmFight.h"
#include "engine/EngineWindows.h"
#include "engine/Encode.h"
#include "engine/GlobalVariables.h"
#include "engine/ListFiles.h"
#include "engine/SpiritLevels.h"
#include "platform/forms/Label.h"
#include "platform/files/ProgramFolder.h"
#include "tests/gui_support/PixelDifference.h"
#include "tests/support/ScriptedSeam.h"
#include "tests/support/TempProgramFolder.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace wm::test {

inline const QString summonListName = QStringLiteral("Summon List.txt");
inline const QString journalName = QStringLiteral("Tome of Knowledge.txt");
inline const QString boardSpiritEntry = QStringLiteral("Wendigo ! A hungry spirit");

// The scripted seam, also noting where the floating cursor stands at each pause.
class TraceSeam : public ScriptedSeam {
public:
    std::vector<std::pair<float, float>> cursorAtPauses;
    // Runs at every pause, for cases that look at the screen then.
    std::function<void()> onPause;

    void cursorPause(double count) override
    {
        ScriptedSeam::cursorPause(count);
        const ScreensaverBk& board = ScreensaverBk::get();
        cursorAtPauses.emplace_back(board.floatingCursorLeft(), board.floatingCursorTop());
        if (onPause)
            onPause();
    }
};

// What the window shows on the screen (its backing store, painted tick by tick over what
// changed) against a fresh rendering of the board as it stands. Under a scale factor the
// offscreen platform grabs only the top-left part of the window, in device pixels; that part
// holds the cursor's walks, the traced answers and the name.
inline bool screenShowsTheBoard(QWidget& board)
{
    const QImage seen = board.screen()->grabWindow(board.winId()).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage now = board.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    return !seen.isNull() && largestChannelDifference(seen, now.copy(seen.rect())) <= rasterTolerance;
}

// A fresh run for every case: its own program folder with an empty summon list, a scripted
// seam, the shared state as at process start and no window loaded.
class BoardTest : public ::testing::Test {
protected:
    enum Rune { aligned = 1, unaligned = 2 };
    using Runes = std::array<int, 4>; // the draws for Air, Earth, Water, Fire

    void SetUp() override
    {
        resetGlobalVariables();
        programFolder.writeLines(summonListName, {QStringLiteral("@")});
    }
    void TearDown() override
    {
        ScreensaverBk::unload();
        frmFight::unload();
        InfoBox::unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        installEngineWindows(nullptr);
        resetGlobalVariables();
    }

    // The draw 1 to 10000 that gives each level.
    static int levelDraw(const QString& level)
    {
        if (level == levelNothing)
            return 1;
        if (level == levelOne)
            return 3501;
        if (level == levelTwo)
            return 6002;
        if (level == levelThree)
            return 8003;
        if (level == levelFour)
            return 9004;
        if (level == levelUnique)
            return 9505;
        return 10000;
    }

    // The level's tier list holding one entry, scrambled as stored.
    void writeTierList(const QString& level, const QString& plainEntry)
    {
        const QString fileName = QFileInfo(programPath(getSpiritListFile(level))).fileName();
        programFolder.writeLines(fileName, {encodeText(plainEntry), QStringLiteral("@")});
    }

    // Scripts the start-up draws of a drawn (not unique) spirit: the level, the entry and the runes.
    void queueStartup(const QString& level, Runes runes)
    {
        script.queueDraw(levelDraw(level), 10000);
        script.queueUniform(0.5f);
        queueRunes(runes);
    }
    void queueRunes(Runes runes)
    {
        for (int rune : runes)
            script.queueDraw(rune, 2);
    }

    // Loads the board for a run whose spirit is the entry of its level's list. The timer is
    // stopped: the cases run the ticks themselves.
    ScreensaverBk& loadBoard(const QString& level = levelOne, Runes runes = {unaligned, unaligned, unaligned, unaligned},
                             const QString& plainEntry = boardSpiritEntry)
    {
        writeTierList(level, plainEntry);
        queueStartup(level, runes);
        ScreensaverBk& board = ScreensaverBk::get();
        board.Timer1->stop();
        return board;
    }

    ScreensaverBk& board() { return ScreensaverBk::get(); }

    // One tick: the name's colour, then, while no answer is shown, one step of the walk
    // (1 right, 2 left, 3 down, 4 up).
    void tick(int walk = 1)
    {
        script.queueDraw(1, 15);
        if (!messageShown)
            script.queueDraw(walk, 4);
        board().Timer1_Timer();
    }

    // An answer as generateAnswer leaves it, with the question asked.
    void answerPending(const QString& kind, const QString& answer)
    {
        board().lblMessage->setText(answer);
        messageType = kind;
        questionAsked = true;
        messageShown = false;
    }

    TempProgramFolder programFolder;
    TraceSeam script;
};

} // namespace wm::test
