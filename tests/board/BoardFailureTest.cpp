// A failure ends the run: its critical box waits with the board's main loop stopped.
#include "tests/board/BoardFixture.h"

#include "platform/desktop/ProgramEnd.h"
#include "tests/gui_support/ProgramEnded.h"

#include <functional>
#include <utility>

namespace wm::test {
namespace {

// Runs a check while the critical box is up.
class BoxSeam : public ScriptedSeam {
public:
    // Runs after the scripted box has been recorded and answered, and before that answer is
    // returned, so the check sees the board as it stands while the box is up.
    std::function<void()> whileBoxShows;
    int messageBox(const QString& prompt, int code, const QString& title) override
    {
        const int answer = ScriptedSeam::messageBox(prompt, code, title);
        if (whileBoxShows)
            whileBoxShows();
        return answer;
    }
};

class BoardFailure : public BoardTest {};

// Only one box is recorded even though two failures are raised, so the second failure ends the run
// without showing a box of its own.
TEST_F(BoardFailure, TheBoxWaitsWithTheMainLoopStoppedAndAFurtherFailureEndsAtOnce)
{
    ScreensaverBk& board = loadBoard();
    // loadBoard leaves the timer stopped, so it is started here at its 70 ms interval to show that
    // the failure stops it.
    board.Timer1->start(70);
    BoxSeam boxes;
    bool timerStopped = false;
    bool secondEnded = false;
    bool boxShown = false;
    boxes.whileBoxShows = [&] {
        // std::exchange returns the old flag, so only the first box runs the check and any later
        // box returns straight away.
        if (std::exchange(boxShown, true))
            return;
        timerStopped = !board.Timer1->isActive();
        try {
            // A failure raised while the first box waits must throw ProgramEnded with status 1 at
            // once, instead of waiting for the box.
            endWithError(QStringLiteral("Path not found: the journal"));
        } catch (const ProgramEnded& ended) {
            secondEnded = ended.status == 1;
        }
    };
    try {
        endWithError(QStringLiteral("File not found: Summon List.txt"));
        // Reached only if endWithError returned instead of throwing.
        ADD_FAILURE() << "the program went on after its failure";
    } catch (const ProgramEnded& ended) {
        EXPECT_EQ(ended.status, 1);
    }
    EXPECT_TRUE(timerStopped);
    EXPECT_TRUE(secondEnded);
    // ASSERT stops the case here, so the indexing below never reads an empty list.
    ASSERT_EQ(boxes.messageBoxes().size(), 1u);
    EXPECT_EQ(boxes.messageBoxes()[0].code, vbCritical);
    EXPECT_EQ(boxes.messageBoxes()[0].prompt, QStringLiteral("File not found: Summon List.txt"));
}

} // namespace
} // namespace wm::test
