/*
 * Maps a uniform draw from the seam onto a zero-based entry index or a one-based number.
 */
#include "platform/RandomDraw.h"

#include "platform/Seam.h"

#include <algorithm>
#include <cmath>

namespace wm {

int drawEntryIndexFromUniform(int count, float r)
{
    if (count <= 0)
        return 0;
    const float product = static_cast<float>(count) * r;
    const int index = static_cast<int>(std::floor(product));
    // Clamping keeps an r of 1 or more on the last entry: count 4, r 1.0 gives 4, clamped to 3.
    return std::clamp(index, 0, count - 1);
}

int drawOneToFromUniform(int n, float r)
{
    return drawEntryIndexFromUniform(n, r) + 1;
}

int drawOneTo(int n)
{
    return drawOneToFromUniform(n, seam().nextUniform());
}

int drawEntryIndex(int count)
{
    return drawEntryIndexFromUniform(count, seam().nextUniform());
}

} // namespace wm
