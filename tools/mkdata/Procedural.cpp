/*
 * Provides the generator's maths without the runtime's transcendental functions: sine and exponent
 * come from fixed-length Taylor series after range reduction, and a splitmix-style generator and
 * an integer hash supply seeded randomness. Value noise hashes the four lattice corners around a
 * point with Lattice, wraps them when a period is given, and blends them with Fade-eased Mix. Fbm
 * sums several such noise calls, each with its own seed, frequency and period, and divides by the
 * total amplitude.
 */
#include "Procedural.h"

#include <cmath>

namespace mkdata {

double Sine(double x) {
    // Into [-pi, pi], then into [-pi/2, pi/2] by symmetry, where the series is exact
    // to about 1e-11.
    const double twoPi = 2.0 * kPi;
    // Subtracts the nearest multiple of 2pi, e.g. x = 7 gives floor(1.614) = 1 and r = 0.717.
    double r = x - std::floor(x / twoPi + 0.5) * twoPi;
    // sin(pi - r) = sin r, so r = 2 folds to 1.1416; the next line mirrors negative values the
    // same way.
    if (r > kPi / 2) r = kPi - r;
    if (r < -kPi / 2) r = -kPi - r;
    const double r2 = r * r;
    double term = r;
    double sum = r;
    for (int n = 1; n <= 8; ++n) {
        // Each odd-power term is the one before times -r^2 / ((2n)(2n+1)), so eight steps reach
        // the r^17 term.
        term *= -r2 / ((2.0 * n) * (2.0 * n + 1));
        sum += term;
    }
    return sum;
}

// cos x = sin(x + pi/2).
double Cosine(double x) { return Sine(x + kPi / 2); }

double Exp(double x) {
    const double ln2 = 0.69314718055994530942;
    if (x < -700) return 0.0;
    // e^x = 2^k * e^r with k the integer nearest x / ln2: x = 1 gives k = 1, r = 0.307, the series
    // gives 1.359, and ldexp doubles it to 2.718.
    const double k = std::floor(x / ln2 + 0.5);
    const double r = x - k * ln2;  // |r| <= ln2 / 2
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 16; ++n) {
        term *= r / n;
        sum += term;
    }
    return std::ldexp(sum, static_cast<int>(k));
}

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

double Mix(double a, double b, double t) { return a + (b - a) * t; }

double Smoothstep(double e0, double e1, double x) {
    const double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

uint64_t Rng::Next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits divided by 2^53 give a double in [0, 1) with every value exactly representable.
double Rng::Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }

namespace {

double Lattice(int64_t ix, int64_t iy, uint32_t seed) {
    uint64_t h = static_cast<uint64_t>(ix) * 0x8DA6B343ull ^ static_cast<uint64_t>(iy) * 0xD8163841ull ^
                 static_cast<uint64_t>(seed) * 0xCB1AB31Full;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    // The top 24 bits over 2^24 land in [0, 1).
    return static_cast<double>(h >> 40) / 16777216.0;
}

int64_t Wrap(int64_t i, int period) {
    if (period <= 0) return i;
    // The remainder keeps the sign of i, so i = -1 with period 4 gives -1, which is raised to 3.
    const int64_t m = i % period;
    return m < 0 ? m + period : m;
}

// 6t^5 - 15t^4 + 10t^3 has zero slope and curvature at 0 and 1, so cells join without visible
// creases.
double Fade(double t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

double Hash01(int64_t x, int64_t y, uint32_t seed) { return Lattice(x, y, seed); }

double ValueNoise(double x, double y, uint32_t seed, int periodX, int periodY) {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int64_t ix = static_cast<int64_t>(fx);
    const int64_t iy = static_cast<int64_t>(fy);
    const double u = Fade(x - fx);
    const double v = Fade(y - fy);
    // Each corner is wrapped on its own, so with period 4 the cell at 3 blends lattice 3 into
    // lattice 0 and the edges meet.
    const int64_t x0 = Wrap(ix, periodX), x1 = Wrap(ix + 1, periodX);
    const int64_t y0 = Wrap(iy, periodY), y1 = Wrap(iy + 1, periodY);
    const double a = Mix(Lattice(x0, y0, seed), Lattice(x1, y0, seed), u);
    const double b = Mix(Lattice(x0, y1, seed), Lattice(x1, y1, seed), u);
    return Mix(a, b, v);
}

double Fbm(double x, double y, int octaves, uint32_t seed, int periodX, int periodY, double gain) {
    double sum = 0;
    double total = 0;
    double amplitude = 1;
    double frequency = 1;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed and a period shifted left by o, matching its doubled
        // frequency.
        sum += amplitude * ValueNoise(x * frequency, y * frequency, seed + 131u * o,
                                      periodX << o, periodY << o);
        total += amplitude;
        amplitude *= gain;
        frequency *= 2;
    }
    // Divides by the sum of amplitudes, e.g. 1.75 for three octaves at gain 0.5, to return to [0,
    // 1); octaves must be at least 1.
    return sum / total;
}

}  // namespace mkdata
