#include "Glasspanes.h"

#include <algorithm>
#include <cmath>

#include "Procedural.h"

namespace mkdata {

namespace {

const Rgb kClear = {1, 1, 1};

// Signed distance in pixels to a rectangle of half size (hx, hy) with rounded
// corners of radius rc, centred at the origin; negative inside.
double RoundedBoxDistance(double x, double y, double hx, double hy, double rc) {
    const double qx = std::fabs(x) - hx + rc, qy = std::fabs(y) - hy + rc;
    const double ox = std::max(qx, 0.0), oy = std::max(qy, 0.0);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0) - rc;
}

}  // namespace

Raster PaintRoundedFrame(int width, int height, Rgb inner, Rgb outer, uint32_t seed) {
    Raster out(width, height);
    const double margin = 0.085 * height;
    const double soft = 0.02 * height;
    const double hx = width / 2.0 - margin, hy = height / 2.0 - margin;
    const double rc = 0.11 * height;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double d = RoundedBoxDistance(x + 0.5 - width / 2.0, y + 0.5 - height / 2.0, hx, hy, rc);
            if (d < -soft) {
                out.Set(x, y, kClear);
                continue;
            }
            // Across the frame from its inner edge (0) to the picture's edge (1).
            const double t = Clamp01(d / margin);
            Rgb frame = MixRgb(inner, outer, Smoothstep(0.0, 1.0, t));
            // A fine grain, and a bright bevel line a little inside the frame.
            const double grain = Fbm(x / 3.0, y / 3.0, 2, seed) - 0.5;
            frame = Add(frame, Scale({1, 1, 1}, 0.05 * grain));
            frame = MixRgb(frame, MixRgb(inner, kClear, 0.55), Smoothstep(3.0, 0.0, std::fabs(d - 0.22 * margin)));
            out.Set(x, y, MixRgb(kClear, frame, Smoothstep(-soft, 0.0, d)));
        }
    }
    return out;
}

Raster PaintOvalVignette(int width, int height, Rgb colour, Rgb edge, uint32_t seed) {
    Raster out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = (x + 0.5) / width * 2 - 1, dy = (y + 0.5) / height * 2 - 1;
            const double e = std::sqrt(dx * dx + dy * dy);
            const double t = Smoothstep(0.62, 1.25, e);
            if (t <= 0) {
                out.Set(x, y, kClear);
                continue;
            }
            // Leaf-like mottling in the shaded part.
            const double n = Fbm(x / 24.0, y / 24.0, 4, seed);
            const Rgb shade = MixRgb(colour, edge, Smoothstep(0.3, 1.0, t) * 0.8 + 0.2 * n);
            out.Set(x, y, MixRgb(kClear, shade, t));
        }
    }
    return out;
}

Raster PaintFrost(int width, int height, Rgb colour, Rgb light, uint32_t seed) {
    Raster out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double dx = std::fabs((x + 0.5) / width * 2 - 1), dy = std::fabs((y + 0.5) / height * 2 - 1);
            // Towards the nearest edge, the frost's border broken up by noise.
            const double edge = std::max(dx, dy);
            const double n = Fbm(x / 40.0, y / 40.0, 5, seed);
            const double t = Smoothstep(0.66, 0.92, edge + 0.28 * (n - 0.5));
            if (t <= 0) {
                out.Set(x, y, kClear);
                continue;
            }
            // Crystals: a fine, sharp noise mixing the dark and the light tone.
            const double crystal = Fbm(x / 8.0, y / 8.0, 4, seed + 1);
            const Rgb ice = MixRgb(colour, light, Smoothstep(0.35, 0.75, crystal));
            out.Set(x, y, MixRgb(kClear, ice, t));
        }
    }
    return out;
}

}  // namespace mkdata
