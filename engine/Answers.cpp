/*
 * Draws the spirit's answer to a pending question. generateAnswer reseeds the random draws from
 * the clock. While answerRequested is set, it picks one of four answer kinds and builds the
 * answer, then sends it to the answer caption. It sets spiritSaidGoodbye on "GOODBYE" and clears
 * answerRequested on every call.
 */
#include "engine/Answers.h"

#include "engine/EngineWindows.h"
#include "engine/GlobalVariables.h"
#include "engine/SpiritDraw.h"
#include "engine/SpiritLevels.h"
#include "platform/seam/RandomDraw.h"
#include "platform/seam/Seam.h"

#include <array>

namespace wm {

QString chooseMessageType()
{
    static const std::array<const QString*, 4> kinds{
        &answerKindYesNo, &answerKindMessage, &answerKindPhrase, &answerKindNumber};
    // A draw of 1 to 4 gives index 0 to 3, so each kind comes up equally often.
    return *kinds[drawOneTo(4) - 1];
}

QString answerYesNo()
{
    return drawOneTo(2) == 1 ? QStringLiteral("YES") : QStringLiteral("NO");
}

QString answerMessage()
{
    static const std::array<QString, 7> words{
        QStringLiteral("SUN"), QStringLiteral("MOON"), QStringLiteral("GOODBYE"),
        QStringLiteral("WARNING"), QStringLiteral("BLESSING"), QStringLiteral("FRIEND"),
        QStringLiteral("ENEMY"),
    };
    return words[drawOneTo(7) - 1];
}

QString answerPhrase()
{
    return randomCapitalWords(6);
}

QString answerNumber()
{
    // Draws 1 to 9 give their digit and 10 gives "0".
    QString number;
    // The answer has 1 to 9 digits, so it is never empty, and it can start with a zero, as in
    // "07".
    const int digitCount = drawOneTo(9);
    for (int i = 0; i < digitCount; ++i)
        number += QChar(u'0' + drawOneTo(10) % 10);
    return number;
}

void generateAnswer()
{
    seam().reseedFromClock();
    if (answerRequested) {
        QString answer;
        // At levelNothing the answer stays empty, and the caption is set to an empty string.
        if (spiritLevel != levelNothing) {
            messageType = chooseMessageType();
            if (messageType == answerKindYesNo)
                answer = answerYesNo();
            else if (messageType == answerKindMessage)
                answer = answerMessage();
            else if (messageType == answerKindPhrase)
                answer = answerPhrase();
            else
                answer = answerNumber();
        }
        engineWindows().setAnswerCaption(answer);
        // The question dialog's Form_Activate then hides that dialog.
        if (answer == QStringLiteral("GOODBYE"))
            spiritSaidGoodbye = true;
    }
    answerRequested = false;
}

} // namespace wm
