#pragma once
// Rows of a picture textured like a camera's photo, for the benchmarks and the
// tests that must see what a decoder does with real pictures: broad soft shapes
// with hard edges between them, detail at every scale down to single pixels
// (falling off as in natural scenes), colour that changes more slowly than
// brightness, and sensor grain. At quality 90 with 4:2:0 chroma it codes at
// about 3.3 bits per pixel, as photos of that size do; a smooth gradient codes
// at half that and lets a decoder look faster than it is.
#include <cstdint>
#include <vector>

namespace jpegencoder {

class PhotoLikeRows {
public:
    PhotoLikeRows(int width, int height, std::uint32_t seed = 1);
    // Row y as red, green, blue bytes, valid until the next call; rows may be
    // asked in any order and the same row always gives the same bytes.
    const unsigned char* Row(int y);

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_, height_;
    std::uint32_t seed_;
    std::vector<unsigned char> row_;
    std::vector<float> luma_, chroma1_, chroma2_, texture_, mask_;
};

}  // namespace jpegencoder
