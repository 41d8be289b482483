#pragma once

#include "engine/TypeStructs.h"

#include <QString>
#include <QStringList>
#include <cstdint>

// The state the windows and the engine share for the whole process. Every variable starts
// empty, zero or false; nothing here is saved, what must outlast a run lives in the data folder.
namespace wm {

// The present spirit.
extern SpiritRecord spirit;          // the spirit on the board (summoned, or "The Devil" when damned)
extern SpiritRecord uniqueSpirit;    // the run's generated unique spirit (level "UNIQUE" only)
extern QString spiritLevel;          // one of the level words of engine/SpiritDraw.h, or empty
extern QString spiritListFile;       // relative path of the run's tier list
extern bool noSpirit;                // the level is "NOTHING"
extern bool isUniqueSpirit;          // the level is "UNIQUE"

// Element alignment, rolled once at the board's start-up.
extern bool airAligned;
extern bool waterAligned;
extern bool earthAligned;
extern bool fireAligned;

// Question hand-over between the question dialog, generateAnswer and the board's tick.
extern QString questionText;
extern bool questionAsked;
extern bool answerRequested;
extern QString messageType;          // "YESNO", "MESSAGE", "PHRASE" or "NUMBER"; empty before the first answer
extern bool messageShown;
extern bool recordAnswer;
extern bool spiritSaidGoodbye;

// Summon hand-over between the summon dialog and the board's tick.
extern bool spiritSummoned;
extern QString selectedSummonName;
// The fields of the summon list as the summon dialog last read them, the "@" included.
// It grows with the list; position p of the list (counted from 1) is summonRecords[p - 1].
extern QStringList summonRecords;

// Board animation and the speed setting.
extern BoardPosition cursorTarget;
extern std::int16_t pointerSpeed;
extern std::int16_t nameSwayTick;
extern std::int16_t messageTick;
extern std::int16_t questionFlashCount;

// Puts every variable back to its start-of-process value (tests call it between cases).
void resetGlobalVariables();

} // namespace wm
