#pragma once
// The file forms of the generated data. Each writer builds the whole file in memory
// and replaces the target only once every byte is on disk; false with a reason when
// anything fails, and then nothing is left behind.
#include <cstdint>
#include <string>
#include <vector>

#include "Raster.h"

namespace mkdata {

// Baseline JFIF, 4:2:0, optimised Huffman tables (the suite's one encoder,
// jpegencoder, whose output is the same with and without the SIMD paths).
bool WriteJpeg(const Raster& picture, int quality, const std::string& path, std::string& error);
// Uncompressed 24-bit Windows bitmap, bottom row first.
bool WriteBmp(const Raster& picture, const std::string& path, std::string& error);
// GIF87a with one global colour table of 256 entries.
bool WriteGif(const IndexedImage& picture, const std::string& path, std::string& error);
// RIFF/WAVE, 16-bit PCM, one channel.
bool WriteWav(const std::vector<int16_t>& samples, int sampleRate, const std::string& path,
              std::string& error);

// Writes the bytes into a temporary file beside the target, then moves it over the target.
bool WriteWholeFile(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace mkdata
