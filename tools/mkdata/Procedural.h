#pragma once
// Deterministic maths for the generated data. The files must come out byte for
// byte the same on every machine and runtime, so only +, -, *, / and sqrt of IEEE
// doubles are used: the runtime's sine and exponent may differ in their last bits.
#include <cstdint>

namespace mkdata {

constexpr double kPi = 3.14159265358979323846;

double Sine(double x);
double Cosine(double x);
double Exp(double x);
double Clamp01(double v);
double Mix(double a, double b, double t);
// 0 below e0, 1 above e1, a smooth S between.
double Smoothstep(double e0, double e1, double x);

// splitmix64: a small generator whose sequence is fixed by its seed.
class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    double Unit();  // [0, 1)

private:
    uint64_t state_;
};

// A hash of one lattice point, in [0, 1).
double Hash01(int64_t x, int64_t y, uint32_t seed);

// Value noise in [0, 1) over an integer lattice. A period above 0 wraps the
// lattice, so that the noise repeats after that many cells (seamless tiles).
double ValueNoise(double x, double y, uint32_t seed, int periodX = 0, int periodY = 0);

// Octaves of value noise, each of twice the frequency and `gain` times the
// amplitude of the one before, scaled back to [0, 1). Periods double with the
// frequency, so a periodic sum stays periodic.
double Fbm(double x, double y, int octaves, uint32_t seed, int periodX = 0, int periodY = 0,
           double gain = 0.5);

}  // namespace mkdata
