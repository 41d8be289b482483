#include "platform/seam/RandomDraw.h"

#include "platform/seam/Seam.h"

#include <algorithm>
#include <cmath>

namespace wm {

int drawEntryIndexFromUniform(int count, float r)
{
    if (count <= 0)
        return 0;
    const float product = static_cast<float>(count) * r;
    // Beyond 2^24 single precision may round the product up to count or past it.
    const auto index = static_cast<long long>(std::floor(product));
    return static_cast<int>(std::clamp(index, 0LL, static_cast<long long>(count) - 1));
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
