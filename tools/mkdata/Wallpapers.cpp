#include "Wallpapers.h"

#include <algorithm>
#include <cmath>

#include "Procedural.h"

namespace mkdata {

namespace {

// Every pixel of the picture through one function of its position (u, v) in
// [0, 1] x [0, 1] at the pixel's centre, plus its pixel coordinates.
// Mean height of a ridge layer of the dusk landscape, far layers first.
double RidgeBase(int layer) { return 0.615 + 0.07 * layer; }

template <typename F>
Raster PaintEach(int width, int height, F colourAt) {
    Raster out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / width;
            const double v = (y + 0.5) / height;
            out.Set(x, y, colourAt(x, y, u, v));
        }
    }
    return out;
}

}  // namespace

Raster PaintDuskHills(int width, int height) {
    const std::vector<Stop> sky = {{0.00, FromHex(0x15183F)}, {0.22, FromHex(0x3B2C68)},
                                   {0.42, FromHex(0x8C4A7E)}, {0.56, FromHex(0xE58660)},
                                   {0.66, FromHex(0xFFCF8E)}};
    const Rgb sun = FromHex(0xFFF4D2);
    const Rgb glow = FromHex(0xFFC27A);
    const Rgb cloudDark = FromHex(0x6E3C6E);
    const Rgb cloudLit = FromHex(0xFFA177);
    const Rgb haze = FromHex(0xD88A86);
    const Rgb near = FromHex(0x1A1030);
    const double aspect = static_cast<double>(width) / height;
    const double sunU = 0.70, sunV = 0.60, sunR = 0.055;

    // Ridge lines per layer and column, far layers first.
    const int layers = 5;
    std::vector<std::vector<double>> ridge(layers, std::vector<double>(width));
    for (int i = 0; i < layers; ++i) {
        const double base = RidgeBase(i);
        const double amp = 0.045 + 0.03 * i;
        for (int x = 0; x < width; ++x) {
            const double u = (x + 0.5) / width;
            const double n = Fbm(u * (2.2 + 1.4 * i) * aspect + 17.3 * i, 3.7 * i, 3 + i, 100 + i);
            ridge[i][x] = base - amp * (n - 0.35) * 2.0;
        }
    }

    return PaintEach(width, height, [&](int x, int, double u, double v) {
        Rgb c = Ramp(sky, v);
        // Sun disk with a soft edge and a wide glow.
        const double du = (u - sunU) * aspect, dv = v - sunV;
        const double d = std::sqrt(du * du + dv * dv);
        c = Add(c, Scale(glow, 0.40 * Exp(-d / 0.07) + 0.22 * Exp(-d / 0.28)));
        c = MixRgb(c, sun, Smoothstep(sunR + 1.5 / height, sunR - 1.5 / height, d));
        // Long thin clouds in the upper sky, lit from below near the horizon.
        const double n = Fbm(u * 3.0 * aspect, v * 16.0, 5, 7);
        const double band = Smoothstep(0.10, 0.25, v) * Smoothstep(0.58, 0.40, v);
        const double density = Smoothstep(0.52, 0.72, n) * band;
        c = MixRgb(c, MixRgb(cloudDark, cloudLit, Smoothstep(0.2, 0.55, v)), 0.75 * density);
        // Ridges, far to near; valleys filled with haze below each ridge line.
        for (int i = 0; i < layers; ++i) {
            const double below = (v - ridge[i][x]) * height;  // pixels below the line
            if (below < -1) continue;
            const double t = (i + 1.0) / layers;
            Rgb layer = MixRgb(haze, near, 0.25 + 0.75 * t);
            // Haze settles in the valleys: it rises with depth below the layer's mean height.
            const double base = RidgeBase(i);
            layer = MixRgb(layer, haze, (0.55 - 0.45 * t) * Smoothstep(base - 0.03, base + 0.10, v));
            c = MixRgb(c, layer, Clamp01(below + 0.5));
        }
        return c;
    });
}

Raster PaintTidalPlasma(int width, int height) {
    const double aspect = static_cast<double>(width) / height;
    const Rgb deep = FromHex(0x061633);
    const Rgb sea = FromHex(0x0E5470);
    const Rgb teal = FromHex(0x23A2A0);
    const Rgb foam = FromHex(0xE6F4EA);
    const Rgb sand = FromHex(0xE2C386);
    return PaintEach(width, height, [&](int, int, double u, double v) {
        const double px = u * 3.0 * aspect, py = v * 3.0;
        const double qx = Fbm(px, py, 5, 11), qy = Fbm(px + 5.2, py + 1.3, 5, 12);
        const double rx = Fbm(px + 4 * qx + 1.7, py + 4 * qy + 9.2, 5, 13);
        const double ry = Fbm(px + 4 * qx + 8.3, py + 4 * qy + 2.8, 5, 14);
        const double f = Fbm(px + 4 * rx, py + 4 * ry, 5, 15);
        Rgb c = MixRgb(deep, sea, Smoothstep(0.25, 0.55, f));
        c = MixRgb(c, teal, Smoothstep(0.45, 0.75, rx) * 0.85);
        c = MixRgb(c, sand, Smoothstep(0.55, 0.80, qy) * 0.55);
        c = MixRgb(c, foam, Smoothstep(0.62, 0.78, f) * 0.8);
        return Scale(c, 0.75 + 0.45 * Smoothstep(0.2, 0.7, f));
    });
}

namespace {

// The night sky with its aurora and the mountains, without the lake.
Rgb AuroraScene(double u, double v, int x, int y, double aspect, double lakeV, double pixel, bool stars) {
    static const std::vector<Stop> sky = {{0.00, FromHex(0x02040E)}, {0.55, FromHex(0x0A1A30)},
                                          {0.86, FromHex(0x163A52)}};
    const Rgb green = FromHex(0x38F59A);
    const Rgb violet = FromHex(0x9050FF);
    Rgb c = Ramp(sky, v);
    if (stars) {
        const double h = Hash01(x, y, 31);
        if (h > 0.9985) c = Add(c, Scale(FromHex(0xDDE6FF), (h - 0.9985) / 0.0015 * Smoothstep(0.75, 0.2, v)));
    }
    // Two folded curtains: a soft lower edge, rays, and a fade upwards from green to violet.
    for (int k = 0; k < 2; ++k) {
        const double line = 0.30 + 0.12 * k + 0.30 * (Fbm(u * 2.4 * aspect + 10.0 * k, 0.5, 4, 40 + k) - 0.5);
        const double ray = Fbm(u * 70.0 + 3.0 * k, v * 2.0, 3, 50 + k);
        const double above = line - v;
        double glow = Smoothstep(-0.05, 0.01, above) * Exp(-(above > 0 ? above : 0) / (0.16 - 0.05 * k));
        glow *= 0.30 + 0.70 * Smoothstep(0.30, 0.75, ray);
        glow *= (k == 0 ? 0.85 : 0.55) * Smoothstep(0.05, 0.35, Fbm(u * 2.5 * aspect, 1.5 + k, 3, 60 + k) + 0.1);
        c = Add(c, Scale(MixRgb(green, violet, Smoothstep(0.0, 0.22, above)), glow));
    }
    // Mountains that reach down to the shore.
    const double mass = Clamp01((Fbm(u * 1.6 * aspect, 7.7, 6, 70) - 0.3) / 0.4);
    const double crest = 1 - std::fabs(2 * Fbm(u * 5.0 * aspect, 2.2, 5, 71) - 1);
    const double peak = 0.83 - 0.20 * mass - 0.05 * crest;
    if (v > peak - pixel) {
        const Rgb rock = MixRgb(FromHex(0x0E1A28), FromHex(0x04070D), Smoothstep(peak, lakeV, v));
        c = MixRgb(c, rock, Clamp01((v - peak) / pixel + 0.5));
    }
    return c;
}

}  // namespace

Raster PaintAurora(int width, int height) {
    const double aspect = static_cast<double>(width) / height;
    const double lakeV = 0.86;
    return PaintEach(width, height, [&](int x, int y, double u, double v) {
        if (v < lakeV) return AuroraScene(u, v, x, y, aspect, lakeV, 1.0 / height, true);
        // The lake mirrors the scene, darker, broken by small ripples.
        const double depth = v - lakeV;
        const double ripple = (Fbm(u * 40.0, depth * 300.0, 3, 80) - 0.5) * 0.012 * (0.3 + depth * 8);
        Rgb c = AuroraScene(u + ripple, lakeV - depth * 3.5, x, y, aspect, lakeV, 1.0 / height, false);
        return MixRgb(Scale(c, 0.75), FromHex(0x03101A), Smoothstep(0.0, 0.14, depth) * 0.4);
    });
}

Raster PaintRoseWindow(int width, int height) {
    const Rgb background = FromHex(0x1A0B24);
    const Rgb lead = FromHex(0x120818);
    const Rgb gold = FromHex(0xE6B551);
    const Rgb amber = FromHex(0xF5D27A);
    const Rgb crimson = FromHex(0xA3223C);
    const Rgb rose = FromHex(0xEE6F84);
    const Rgb teal = FromHex(0x1F7C8C);
    const Rgb aqua = FromHex(0x86D6CB);
    const Rgb sapphire = FromHex(0x23307A);
    const Rgb azure = FromHex(0x5C7FE0);
    const double cx = width / 2.0, cy = height / 2.0;
    const double R = 0.46 * height;
    return PaintEach(width, height, [&](int x, int y, double, double) {
        const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        const double r = std::sqrt(dx * dx + dy * dy);
        // Radial glow of the wall behind.
        Rgb c = MixRgb(FromHex(0x3A1A45), background, Smoothstep(0.3 * R, 1.35 * R, r));
        if (r > R + 2) return c;
        // Angles as complex powers, no arc tangent needed: cos and sin of n·angle.
        const double ca = r > 0 ? dx / r : 1, sa = r > 0 ? dy / r : 0;
        double re = 1, im = 0, c6 = 0, s6 = 0, c24 = 0;
        for (int n = 1; n <= 24; ++n) {
            const double nr = re * ca - im * sa;
            im = re * sa + im * ca;
            re = nr;
            if (n == 6) c6 = re, s6 = im;
            if (n == 24) c24 = re;
        }
        // Each region painted over the ones outside it; lead lines at the borders.
        auto region = [&](double boundary, const Rgb& inner, const Rgb& outer, double from) {
            const double inside = Clamp01(boundary - r + 0.5);
            if (inside <= 0) return;
            const Rgb glass = MixRgb(inner, outer, Smoothstep(from, boundary, r));
            c = MixRgb(c, glass, inside);
            c = MixRgb(c, lead, Smoothstep(2.4, 1.0, std::fabs(boundary - r)));
        };
        region(R, sapphire, azure, 0.80 * R);
        // Beads on the outer ring.
        const double ringR = 0.90 * R;
        const double arc = r * std::sqrt(2 * (1 - c24 > 0 ? 1 - c24 : 0)) / 24.0;
        const double bead = std::sqrt(arc * arc + (r - ringR) * (r - ringR));
        const double beadR = 0.055 * R;
        if (bead < beadR + 2) {
            c = MixRgb(c, MixRgb(amber, gold, Smoothstep(0, beadR, bead)), Clamp01(beadR - bead + 0.5));
            c = MixRgb(c, lead, Smoothstep(2.2, 0.9, std::fabs(beadR - bead)));
        }
        region(R * (0.55 + 0.25 * std::fabs(c6)), crimson, rose, 0.25 * R);
        region(R * (0.38 + 0.18 * std::fabs(s6)), teal, aqua, 0.15 * R);
        region(0.17 * R, amber, gold, 0.0);
        // Spokes in the centre.
        if (r < 0.17 * R) c = MixRgb(c, lead, Smoothstep(0.96, 1.0, c24) * Smoothstep(0.03 * R, 0.06 * R, r));
        return c;
    });
}

Raster PaintMarble(int width, int height) {
    // Everything is periodic over the picture, so that tiled copies meet seamlessly.
    const int cell = 160;
    const int px = width / cell, py = height / cell;
    const Rgb cream = FromHex(0xF2EBDF);
    const Rgb shade = FromHex(0xDCCDB8);
    const Rgb cloudy = FromHex(0xA89A8E);
    const Rgb vein = FromHex(0x6F6259);
    const Rgb goldVein = FromHex(0xC29B55);
    return PaintEach(width, height, [&](int x, int y, double u, double v) {
        const double fx = static_cast<double>(x) / cell, fy = static_cast<double>(y) / cell;
        const double turb = Fbm(fx, fy, 5, 90, px, py);
        const double cloud = Fbm(fx * 2, fy * 2, 4, 91, px * 2, py * 2);
        const double s = Sine(2 * kPi * (u + v) + 9.0 * turb);
        const double s2 = Sine(2 * kPi * (2 * u - v) + 11.0 * Fbm(fx, fy, 4, 92, px, py));
        // Broad clouded bands with a sharp dark core, and a thin golden crossing vein.
        Rgb c = MixRgb(cream, shade, Smoothstep(0.35, 0.80, cloud));
        c = MixRgb(c, cloudy, 0.45 * (1 - Smoothstep(0.0, 0.55, std::fabs(s))) * cloud);
        c = MixRgb(c, vein, 0.70 * (1 - Smoothstep(0.0, 0.07, std::fabs(s))));
        c = MixRgb(c, goldVein, 0.50 * (1 - Smoothstep(0.0, 0.035, std::fabs(s2))));
        return c;
    });
}

IndexedImage PaintTumblingBlocks(int width, int height) {
    // Palette: 0 the outline, then 85 hues of three shades each (top, left, right).
    const int hues = 85;
    const std::vector<Stop> ramp = {{0.00, FromHex(0x2B7A8C)}, {0.30, FromHex(0x3F57A8)},
                                    {0.55, FromHex(0x7C4A9E)}, {0.78, FromHex(0xC9577A)},
                                    {1.00, FromHex(0xE89A5A)}};
    IndexedImage out;
    out.width = width;
    out.height = height;
    out.palette.push_back(FromHex(0x1C1A2B));
    for (int h = 0; h < hues; ++h) {
        const Rgb base = Ramp(ramp, h / (hues - 1.0));
        out.palette.push_back(MixRgb(base, FromHex(0xFFFFFF), 0.30));
        out.palette.push_back(Scale(base, 0.85));
        out.palette.push_back(Scale(base, 0.55));
    }
    out.indices.resize(static_cast<size_t>(width) * height);

    const double s = 34.0;  // cube edge in pixels
    const double root3 = std::sqrt(3.0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const double fx = x + 0.5, fy = y + 0.5;
            // The pointy-top hexagon holding the pixel, by cube-coordinate rounding.
            const double q = (root3 / 3 * fx - fy / 3) / s;
            const double r = (2.0 / 3 * fy) / s;
            const double cq = q, cr = r, cs = -q - r;
            double rq = std::floor(cq + 0.5), rr = std::floor(cr + 0.5), rs = std::floor(cs + 0.5);
            const double dq = std::fabs(rq - cq), dr = std::fabs(rr - cr), ds = std::fabs(rs - cs);
            if (dq > dr && dq > ds) rq = -rr - rs;
            else if (dr > ds) rr = -rq - rs;
            const double hx = s * root3 * (rq + rr / 2), hy = s * 1.5 * rr;
            const double px = fx - hx, py = hy - fy;  // y upwards
            // Faces: top towards 90 degrees, right towards -30, left towards 210.
            const double top = py, right = px * root3 / 2 - py / 2, left = -px * root3 / 2 - py / 2;
            int face = top >= right && top >= left ? 0 : (right >= left ? 2 : 1);
            // Outlines: near a face border inside the hexagon, or near its rim.
            const double a = std::max(top, std::max(right, left));
            const double b = top + right + left - a - std::min(top, std::min(right, left));
            const double rim = std::max(std::fabs(px) * 2 / root3, std::fabs(px) / root3 + std::fabs(py));
            const bool outline = a - b < 1.3 || rim > s - 0.9;
            // Colour by position along the diagonal, with a little jitter per cube.
            const double along = (hx / width * 0.6 + hy / height * 0.4);
            const double jitter = (Hash01(static_cast<int64_t>(rq), static_cast<int64_t>(rr), 120) - 0.5) * 0.12;
            int hue = static_cast<int>(std::floor(Clamp01(along + jitter) * (hues - 1) + 0.5));
            out.indices[static_cast<size_t>(y) * width + x] =
                static_cast<uint8_t>(outline ? 0 : 1 + hue * 3 + face);
        }
    }
    return out;
}

}  // namespace mkdata
