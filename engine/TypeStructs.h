#pragma once

#include <QString>
#include <cstdint>

namespace wm {

// A spirit: the name shown on the board, the description of the information pop-up and,
// for a generated unique spirit, its nature word.
struct SpiritRecord {
    QString name;
    QString description;
    QString kind;
};

// A point on the board picture in twips (15 per pixel), from its top-left corner.
struct BoardPosition {
    std::int16_t x = 0;
    std::int16_t y = 0;
};

} // namespace wm
