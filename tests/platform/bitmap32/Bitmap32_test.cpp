// TBitmap32: sizes, clipped and stretched drawing in both modes, drawing a bitmap
// onto itself, text through the coverage mask, copies to and from TBitmap and the
// BMP file written from it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Bitmap32.h"
#include "BmpCodec.h"
#include "Exceptions.h"
#include "Graphics.h"
#include "ScratchDir.h"

using namespace bitmap32;
using classlib::Rect;

namespace {

// Pixel (x, y) of a numbered picture: every pixel its own opaque colour.
TColor32 Numbered(int x, int y) { return Color32(x * 10, y * 10, 100); }

TBitmap32 MakeNumbered(int w, int h) {
    TBitmap32 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, Numbered(x, y));
    return b;
}

int Channel(TColor32 c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

}  // namespace

TEST(Bitmap32, SetSizeKeepsPixelsOnlyAtTheSameSize) {
    TBitmap32 b = MakeNumbered(3, 2);
    b.SetSize(3, 2);
    EXPECT_EQ(Numbered(2, 1), b.Pixel(2, 1));
    b.SetSize(4, 2);
    EXPECT_EQ(0u, b.Pixel(2, 1));
    EXPECT_EQ(0u, b.Pixel(9, 9));  // outside

    struct Size { int w, h; };
    for (Size s : {Size{-1, 10}, Size{10, -3}, Size{66000, 1}, Size{30000, 30000}}) {
        SCOPED_TRACE(s.w);
        EXPECT_THROW(b.SetSize(s.w, s.h), classlib::EInvalidGraphicOperation);
        EXPECT_EQ(4, b.Width());
    }
    for (int a : {-5, 0, 128, 255, 300}) {
        b.SetMasterAlpha(a);
        EXPECT_EQ(a < 0 ? 0 : a > 255 ? 255 : a, b.MasterAlpha());
    }
}

TEST(Bitmap32, OpaqueDrawIsClippedAtEveryEdge) {
    const TBitmap32 source = MakeNumbered(4, 3);
    struct Case { int x, y; };
    for (Case c : {Case{0, 0}, Case{-2, -1}, Case{3, 2}, Case{-3, 4}, Case{-10, 0}, Case{5, 5}}) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        TBitmap32 target(5, 4);
        target.Clear(clBlack32);
        target.Draw(c.x, c.y, source);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 5; ++x) {
                const int sx = x - c.x, sy = y - c.y;
                const bool inside = sx >= 0 && sy >= 0 && sx < 4 && sy < 3;
                EXPECT_EQ(inside ? Numbered(sx, sy) : clBlack32, target.Pixel(x, y)) << x << "," << y;
            }
    }
    // A source rectangle partly outside the source is cut, the destination moved with it.
    TBitmap32 target(5, 4);
    target.Clear(clBlack32);
    target.Draw(1, 1, Rect(-1, -1, 2, 2), source);
    EXPECT_EQ(clBlack32, target.Pixel(1, 1));
    EXPECT_EQ(Numbered(0, 0), target.Pixel(2, 2));
    EXPECT_EQ(Numbered(1, 1), target.Pixel(3, 3));
}

TEST(Bitmap32, DrawingABitmapOntoItself) {
    TBitmap32 b = MakeNumbered(5, 4);
    b.Draw(1, 1, b);  // overlapping: reads the picture as it was
    EXPECT_EQ(Numbered(0, 0), b.Pixel(1, 1));
    EXPECT_EQ(Numbered(3, 2), b.Pixel(4, 3));
    EXPECT_EQ(Numbered(4, 0), b.Pixel(4, 0));  // outside the drawn part

    TBitmap32 c = MakeNumbered(4, 4);
    c.Draw(Rect(0, 0, 4, 4), Rect(0, 0, 2, 2), c);  // stretched from its own corner
    EXPECT_EQ(Numbered(0, 0), c.Pixel(1, 1));
    EXPECT_EQ(Numbered(1, 1), c.Pixel(3, 3));

    TBitmap32 d = MakeNumbered(3, 3);
    d.SetDrawMode(dmBlend);
    d.SetMasterAlpha(100);
    d.Draw(0, 0, d);  // in place: blending a picture with itself keeps it
    EXPECT_EQ(Numbered(2, 1), d.Pixel(2, 1));
}

TEST(Bitmap32, StretchFilters) {
    TBitmap32 source(2, 1);
    source.SetPixel(0, 0, Color32(0, 0, 0));
    source.SetPixel(1, 0, Color32(200, 100, 40));

    TBitmap32 nearest(4, 1);
    nearest.Draw(Rect(0, 0, 4, 1), source.BoundsRect(), source);
    EXPECT_EQ(source.Pixel(0, 0), nearest.Pixel(1, 0));
    EXPECT_EQ(source.Pixel(1, 0), nearest.Pixel(2, 0));

    source.SetStretchFilter(sfLinear);
    TBitmap32 linear(8, 1);
    linear.Draw(Rect(0, 0, 8, 1), source.BoundsRect(), source);
    EXPECT_EQ(source.Pixel(0, 0), linear.Pixel(0, 0));  // edges hold the end pixels
    EXPECT_EQ(source.Pixel(1, 0), linear.Pixel(7, 0));
    for (int x = 1; x < 8; ++x) EXPECT_GE(Channel(linear.Pixel(x, 0), 16), Channel(linear.Pixel(x - 1, 0), 16));
    const int mid = Channel(linear.Pixel(3, 0), 16) + Channel(linear.Pixel(4, 0), 16);
    EXPECT_NEAR(200, mid, 4);  // the two middle pixels straddle the mean
    EXPECT_EQ(255, AlphaComponent(linear.Pixel(4, 0)));

    // Equal sizes copy pixel for pixel whatever the filter.
    const TBitmap32 numbered = [] { TBitmap32 b = MakeNumbered(6, 5); b.SetStretchFilter(sfLinear); return b; }();
    TBitmap32 same(6, 5);
    same.Draw(same.BoundsRect(), numbered.BoundsRect(), numbered);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) EXPECT_EQ(Numbered(x, y), same.Pixel(x, y));
}

TEST(Bitmap32, BlendModeUsesPixelAlphaTimesMasterAlpha) {
    struct Case { int pixelAlpha, master, expectRed; };
    for (Case c : {Case{255, 255, 200}, Case{255, 0, 0}, Case{0, 255, 0}, Case{255, 128, 100}, Case{128, 128, 50}}) {
        SCOPED_TRACE(testing::Message() << c.pixelAlpha << "/" << c.master);
        TBitmap32 overlay(1, 1);
        overlay.SetPixel(0, 0, Color32(200, 0, 0, c.pixelAlpha));
        overlay.SetDrawMode(dmBlend);
        overlay.SetMasterAlpha(c.master);
        TBitmap32 base(1, 1);
        base.Clear(Color32(0, 0, 0));
        base.Draw(0, 0, overlay);
        EXPECT_NEAR(c.expectRed, RedComponent(base.Pixel(0, 0)), 1);
        EXPECT_EQ(255, AlphaComponent(base.Pixel(0, 0)));
    }
    // Opaque mode copies the pixel, alpha included.
    TBitmap32 overlay(1, 1);
    overlay.SetPixel(0, 0, Color32(1, 2, 3, 40));
    TBitmap32 base(1, 1);
    base.Draw(0, 0, overlay);
    EXPECT_EQ(Color32(1, 2, 3, 40), base.Pixel(0, 0));
}

TEST(Bitmap32, TextGoesThroughTheCoverageMask) {
    for (int level : {0, 2}) {
        SCOPED_TRACE(level);
        TBitmap32 b(240, 80);
        const TColor32 background = Color32(250, 250, 250);
        b.Clear(background);
        b.Font.Name = "Arial";
        b.Font.Size = 16;
        const std::string text = "Wg proverb";
        const SIZE extent = b.TextExtent(text);
        ASSERT_GT(extent.cx, 30);
        const int x = -5, y = 20;  // starts left of the bitmap
        b.RenderText(x, y, text, level, Color32(20, 40, 200));
        int changed = 0, darkest = 255;
        for (int py = 0; py < b.Height(); ++py)
            for (int px = 0; px < b.Width(); ++px) {
                const TColor32 p = b.Pixel(px, py);
                EXPECT_EQ(255, AlphaComponent(p));
                if (p == background) continue;
                ++changed;
                darkest = std::min(darkest, RedComponent(p));
                EXPECT_GE(px, 0);
                EXPECT_LT(px, x + extent.cx + 1);
                EXPECT_GE(py, y);
                EXPECT_LT(py, y + extent.cy);
                if (level == 0) {
                    EXPECT_EQ(Color32(20, 40, 200), p);  // no grey edges
                }
            }
        EXPECT_GT(changed, 50);
        EXPECT_LE(darkest, 30);  // full coverage somewhere: the text colour itself
    }
    // Text entirely outside the bitmap draws nothing and allocates nothing large.
    TBitmap32 small(10, 10);
    small.Clear(clWhite32);
    small.Font.Size = 400;
    small.RenderText(5000, 5000, "far away", 2, clBlack32);
    EXPECT_EQ(clWhite32, small.Pixel(5, 5));
}

TEST(Bitmap32, CopiesToAndFromClassLibraryBitmaps) {
    classlib::TBitmap gdi(3, 2, classlib::pf32bit);
    gdi.Canvas().Brush.Color = classlib::clRed;
    gdi.Canvas().FillRect(Rect(0, 0, 3, 2));  // GDI leaves alpha 0 in 32-bit DIBs
    TBitmap32 b;
    b.Assign(gdi);
    ASSERT_EQ(3, b.Width());
    EXPECT_EQ(Color32(255, 0, 0), b.Pixel(2, 1));  // alpha 255

    classlib::TBitmap eight(2, 2, classlib::pf24bit);
    eight.Canvas().SetPixel(1, 1, classlib::clBlue);
    eight.SetPixelFormat(classlib::pf8bit);
    b.Assign(eight);
    EXPECT_EQ(Color32(0, 0, 255), b.Pixel(1, 1));

    TBitmap32 numbered = MakeNumbered(4, 3);
    classlib::TBitmap back;
    numbered.AssignTo(back);
    EXPECT_EQ(classlib::pf32bit, back.PixelFormat());
    EXPECT_EQ(4, back.Width());
    EXPECT_EQ(Numbered(3, 2), back.Pixel32(3, 2));

    EXPECT_EQ(static_cast<classlib::TColor>(0x0000FF), WinColor(Color32(classlib::clRed)));
    EXPECT_EQ(Color32(0, 0, 255), Color32(classlib::clBlue));
}

namespace {

// Pixels of any colour and alpha, the same for the same seed.
TBitmap32 MakeRandom(int w, int h, unsigned seed, bool opaque) {
    TBitmap32 b(w, h);
    for (int i = 0; i < w * h; ++i) {
        seed = seed * 1103515245u + 12345u;
        b.Bits()[i] = opaque ? (seed | 0xFF000000u) : seed;
    }
    return b;
}

}  // namespace

TEST(Bitmap32, BlendedStretchesRowByRowAsWhole) {
    // Each source row is resampled once and kept while destination rows need it:
    // the picture must be what drawing each destination row, or pixel, alone gives.
    const struct { int sw, sh, dw, dh; TStretchFilter filter; } cases[] = {
        {7, 3, 61, 40, sfLinear},   // every source row taken by many destination rows
        {40, 31, 13, 9, sfLinear},  // rows passed over
        {40, 31, 13, 9, sfNearest},
        {12, 9, 12, 9, sfNearest},  // pixel to pixel: translucent and opaque rows
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sw << "x" << c.sh << " to " << c.dw << "x" << c.dh);
        TBitmap32 overlay = MakeRandom(c.sw, c.sh, 7, false);
        for (int x = 0; x < c.sw; ++x) overlay.SetPixel(x, 2, overlay.Pixel(x, 2) | 0xFF000000u);
        overlay.SetDrawMode(dmBlend);
        overlay.SetStretchFilter(c.filter);
        overlay.SetMasterAlpha(180);
        const TBitmap32 base = MakeRandom(c.dw, c.dh, 99, true);
        TBitmap32 whole;
        whole.Assign(base);
        whole.Draw(Rect(0, 0, c.dw, c.dh), overlay.BoundsRect(), overlay);
        for (int y = 0; y < c.dh; ++y) {
            TBitmap32 row(c.dw, 1);
            std::memcpy(row.Bits(), base.ScanLine(y), c.dw * sizeof(TColor32));
            row.Draw(Rect(0, -y, c.dw, c.dh - y), overlay.BoundsRect(), overlay);
            for (int x = 0; x < c.dw; ++x) ASSERT_EQ(row.Pixel(x, 0), whole.Pixel(x, y)) << x << "," << y;
        }
        // Pixel by pixel too: rows are blended several pixels at a time, a lone pixel alone.
        for (int y = 0; y < c.dh; ++y)
            for (int x = 0; x < c.dw; ++x) {
                TBitmap32 pixel(1, 1);
                pixel.SetPixel(0, 0, base.Pixel(x, y));
                pixel.Draw(Rect(-x, -y, c.dw - x, c.dh - y), overlay.BoundsRect(), overlay);
                ASSERT_EQ(pixel.Pixel(0, 0), whole.Pixel(x, y)) << x << "," << y;
            }
    }
}

TEST(Bitmap32, ConstantAlphaOverARowIsTheMixOfBothChannelByChannel) {
    const TBitmap32 base = MakeRandom(67, 3, 5, false);
    TBitmap32 overlay = MakeRandom(67, 3, 11, true);
    overlay.SetDrawMode(dmBlend);
    for (int a : {0, 1, 128, 180, 254, 255}) {
        SCOPED_TRACE(a);
        overlay.SetMasterAlpha(a);
        TBitmap32 result;
        result.Assign(base);
        result.Draw(0, 0, overlay);
        for (int i = 0; i < 67 * 3; ++i) {
            const TColor32 o = overlay.Bits()[i], b = base.Bits()[i], r = result.Bits()[i];
            for (int shift : {0, 8, 16})
                ASSERT_EQ(Channel(r, shift),
                          std::lround((Channel(o, shift) * a + Channel(b, shift) * (255 - a)) / 255.0)) << i;
            // An opaque overlay composes: its opacity plus what the base's alpha adds.
            ASSERT_EQ(AlphaComponent(r), a + std::lround(AlphaComponent(b) * (255 - a) / 255.0)) << i;
        }
    }
}

TEST(Bitmap32, SavedAsTheBmpFileOfTheClassLibraryBitmap) {
    testsupport::ScratchDir folder;
    // Odd width (padded rows) and more rows than one write takes.
    const TBitmap32 picture = MakeRandom(701, 400, 3, false);
    picture.SaveToBmpFile(folder.File("direct.bmp"));
    classlib::TBitmap copy;
    picture.AssignTo(copy);
    classlib::SaveBmp24(copy, folder.File("copied.bmp"));
    const std::string bytes = folder.Read("direct.bmp");
    EXPECT_EQ(bytes.size(), 54u + 400u * 2104u);
    EXPECT_TRUE(bytes == folder.Read("copied.bmp"));
    classlib::TBitmap loaded;
    loaded.LoadFromFile(folder.File("direct.bmp"));
    for (int y = 0; y < 400; ++y)
        for (int x = 0; x < 701; ++x) ASSERT_EQ(loaded.Pixel32(x, y), picture.Pixel(x, y) | 0xFF000000u) << x << "," << y;
}
