#pragma once

#include <functional>

class QWidget;

namespace wm {

// Shows a top-level window that is placed centred while its window manager's frame is not
// known yet: the window manager is asked to centre the frame where the client area was put
// (the centre gravity of the window's size hints), so the window shows centred with its frame
// at once rather than moving there once the frame is known. `show` maps the window; Qt writes
// its own size hints as it maps, so the server is held between the two and the manager reads
// the changed hints with the map request. Off X11, or for a window not yet created, just
// calls `show`.
void x11ShowWithCentreGravity(QWidget* window, const std::function<void()>& show);

} // namespace wm
