// The board's main loop: every 70 ms the name's colour and sway, the cursor's random walk,
// the trace of a new answer over the board, and the journal line.
#include "board/ScreensaverBk.h"

#include "board/BoardSprites.h"
#include "dialogs/JournalFile.h"
#include "engine/Answers.h"
#include "engine/Cursor.h"
#include "engine/GlobalVariables.h"
#include "engine/SpiritLevels.h"
#include "platform/forms/Label.h"
#include "platform/seam/RandomDraw.h"
#include "platform/seam/Seam.h"
#include "platform/forms/Twips.h"

#include <algorithm>

namespace wm {
namespace {

constexpr float nameSwayStep = 50;
constexpr float cursorWalkStep = 100;

} // namespace

void ScreensaverBk::Timer1_Timer()
{
    seam().reseedFromClock();
    if (spiritSummoned) {
        spiritSummoned = false;
        showSummonedSpirit();
    }
    generateAnswer();

    // 16-bit counters: messageTick wraps from 32767 to -32768 while an answer stays shown.
    messageTick = static_cast<std::int16_t>(messageTick + 1);
    nameSwayTick = static_cast<std::int16_t>(nameSwayTick + 1);

    lblSpiritName->setForeColor(qbColor(drawOneTo(15)));
    if (spiritLevel == levelNothing)
        recordAnswer = false;

    if (nameSwayTick >= 1 && nameSwayTick <= 20)
        moveSpiritName(nameLeft + nameSwayStep);
    else if (nameSwayTick >= 21 && nameSwayTick <= 39)
        moveSpiritName(nameLeft - nameSwayStep);
    else if (nameSwayTick == 40)
        nameSwayTick = 1;

    if (!messageShown) {
        walkFloatingCursor();
        if (messageTick == 12 || questionAsked)
            traceAnswer();
    }

    if (!lblDisplayTheQuestion->text().isEmpty())
        lblDisplayTheQuestion->show();

    if (recordAnswer) {
        appendJournalLine();
        recordAnswer = false;
    }
    sprites->paintChanges();
}

void ScreensaverBk::walkFloatingCursor()
{
    const auto within = [](float twips) { return std::clamp(twips, cursorWalkMin, cursorWalkMax); };
    switch (drawOneTo(4)) {
    case 1:
        moveFloatingCursor(within(cursorLeft + cursorWalkStep), cursorTop);
        break;
    case 2:
        moveFloatingCursor(within(cursorLeft - cursorWalkStep), cursorTop);
        break;
    case 3:
        moveFloatingCursor(cursorLeft, within(cursorTop + cursorWalkStep));
        break;
    default:
        moveFloatingCursor(cursorLeft, within(cursorTop - cursorWalkStep));
        break;
    }
}

void ScreensaverBk::traceAnswer()
{
    const double pause = getCursorPause();
    messageTick = 0;
    if (messageType == answerKindMessage || messageType == answerKindYesNo) {
        setCursorTarget(lblMessage->text());
        traceToCursorTarget(pause);
        showAnswer();
    } else if (messageType == answerKindNumber || messageType == answerKindPhrase) {
        const QString answer = lblMessage->text();
        for (const QChar character : answer) {
            // A character that is no key of the board leaves the target, and the cursor
            // goes through the four jumps towards the previous one again.
            setCursorTarget(QString(character));
            traceToCursorTarget(pause);
        }
        showAnswer();
    }
}

void ScreensaverBk::traceToCursorTarget(double pause)
{
    const float x = cursorTarget.x;
    const float y = cursorTarget.y;
    jumpFloatingCursor(cursorLeft, y / 2.0f);
    seam().cursorPause(pause);
    jumpFloatingCursor(cursorLeft, y);
    seam().cursorPause(pause);
    jumpFloatingCursor(static_cast<float>(static_cast<double>(cursorTarget.x) / 1.333), cursorTop);
    seam().cursorPause(pause);
    jumpFloatingCursor(x, cursorTop);
}

void ScreensaverBk::showAnswer()
{
    lblMessage->show();
    messageShown = true;
}

void ScreensaverBk::moveFloatingCursor(float left, float top)
{
    cursorLeft = left;
    cursorTop = top;
    floatingCursor->move(twipsToPixels(left), twipsToPixels(top));
}

void ScreensaverBk::jumpFloatingCursor(float left, float top)
{
    // Each jump is on the screen before the pause after it: the cursor's old and new places
    // are painted now, without handling any event, so nothing else runs during the trace.
    moveFloatingCursor(left, top);
    sprites->paintChanges();
}

void ScreensaverBk::moveSpiritName(float left)
{
    nameLeft = left;
    lblSpiritName->move(twipsToPixels(left), lblSpiritName->y());
}

void ScreensaverBk::appendJournalLine()
{
    const QString line = lblSpiritName->text() + u' ' + questionText + u' ' + lblMessage->text();
    wm::appendJournalLine(line);
}

} // namespace wm
