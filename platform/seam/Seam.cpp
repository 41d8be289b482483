/*
 * Returns the installed seam while one is set, otherwise one lazily built system seam.
 */
#include "platform/seam/Seam.h"

#include "platform/seam/SystemSeam.h"

namespace wm {
namespace {

Seam* installed = nullptr;

} // namespace

Seam& seam()
{
    if (installed)
        return *installed;
    static SystemSeam systemSeam;
    return systemSeam;
}

void installSeam(Seam* replacement)
{
    installed = replacement;
}

} // namespace wm
