#pragma once

#include <QByteArray>

namespace wm {

// The name of the X display that Qt runs on. A -display option may have chosen it over
// $DISPLAY, so every further connection of ours opens this one. Empty when the program does
// not run on X11.
QByteArray qtX11DisplayName();

} // namespace wm
