#pragma once
// Picture files that tests make themselves: JPEG through libjpeg's encoder, GIF
// through giflib's and PCX by hand; a sink that records what a reader allocates.
#include <cstdint>
#include <string>
#include <vector>

#include "Graphics.h"

namespace testsupport {

// A pixel sink that keeps what a reader asked for: the picture's pixel count (0 when
// nothing was allocated) and the pixels it wrote.
struct RecordingSink : classlib::TPixelSink {
    long long asked = 0;
    int width = 0;
    std::vector<std::uint32_t> pixels;
    std::uint32_t* Allocate(int w, int h) override {
        width = w;
        asked = static_cast<long long>(w) * h;
        pixels.assign(static_cast<size_t>(asked), 0);
        return pixels.data();
    }
    std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x] & 0xFFFFFF; }
};

// components: 1 (grey), 3 (RGB) or 4 (CMYK, stored the inverted Adobe way as given);
// samples row by row. Full chroma resolution.
std::string EncodeJpeg(int width, int height, int components, const std::vector<std::uint8_t>& samples,
                       int quality = 100);

struct GifFrame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> indices;     // row by row, in picture order
    std::vector<std::uint32_t> colors;     // 0xRRGGBB, up to 256 (padded to a power of two)
    int transparentIndex = -1;
    bool interlace = false;
    int screenWidth = 0, screenHeight = 0;  // 0: the frame's size
    int left = 0, top = 0;
    int backgroundIndex = 0;
};
std::string EncodeGif(const GifFrame& frame);

// A PCX file by hand: the 128-byte header, the data as given (already run-length
// coded or not), then the 256-colour palette when one is given.
struct PcxLayout {
    int version = 5, encoding = 1, bits = 8, planes = 1;
    int width = 0, height = 0, bytesPerLine = 0;
    std::vector<std::uint32_t> headerPalette;  // up to 16 entries, 0xRRGGBB
    std::vector<std::uint8_t> data;
    std::vector<std::uint32_t> palette256;     // empty: none
};
std::string EncodePcx(const PcxLayout& layout);

}  // namespace testsupport
