#pragma once

#include <QImage>

namespace wm::artwork {

// The floating cursor: a blue arrow pointing up and left with a grey shadow, transparent
// around it, its tip at the top-left pixel. Drawn crisp (no half-transparent edges on the
// arrow itself) at 32 x 32 or 16 x 16.
QImage paintFloatingCursor(int size);

} // namespace wm::artwork
