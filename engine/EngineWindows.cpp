/*
 * Keeps one non-owning pointer to the installed windows, which installEngineWindows sets and
 * engineWindows checks on every access.
 */
#include "engine/EngineWindows.h"

#include <stdexcept>

namespace wm {
namespace {

EngineWindows* installed = nullptr;

} // namespace

void installEngineWindows(EngineWindows* windows)
{
    installed = windows;
}

EngineWindows& engineWindows()
{
    if (!installed)
        throw std::logic_error("engine routine wrote a window control before the windows were installed");
    return *installed;
}

} // namespace wm
