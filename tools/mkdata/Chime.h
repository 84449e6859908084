#pragma once
// The new-mail sound: three rising bell tones, synthesised.
#include <cstdint>
#include <vector>

namespace mkdata {

constexpr int kChimeRate = 22050;

// About 1.6 seconds of 16-bit mono samples at kChimeRate.
std::vector<int16_t> SynthesiseChime();

}  // namespace mkdata
