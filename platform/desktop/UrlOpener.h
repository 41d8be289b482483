#pragma once

#include <QString>

namespace wm {

// Hands a web address to the desktop's own URL opener (on Linux, xdg-open), never to a
// shell. Whether it succeeds is not reported: the caller has nothing to do about it.
void openUrl(const QString& address);

} // namespace wm
