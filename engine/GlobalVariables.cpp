/*
 * Defines the shared state that the header declares, each variable with its start value.
 * resetGlobalVariables assigns every one of them the same value again.
 */
#include "engine/GlobalVariables.h"

namespace wm {

// The two records start as default-constructed records, the same value that the reset assigns with
// {}.
SpiritRecord spirit;
SpiritRecord uniqueSpirit;
QString spiritLevel;
QString spiritListFile;
bool noSpirit = false;
bool isUniqueSpirit = false;

bool airAligned = false;
bool waterAligned = false;
bool earthAligned = false;
bool fireAligned = false;

QString questionText;
bool questionAsked = false;
bool answerRequested = false;
QString messageType;
bool messageShown = false;
bool recordAnswer = false;
bool spiritSaidGoodbye = false;

bool spiritSummoned = false;
QString selectedSummonName;
QStringList summonRecords;

BoardPosition cursorTarget;
// pointerSpeed starts at 0, outside 1 to 20, so getCursorPause gives 0 until a speed is set.
std::int16_t pointerSpeed = 0;
std::int16_t nameSwayTick = 0;
std::int16_t messageTick = 0;
std::int16_t questionFlashCount = 0;

// The lines follow the definitions above in the same order; a variable added to the header needs a
// line here as well, or it keeps its value across a reset.
void resetGlobalVariables()
{
    spirit = {};
    uniqueSpirit = {};
    spiritLevel.clear();
    spiritListFile.clear();
    noSpirit = false;
    isUniqueSpirit = false;

    airAligned = false;
    waterAligned = false;
    earthAligned = false;
    fireAligned = false;

    questionText.clear();
    questionAsked = false;
    answerRequested = false;
    messageType.clear();
    messageShown = false;
    recordAnswer = false;
    spiritSaidGoodbye = false;

    spiritSummoned = false;
    selectedSummonName.clear();
    summonRecords.clear();

    // Assigning {} gives cursorTarget the same value it has at its definition.
    cursorTarget = {};
    pointerSpeed = 0;
    nameSwayTick = 0;
    messageTick = 0;
    questionFlashCount = 0;
}

} // namespace wm
