#pragma once

#include <QString>

namespace wm {

// Scrambles a tier-list text, or unscrambles it: the table swaps letters with letters of
// the same case and digits with digits, in pairs, so one call undoes the other. Every
// other character, accented letters included, is kept; the length never changes. A text
// handed over whole is changed in place, without a copy.
QString encodeText(QString text);

} // namespace wm
