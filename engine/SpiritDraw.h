#pragma once

#include <QString>

namespace wm {

// Reseeds the generator and draws the run's spirit level (engine/SpiritLevels.h) by its bands.
QString attemptToSummonSpirit();
// One capital letter "A" to "Z", from a draw 1 to 26.
QString randomLetter();
// One of the nine nature words of a unique spirit.
QString generateUniqueNature();

// One to maxWords words of one to eight random capitals, each after one blank: the draws
// are the word count, then for each word its length followed by its letters.
QString randomCapitalWords(int maxWords);

} // namespace wm
