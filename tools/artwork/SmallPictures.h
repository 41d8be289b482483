#pragma once

#include <QImage>

namespace wm::artwork {

// The four element runes, 50 x 50 on dark red.
QImage paintFireRune();  // a red ring around a small ring
QImage paintWaterRune(); // a blue trident
QImage paintAirRune();   // a gold sign: a triangle, three bars, a stem and a ring
QImage paintEarthRune(); // a silver circle with a cross

// The tome, 50 x 50 on dark purple: a book standing on its edge, red covers, pale pages.
QImage paintTome();

// The program icon at 32 or 48 pixels: a hooded blue figure with red eyes, on transparency.
QImage paintProgramIcon(int size);

// A fully transparent 32 x 32 icon.
QImage paintBlankIcon();

} // namespace wm::artwork
