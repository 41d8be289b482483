#pragma once

namespace wm {

// Thrown in widget tests where the running program would end.
struct ProgramEnded {
    int status;
};

} // namespace wm
