#pragma once

#include <QImage>

namespace wm::artwork {

// The dialogs' shared background, 720 x 720: dark purple stained glass, brightening towards
// the middle.
QImage paintDialogBackground();

// The journal window's background, 720 x 720: dark red tooled leather with a gold frame
// around the part the window shows.
QImage paintTomeBackground();

// The dedication picture, 327 x 432: a rose under a crescent moon in a gothic arch.
QImage paintDedicationPicture();

} // namespace wm::artwork
