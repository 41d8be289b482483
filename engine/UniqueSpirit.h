#pragma once

#include <QString>

namespace wm {

// A unique spirit's name: one to three words of one to eight capitals, each after a blank,
// so it always begins with a blank (2 to 27 characters).
QString generateUniqueSpiritName();

} // namespace wm
