#pragma once
// Pictures as the generator paints them: colours as doubles in [0, 1], stored as
// 8-bit RGB rows, top row first, with an ordered dither so that smooth gradients
// show no bands.
#include <cstdint>
#include <vector>

namespace mkdata {

struct Rgb {
    double r, g, b;
};

Rgb FromHex(uint32_t rrggbb);
Rgb MixRgb(const Rgb& a, const Rgb& b, double t);
Rgb Scale(const Rgb& c, double f);
Rgb Add(const Rgb& a, const Rgb& b);
// The luminance as the eye sees it, 0..1.
double Luma(const Rgb& c);

// A colour ramp: stops at rising positions, smooth blends between them, the end
// colours beyond the ends.
struct Stop {
    double at;
    Rgb colour;
};
Rgb Ramp(const std::vector<Stop>& stops, double t);

class Raster {
public:
    Raster(int width, int height);
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Stores the colour, clamped to [0, 1], dithered by the pixel's position.
    void Set(int x, int y, const Rgb& c);
    Rgb Get(int x, int y) const;
    const uint8_t* Row(int y) const { return &pixels_[static_cast<size_t>(y) * width_ * 3]; }

private:
    int width_, height_;
    std::vector<uint8_t> pixels_;
};

// A picture of at most 256 colours, for the GIF file.
struct IndexedImage {
    int width = 0, height = 0;
    std::vector<uint8_t> indices;   // width * height, top row first
    std::vector<Rgb> palette;       // at most 256
};

}  // namespace mkdata
