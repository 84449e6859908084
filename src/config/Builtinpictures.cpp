/*
 * Draws every built-in picture in code, one pixel at a time. Paint sizes a 24-bit bitmap, asks a
 * colour function for each pixel and writes it into the scan line. The samples share Landscape, a
 * layered formula of sky, sun, hills and water painted from one of two palettes. The glyphs are
 * small formulas wrapped by Square, which forces the bottom-left pixel to the key colour. Colours
 * are TColor values with red in the low byte, blended with Mix.
 */
#include "Builtinpictures.h"

#include <cmath>
#include <cstdint>
#include <functional>

#include "Graphics.h"
#include "Stagelog.h"

namespace builtinpictures {

namespace {

using classlib::TBitmap;
using classlib::TColor;

// Red is in bits 0-7, green in 8-15 and blue in 16-23: Rgb(255, 0, 0) is 0x0000FF.
constexpr TColor Rgb(int r, int g, int b) { return static_cast<TColor>(r | (g << 8) | (b << 16)); }

// Blends a toward b channel by channel, rounding each one. t is clamped to 0..1, so callers may
// pass raw ratios that run past either end. Example: channels 0 and 200 at t = 0.25 give 50.
TColor Mix(TColor a, TColor b, double t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    auto channel = [&](int shift) {
        const int x = (a >> shift) & 0xFF, y = (b >> shift) & 0xFF;
        return static_cast<int>(std::lround(x + (y - x) * t));
    };
    return Rgb(channel(0), channel(8), channel(16));
}

// Every pixel from a formula, on a fresh 24-bit bitmap.
void Paint(TBitmap& bitmap, int width, int height, const std::function<TColor(int, int)>& color) {
    // The format is set before the size, so each scan line holds 3 bytes per pixel for the writes
    // below.
    bitmap.SetPixelFormat(classlib::pf24bit);
    bitmap.SetSize(width, height);
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<std::uint8_t*>(bitmap.ScanLine(y));
        for (int x = 0; x < width; ++x) {
            const TColor c = color(x, y);
            // A 24-bit scan line stores blue, green, red, while TColor keeps red lowest, so the
            // bytes are written swapped.
            row[3 * x] = static_cast<std::uint8_t>((c >> 16) & 0xFF);
            row[3 * x + 1] = static_cast<std::uint8_t>((c >> 8) & 0xFF);
            row[3 * x + 2] = static_cast<std::uint8_t>(c & 0xFF);
        }
    }
}

struct Palette {
    TColor skyTop, skyLow, sun, farHill, nearHill, water;
};
const Palette kDay{Rgb(70, 130, 210), Rgb(190, 220, 245), Rgb(255, 220, 60), Rgb(60, 120, 110),
                   Rgb(70, 160, 60), Rgb(40, 90, 170)};
const Palette kDusk{Rgb(40, 30, 110), Rgb(250, 150, 90), Rgb(255, 240, 170), Rgb(110, 60, 110),
                    Rgb(50, 70, 60), Rgb(60, 50, 120)};

// Sky, a sun, two ranges of hills and, below waterLine (a share of the height), water.
TColor Landscape(const Palette& p, int x, int y, int w, int h, double waterLine) {
    // u and v are the pixel's place as shares of the width and height. The far ridge waves about
    // 0.52 (from 0.43 to 0.61) and the near one about 0.68. The tests run from the bottom layer
    // up, so water covers the hills and the hills cover sun and sky.
    const double u = static_cast<double>(x) / w, v = static_cast<double>(y) / h;
    const double farLine = 0.52 + 0.06 * std::sin(u * 9.0 + 1.0) + 0.03 * std::sin(u * 23.0);
    const double nearLine = 0.68 + 0.07 * std::sin(u * 5.0 + 2.5);
    // Water ripples in bands, up to a quarter of the way toward the low sky colour. A waterLine of
    // 1 or more leaves no water.
    if (v >= waterLine) return Mix(p.water, p.skyLow, 0.25 * std::fabs(std::sin(v * 60.0)));
    // Darkens downward from the ridge: 0.4 of the height below it reaches the full dark green,
    // where Mix's clamp holds it.
    if (v >= nearLine) return Mix(p.nearHill, Rgb(20, 60, 20), (v - nearLine) * 2.5);
    if (v >= farLine) return Mix(p.farHill, p.nearHill, (v - farLine) * 3.0);
    // dx and dy are in pixels, so the sun is round at any aspect ratio. Its centre is 74 % across
    // and 24 % down, and its radius is 11 % of the height.
    const double dx = (u - 0.74) * w, dy = (v - 0.24) * h, r = 0.11 * h;
    if (dx * dx + dy * dy <= r * r) return p.sun;
    // The sky runs from skyTop at the top to skyLow at the far ridge.
    return Mix(p.skyTop, p.skyLow, v / farLine);
}

void Square(TBitmap& bitmap, int size, const std::function<TColor(int, int)>& color) {
    Paint(bitmap, size, size, [&](int x, int y) {
        // The bottom-left pixel stays the key colour, so that it is left out.
        return x == 0 && y == size - 1 ? kGlyphKeyColor : color(x, y);
    });
}

// Half-open: left and top are inside, right and bottom are outside.
bool In(int x, int y, int left, int top, int right, int bottom) {
    return x >= left && x < right && y >= top && y < bottom;
}
// The one-pixel border of the rectangle.
bool OnFrame(int x, int y, int left, int top, int right, int bottom) {
    return In(x, y, left, top, right, bottom) && !In(x, y, left + 1, top + 1, right - 1, bottom - 1);
}

constexpr TColor kInk = Rgb(0, 0, 90);

TColor ImagesGlyph(int x, int y) {
    if (OnFrame(x, y, 3, 6, 29, 27)) return kInk;
    // A 24 x 19 landscape inside the ink frame; a water line of 2.0 leaves out the water.
    if (In(x, y, 4, 7, 28, 26)) return Landscape(kDay, x - 4, y - 7, 24, 19, 2.0);
    return kGlyphKeyColor;
}

TColor ProverbsGlyph(int x, int y) {
    // An open book: two pages with lines of text.
    const bool page = In(x, y, 3, 8, 15, 26) || In(x, y, 17, 8, 29, 26);
    if (page) {
        if (OnFrame(x, y, 3, 8, 15, 26) || OnFrame(x, y, 17, 8, 29, 26)) return kInk;
        // Text lines fall on every third row from 11 to 23. x % 16 between 5 and 12 picks columns
        // 5..12 on the left page and 21..27 on the right, where column 28 is frame.
        if ((y - 11) % 3 == 0 && y < 24 && (x % 16) > 4 && (x % 16) < 13) return Rgb(90, 90, 90);
        return Rgb(255, 250, 230);
    }
    // The spine fills the two columns between the pages.
    if (x >= 15 && x < 17 && y >= 8 && y < 27) return Rgb(140, 60, 20);
    return kGlyphKeyColor;
}

TColor CalendarGlyph(int x, int y) {
    if (OnFrame(x, y, 4, 5, 28, 28)) return kInk;
    if (In(x, y, 5, 6, 27, 11)) return Rgb(200, 30, 30);
    // Grid lines run every 4 pixels below the red header, and one day cell at 17..19 by 16..18 is
    // marked red.
    if (In(x, y, 5, 11, 27, 27)) {
        if ((x - 5) % 4 == 0 || (y - 11) % 4 == 0) return Rgb(150, 150, 170);
        return x >= 17 && x < 20 && y >= 16 && y < 19 ? Rgb(200, 30, 30) : Rgb(255, 255, 255);
    }
    if ((x == 10 || x == 21) && y >= 3 && y < 8) return Rgb(80, 80, 80);
    return kGlyphKeyColor;
}

TColor MailGlyph(int x, int y) {
    if (!In(x, y, 3, 8, 29, 25)) return kGlyphKeyColor;
    if (OnFrame(x, y, 3, 8, 29, 25)) return kInk;
    // The flap: two lines from the top corners to the middle.
    const int dx = x < 16 ? x - 3 : 28 - x;
    // dx counts from the nearer side. Integer division makes each line drop 8 rows over 13
    // columns, so the two lines meet at y 15 in columns 15 and 16.
    if (y - 8 == dx * 8 / 13) return kInk;
    return Rgb(250, 240, 200);
}

TColor OptionsGlyph(int x, int y) {
    // The centre 15.5 lies between the middle pixels, which keeps the gear symmetric. Eight teeth
    // come from cos(8 angle) > 0.2, where the radius grows from 10 to 13.5. Inside radius 4 is a
    // hole of key colour, and the outer 1.2 pixels are ink.
    const double dx = x - 15.5, dy = y - 15.5, r = std::sqrt(dx * dx + dy * dy);
    const double angle = std::atan2(dy, dx);
    const double outer = 10.0 + (std::cos(angle * 8.0) > 0.2 ? 3.5 : 0.0);
    if (r <= 4.0) return kGlyphKeyColor;
    if (r <= outer) return r > outer - 1.2 ? kInk : Rgb(150, 160, 185);
    return kGlyphKeyColor;
}

TColor AboutGlyph(int x, int y) {
    const double dx = x - 15.5, dy = y - 15.5, r2 = dx * dx + dy * dy;
    // A disc of radius 13.5 with an ink ring from 12.5 outward, and a white i made of a dot, a
    // stem and serifs.
    if (r2 > 13.5 * 13.5) return kGlyphKeyColor;
    const bool dot = In(x, y, 14, 7, 18, 11), stem = In(x, y, 14, 13, 18, 25) || In(x, y, 12, 13, 14, 15) ||
                                                    In(x, y, 12, 23, 20, 25);
    if (dot || stem) return Rgb(255, 255, 255);
    return r2 > 12.5 * 12.5 ? kInk : Rgb(40, 90, 200);
}

}  // namespace

void DrawEffectSample(TBitmap& bitmap) {
    const classlib::TStage stage("DrawEffectSample");
    Paint(bitmap, kEffectSampleWidth, kEffectSampleHeight, [](int x, int y) {
        return Landscape(kDay, x, y, kEffectSampleWidth, kEffectSampleHeight, 0.86);
    });
    // Painted at 24 bits and only then changed to 8 bits, the palette form the header gives.
    bitmap.SetPixelFormat(classlib::pf8bit);
}

void DrawGlassPaneSample(TBitmap& bitmap) {
    const classlib::TStage stage("DrawGlassPaneSample");
    Paint(bitmap, kGlassPaneSampleWidth, kGlassPaneSampleHeight, [](int x, int y) {
        return Landscape(kDusk, x, y, kGlassPaneSampleWidth, kGlassPaneSampleHeight, 0.84);
    });
}

void DrawProverbSample(TBitmap& bitmap) {
    const classlib::TStage stage("DrawProverbSample");
    Paint(bitmap, kProverbSampleWidth, kProverbSampleHeight, [](int x, int y) {
        return Landscape(kDay, x, y, kProverbSampleWidth, kProverbSampleHeight, 0.8);
    });
}

void DrawCalendarSample(TBitmap& bitmap) {
    const classlib::TStage stage("DrawCalendarSample");
    Paint(bitmap, kCalendarSampleWidth, kCalendarSampleHeight, [](int x, int y) {
        return Landscape(kDusk, x, y, kCalendarSampleWidth, kCalendarSampleHeight, 0.9);
    });
}

void DrawPageGlyph(TBitmap& bitmap, int page) {
    static const std::function<TColor(int, int)> kGlyphs[] = {ImagesGlyph, ProverbsGlyph, CalendarGlyph,
                                                              MailGlyph,   OptionsGlyph,  AboutGlyph};
    Square(bitmap, kPageGlyphSize, [page](int x, int y) {
        // A page outside 0..5 gives a square of key colour only, which transparent drawing shows
        // as nothing.
        return page >= 0 && page < 6 ? kGlyphs[page](x, y) : kGlyphKeyColor;
    });
}

void DrawArrowGlyph(TBitmap& bitmap, bool up) {
    Square(bitmap, kArrowGlyphSize, [up](int x, int y) {
        // Row r is r pixels from the tip, for rows 0..7. A pixel is inked when |2x - 15| <= 2r +
        // 1, centred on 7.5: row 0 gives x 7..8, and row 7 the full 16 pixels.
        const int row = up ? y - 4 : 11 - y;  // 0 at the tip
        return row >= 0 && row < 8 && std::abs(2 * x - 15) <= 2 * row + 1 ? kInk : kGlyphKeyColor;
    });
}

void DrawSideArrowGlyph(TBitmap& bitmap, bool left) {
    Square(bitmap, kArrowGlyphSize, [left](int x, int y) {
        // The same triangle turned on its side: column plays the part of row and y the part of x,
        // with the tip at x 4 or x 11.
        const int column = left ? x - 4 : 11 - x;  // 0 at the tip
        return column >= 0 && column < 8 && std::abs(2 * y - 15) <= 2 * column + 1 ? kInk : kGlyphKeyColor;
    });
}

void DrawPositionGlyph(TBitmap& bitmap, int position) {
    const bool placed = position >= 0 && position <= 8;
    // Position 4 gives left and top 7, a 3 x 3 block at 7..9. For a position out of range these
    // values are not used.
    const int left = 3 + (position % 3) * 4, top = 3 + (position / 3) * 4;
    Square(bitmap, kArrowGlyphSize, [=](int x, int y) {
        if (OnFrame(x, y, 1, 1, 15, 15)) return kInk;
        return placed && In(x, y, left, top, left + 3, top + 3) ? kInk : kGlyphKeyColor;
    });
}

void DrawAlignGlyph(TBitmap& bitmap, int alignment) {
    Square(bitmap, kArrowGlyphSize, [alignment](int x, int y) {
        if (y < 3 || y > 12 || y % 3 != 0) return kGlyphKeyColor;
        // Rows 3, 6, 9 and 12 hold the lines, and the even rows are short. Right alignment ends
        // every line at 14, and any alignment other than 0 or 1 is drawn flush right.
        const int length = y % 2 == 0 ? 8 : 12;  // rows 3 and 9 long, 6 and 12 short
        const int left = alignment == 0 ? 2 : alignment == 1 ? 8 - length / 2 : 14 - length;
        return x >= left && x < left + length ? kInk : kGlyphKeyColor;
    });
}

void DrawFontGlyph(TBitmap& bitmap) {
    Square(bitmap, kArrowGlyphSize, [](int x, int y) {
        if (y < 2 || y > 13) return kGlyphKeyColor;
        // Two strokes from the apex at (7.5, 2) to the feet, and the bar at row 9.
        const double half = (y - 2) * 5.5 / 11.0;
        const bool stroke = std::abs(std::abs(x - 7.5) - half) < 1.0;
        const bool bar = y == 9 && std::abs(x - 7.5) < half;
        return stroke || bar ? kInk : kGlyphKeyColor;
    });
}

void DrawMonitor(TBitmap& bitmap) {
    // With the header's sizes the screen spans 9..162 by 9..122. The bezel box takes the whole
    // width and rows 0..131.
    constexpr int kBezel = 9, screenRight = kMonitorScreenLeft + kMonitorScreenWidth,
                  screenBottom = kMonitorScreenTop + kMonitorScreenHeight;
    Paint(bitmap, kMonitorWidth, kMonitorHeight, [](int x, int y) {
        if (In(x, y, kMonitorScreenLeft, kMonitorScreenTop, screenRight, screenBottom)) return Rgb(20, 24, 30);
        if (In(x, y, kMonitorScreenLeft - kBezel, kMonitorScreenTop - kBezel, screenRight + kBezel,
               screenBottom + kBezel)) {
            if (OnFrame(x, y, 0, 0, kMonitorWidth, screenBottom + kBezel)) return Rgb(90, 90, 95);
            if (OnFrame(x, y, kMonitorScreenLeft - 1, kMonitorScreenTop - 1, screenRight + 1, screenBottom + 1))
                return Rgb(120, 120, 125);
            // A power light in the lower bezel.
            if (In(x, y, screenRight - 8, screenBottom + 3, screenRight - 4, screenBottom + 6)) return Rgb(60, 200, 80);
            // The bezel is shaded over the whole picture height, not just the bezel's own height.
            return Mix(Rgb(225, 225, 220), Rgb(185, 185, 180), static_cast<double>(y) / kMonitorHeight);
        }
        // The neck is 28 wide on rows 132..141 and the foot is 88 wide on rows 142..148; row 149
        // stays key colour.
        const int neckTop = screenBottom + kBezel, footTop = kMonitorHeight - 8;
        if (In(x, y, kMonitorWidth / 2 - 14, neckTop, kMonitorWidth / 2 + 14, footTop)) return Rgb(170, 170, 165);
        if (In(x, y, kMonitorWidth / 2 - 44, footTop, kMonitorWidth / 2 + 44, kMonitorHeight - 1))
            return Rgb(150, 150, 145);
        return kGlyphKeyColor;
    });
}

void DrawDesktopBackground(TBitmap& bitmap) {
    Paint(bitmap, kDesktopWidth, kDesktopHeight, [](int x, int y) {
        // A diagonal gradient: t is 0 at the top-left and just under 1 at the bottom-right.
        const double t = static_cast<double>(x + y) / (kDesktopWidth + kDesktopHeight);
        return Mix(Rgb(0, 110, 120), Rgb(40, 160, 170), t);
    });
}

void DrawDesktopIcons(TBitmap& bitmap) {
    Paint(bitmap, kDesktopIconsWidth, kDesktopIconsHeight, [](int x, int y) {
        // Each icon takes 32 rows from its top in the header: the folder from 0, the computer from
        // 52.
        const int folderTop = kDesktopIconTops[0], pcTop = kDesktopIconTops[1];
        if (In(x, y, 2, folderTop + 6, 30, folderTop + 28)) {  // a folder with a tab
            if (OnFrame(x, y, 2, folderTop + 6, 30, folderTop + 28)) return Rgb(120, 90, 0);
            return Rgb(250, 210, 80);
        }
        if (In(x, y, 2, folderTop + 3, 13, folderTop + 6)) return Rgb(230, 180, 50);
        if (In(x, y, 3, pcTop + 2, 29, pcTop + 22)) {  // a monitor on a stand
            if (In(x, y, 6, pcTop + 5, 26, pcTop + 19)) return Rgb(40, 90, 200);
            return Rgb(200, 200, 200);
        }
        if (In(x, y, 12, pcTop + 22, 20, pcTop + 25) || In(x, y, 7, pcTop + 25, 25, pcTop + 28))
            return Rgb(150, 150, 150);
        return kGlyphKeyColor;
    });
}

}  // namespace builtinpictures
