/*
 * Words and waiting turns for an edit blocked by another program's lock on a list: each turn
 * sleeps through the seam, and when the countdown runs out it asks the user instead.
 */
#include "platform/files/BusyListWait.h"

#include "platform/files/FileEditLock.h"
#include "platform/files/LockHolder.h"
#include "platform/seam/Seam.h"

#include <QFileInfo>

namespace wm {

QString busyListQuestion(const QString& path, const QString& holder)
{
    return QStringLiteral("%1 is being changed by %2. Wait for it? No leaves the list as it is.").arg(path, holder);
}

QString busyListTitle(const QString& path)
{
    return QStringLiteral("%1 is busy").arg(QFileInfo(path).fileName());
}

void BusyListWait::waitForHolderOf(const OpenFile& list)
{
    // The first question comes after 25 turns of 100 ms (2.5 seconds), then after every 300 turns
    // (30 seconds) for as long as the user answers Yes.
    if (turnsUntilQuestion == 0) {
        const QString question = busyListQuestion(shownPath, flockHolderOf(list.get()));
        if (seam().messageBox(question, vbYesNo, busyListTitle(shownPath)) != vbYes)
            throw EditGivenUp(shownPath);
        turnsUntilQuestion = turnsBetweenQuestions;
        return; // the holder may have let go while the user read the question
    }
    --turnsUntilQuestion;
    seam().waitForOtherProgram(turnMilliseconds);
}

} // namespace wm
