#pragma once

#include <QString>

namespace wm {

inline const QString answerKindYesNo = QStringLiteral("YESNO");
inline const QString answerKindMessage = QStringLiteral("MESSAGE");
inline const QString answerKindPhrase = QStringLiteral("PHRASE");
inline const QString answerKindNumber = QStringLiteral("NUMBER");

// The answer kind, from a draw 1 to 4.
QString chooseMessageType();
// "YES" or "NO".
QString answerYesNo();
// One of the seven board words.
QString answerMessage();
// One to six words of random capitals, each after a blank.
QString answerPhrase();
// One to nine random digits; a leading "0" stays.
QString answerNumber();

// Called on every board tick: reseeds the generator and, when a question waits, draws its
// answer into the board's answer label (empty when no spirit came), sets messageType and
// notes a "GOODBYE". Clears answerRequested.
void generateAnswer();

} // namespace wm
