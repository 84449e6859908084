/*
 * Gives colour arithmetic on double RGB triples, a piecewise colour ramp, and the Raster that
 * turns those colours into dithered 8-bit pixels. Set is the only path into the pixel buffer: it
 * drops coordinates outside the picture, looks up a Bayer offset for the position, and rounds each
 * channel through Quantise. Get reads the bytes back as doubles.
 */
#include "Raster.h"

#include "Procedural.h"

namespace mkdata {

Rgb FromHex(uint32_t rrggbb) {
    return {((rrggbb >> 16) & 0xFF) / 255.0, ((rrggbb >> 8) & 0xFF) / 255.0, (rrggbb & 0xFF) / 255.0};
}

Rgb MixRgb(const Rgb& a, const Rgb& b, double t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t)};
}

Rgb Scale(const Rgb& c, double f) { return {c.r * f, c.g * f, c.b * f}; }

Rgb Add(const Rgb& a, const Rgb& b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }

double Luma(const Rgb& c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }

Rgb Ramp(const std::vector<Stop>& stops, double t) {
    // The stops must be non-empty and sorted by rising position.
    if (t <= stops.front().at) return stops.front().colour;
    for (size_t i = 1; i < stops.size(); ++i) {
        // The first stop at or above t picks the segment; with stops at 0 and 0.5, t = 0.25 blends
        // them at Smoothstep 0.5.
        if (t <= stops[i].at) {
            const double f = Smoothstep(stops[i - 1].at, stops[i].at, t);
            return MixRgb(stops[i - 1].colour, stops[i].colour, f);
        }
    }
    return stops.back().colour;
}

Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 3, 0) {}

namespace {

// 4x4 Bayer matrix, as offsets in (-0.5, 0.5) of one 8-bit step.
double DitherOffset(int x, int y) {
    static const int bayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // Gives offsets from -0.46875 to 0.46875 in sixteenths, repeating every four pixels.
    return (bayer[y & 3][x & 3] + 0.5) / 16.0 - 0.5;
}

uint8_t Quantise(double v, double offset) {
    // Adds 0.5 for rounding plus the dither, then clamps, so 0.5 with offset -0.46875 becomes
    // 128.03, stored as 128.
    const double q = Clamp01(v) * 255.0 + 0.5 + offset;
    if (q <= 0) return 0;
    if (q >= 255) return 255;
    return static_cast<uint8_t>(q);
}

}  // namespace

void Raster::Set(int x, int y, const Rgb& c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    const double d = DitherOffset(x, y);
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 3];
    // Pure white and black stay exact: a glass pane's clear middle must be 255.
    p[0] = Quantise(c.r, c.r >= 1 || c.r <= 0 ? 0 : d);
    p[1] = Quantise(c.g, c.g >= 1 || c.g <= 0 ? 0 : d);
    p[2] = Quantise(c.b, c.b >= 1 || c.b <= 0 ? 0 : d);
}

Rgb Raster::Get(int x, int y) const {
    // x and y must lie inside the picture; unlike Set, no check is made here.
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 3];
    return {p[0] / 255.0, p[1] / 255.0, p[2] / 255.0};
}

}  // namespace mkdata
