#pragma once
// Picture files that tests make themselves: JPEG through libjpeg's encoder, GIF
// through giflib's and PCX by hand.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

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
