/*
 * Builds the version from WM_VERSION macros that the build defines.
 */
#include "platform/desktop/ProgramVersion.h"

namespace wm {

ProgramVersion programVersion()
{
    return {WM_VERSION_MAJOR, WM_VERSION_MINOR, WM_VERSION_REVISION};
}

} // namespace wm
