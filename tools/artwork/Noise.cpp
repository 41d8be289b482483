/*
 * Makes smooth, repeatable pseudo-random values in [0, 1) over the plane from a seed. scatter
 * hashes the seed with a lattice point and a salt into one value. at blends the four lattice
 * values around a point, fractal sums octaves of at, and warped offsets a point by two fractal
 * values before sampling fractal again. The methods are const, so the same seed and point always
 * give the same value.
 */
#include "tools/artwork/Noise.h"

#include <cmath>

namespace wm::artwork {
namespace {

std::uint32_t mix(std::uint32_t h)
{
    h ^= h >> 16;
    h *= 0x7feb352dU;
    h ^= h >> 15;
    h *= 0x846ca68bU;
    h ^= h >> 16;
    return h;
}

// Keeps the top 24 bits and scales them by 2^-24, so the result is in [0, 1): 0xFFFFFFFF gives
// 16777215 / 16777216.
double unitFromHash(std::uint32_t h) { return (h >> 8) * (1.0 / 16777216.0); }

// 6t^5 - 15t^4 + 10t^3 maps 0 to 0, 0.5 to 0.5 and 1 to 1, with flat slope at both ends, so cell
// edges show no creases.
double smootherStep(double t) { return t * t * t * (t * (t * 6.0 - 15.0) + 10.0); }

} // namespace

double ValueNoise::scatter(int ix, int iy, int salt) const
{
    std::uint32_t h = seed_;
    h = mix(h ^ static_cast<std::uint32_t>(ix) * 0x9e3779b1U);
    h = mix(h ^ static_cast<std::uint32_t>(iy) * 0x85ebca77U);
    h = mix(h ^ static_cast<std::uint32_t>(salt) * 0xc2b2ae3dU);
    return unitFromHash(h);
}

double ValueNoise::at(double x, double y) const
{
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    // Flooring before the cast picks the cell below for negative input: x = -0.3 gives ix = -1 and
    // a fraction of 0.7.
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = smootherStep(x - fx);
    const double ty = smootherStep(y - fy);
    const double top = scatter(ix, iy, 0) + (scatter(ix + 1, iy, 0) - scatter(ix, iy, 0)) * tx;
    const double bottom =
        scatter(ix, iy + 1, 0) + (scatter(ix + 1, iy + 1, 0) - scatter(ix, iy + 1, 0)) * tx;
    return top + (bottom - top) * ty;
}

double ValueNoise::fractal(double x, double y, int octaves) const
{
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        // Each octave is shifted so that the lattice points of the octaves never line up.
        sum += weight * at(x + octave * 17.31, y - octave * 9.73);
        total += weight;
        x *= 2.0;
        y *= 2.0;
        weight *= 0.5;
    }
    // Dividing by the sum of the weights keeps the result in [0, 1): with two octaves it is (0.5a
    // + 0.25b) / 0.75. octaves must be positive, or this is 0 / 0.
    return sum / total;
}

double ValueNoise::warped(double x, double y, int octaves, double strength) const
{
    const double qx = fractal(x + 3.7, y + 1.3, octaves);
    const double qy = fractal(x - 5.2, y + 8.1, octaves);
    return fractal(x + strength * qx, y + strength * qy, octaves);
}

} // namespace wm::artwork
