#pragma once

namespace wm {

// The program's version numbers, from the project's version in the build.
struct ProgramVersion {
    int major;
    int minor;
    int revision;
};

ProgramVersion programVersion();

} // namespace wm
