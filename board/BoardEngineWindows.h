#pragma once

namespace wm {

// Installs, once, the board's and the fight dialog's side of the engine's window interface
// (engine/EngineWindows.h). The board and the fight dialog call it when they load.
void installBoardEngineWindows();

} // namespace wm
