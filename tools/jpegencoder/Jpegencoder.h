#pragma once
// The one JPEG encoder of the data generator, the test fixtures and the
// benchmarks, over libjpeg: baseline JFIF with the accurate integer DCT, whose
// output is the same with and without the library's SIMD paths.
#include <functional>
#include <string>

namespace jpegencoder {

struct JpegSettings {
    int width = 0;
    int height = 0;
    int components = 3;           // 1 grey, 3 RGB, 4 CMYK (stored as given, no conversion)
    int quality = 75;
    bool fullChroma = false;      // every component at full resolution, not libjpeg's 4:2:0
    bool optimizeCoding = false;  // Huffman tables made for the picture
};

// Row y (top row 0) of width x components bytes, valid until the next call.
using RowSource = std::function<const unsigned char*(int y)>;

// The whole file in bytes; false with libjpeg's message when the encoder refuses.
bool EncodeJpeg(const JpegSettings& settings, const RowSource& rows, std::string& bytes, std::string& error);

}  // namespace jpegencoder
