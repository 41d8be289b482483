/*
 * Draws a unique spirit's name as up to three random capital words.
 */
#include "engine/UniqueSpirit.h"

#include "engine/SpiritDraw.h"

namespace wm {

QString generateUniqueSpiritName()
{
    return randomCapitalWords(3);
}

} // namespace wm
