// TBitmap and TCanvas on real DIB sections under GDI: sizes, pixel formats,
// transparency by the bottom-left pixel, canvas drawing and text.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "Exceptions.h"
#include "FontHandle.h"
#include "Graphics.h"
#include "ImageFixtures.h"
#include "ScratchDir.h"

using namespace classlib;

namespace {

// Swaps the red and blue bytes: Pixel32 reads 0xRRGGBB, but TColor holds 0xBBGGRR. For example,
// 0x00000F (blue 15) becomes TColor 0x0F0000, the value the transparency test expects back.
void Fill(TBitmap& b, std::uint32_t rgb) {
    b.Canvas().Brush.Color = static_cast<TColor>(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16));
    b.Canvas().FillRect(Bounds(0, 0, b.Width(), b.Height()));
}

// Masks off the top byte so that 32-bit pixels compare equal to 24-bit and 8-bit ones.
std::uint32_t Rgb(const TBitmap& b, int x, int y) { return b.Pixel32(x, y) & 0xFFFFFF; }

// The smallest rectangle holding every pixel that differs from rgb; empty when none.
TRect ChangedBox(const TBitmap& b, std::uint32_t rgb) {
    // Starts inverted, with left at the width and right at 0, so the first differing pixel sets
    // every edge; with no such pixel left stays at or past right.
    TRect box{b.Width(), b.Height(), 0, 0};
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x)
            if (Rgb(b, x, y) != rgb) {
                box.left = std::min<LONG>(box.left, x), box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1), box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

}  // namespace

// Resizing 4x4 to 6x3 keeps pixel (3,2), which lies in both sizes, while (5,0) is new.
TEST(Bitmap, SetSizeKeepsTheSharedPartAndRefusesAbsurdSizes) {
    for (TPixelFormat format : {pf8bit, pf24bit, pf32bit}) {
        SCOPED_TRACE(format);
        TBitmap b(4, 4, format);
        Fill(b, 0xFFFFFF);
        b.SetSize(6, 3);
        EXPECT_EQ(6, b.Width());
        EXPECT_EQ(3, b.Height());
        EXPECT_EQ(0xFFFFFFu, Rgb(b, 3, 2));
        EXPECT_EQ(0u, Rgb(b, 5, 0));  // new pixels are black
    }
    TBitmap b(2, 2);
    struct Size { long long w, h; };
    // Each refused size must throw and leave the bitmap at its old 2x2.
    for (Size s : {Size{-1, 5}, Size{5, -1}, Size{70000, 1}, Size{40000, 40000}}) {
        SCOPED_TRACE(s.w);
        EXPECT_THROW(b.SetSize(static_cast<int>(s.w), static_cast<int>(s.h)), EInvalidGraphicOperation);
        EXPECT_EQ(2, b.Width());
    }
    // The size error is a class-library exception, so the calendar's handler takes it.
    try {
        b.SetSize(-4, 4);
        FAIL();
    } catch (const Exception& e) {
        // The message names the offending value.
        EXPECT_NE(std::string::npos, e.Message().find("-4"));
    }
    // A zero width is accepted: the bitmap counts as empty yet still reports the height it was
    // given.
    b.SetSize(0, 7);
    EXPECT_TRUE(b.Empty());
    EXPECT_EQ(7, b.Height());
}

TEST(Bitmap, PixelFormatsConvertWithoutLosingColours) {
    TBitmap b(8, 2, pf24bit);
    // 16 distinct colours: the 8-bit palette holds them all exactly.
    for (int i = 0; i < 16; ++i) b.Canvas().SetPixel(i % 8, i / 8, RGB(i * 16, 255 - i * 9, i * 5));
    std::vector<std::uint32_t> before;
    for (int i = 0; i < 16; ++i) before.push_back(Rgb(b, i % 8, i / 8));
    // Goes through 8 bits twice, the second time from 24 bits, so every conversion path must keep
    // all 16 colours exactly.
    for (TPixelFormat f : {pf8bit, pf32bit, pf24bit, pf8bit}) {
        b.SetPixelFormat(f);
        EXPECT_EQ(f, b.PixelFormat());
        for (int i = 0; i < 16; ++i) EXPECT_EQ(before[i], Rgb(b, i % 8, i / 8)) << i;
    }
    // In 8 bits one byte names a colour: equal colours share an index.
    const auto* row = static_cast<const std::uint8_t*>(b.ScanLine(0));
    // Row 0 holds colours 0 to 7, all different, so it needs eight different palette indices.
    std::set<int> indices(row, row + 8);
    EXPECT_EQ(8u, indices.size());
    // The palette entry is a TColor, so the expected pixel value gets the same byte swap as in
    // Fill.
    EXPECT_EQ(static_cast<TColor>(before[0] >> 16 | (before[0] & 0xFF00) | (before[0] & 0xFF) << 16),
              b.PaletteColor(row[0]));
}

TEST(Bitmap, TransparentDrawLeavesTheBottomLeftColourOut) {
    for (TPixelFormat format : {pf24bit, pf32bit, pf8bit}) {
        SCOPED_TRACE(format);
        TBitmap picture(4, 4, pf24bit);
        Fill(picture, 0x00000F);  // the key colour, blue 15
        picture.Canvas().Brush.Color = clRed;
        picture.Canvas().FillRect(Rect(1, 1, 3, 3));
        picture.SetPixelFormat(format);
        // In automatic mode the key is read from the bottom-left pixel, (0,3), which is still blue
        // 15 here.
        picture.SetTransparent(true);
        EXPECT_EQ(tmAuto, picture.TransparentMode());
        EXPECT_EQ(static_cast<TColor>(0x0F0000), picture.TransparentColor());

        TBitmap target(6, 6);
        Fill(target, 0x00FF00);
        // Drawn at (1,1), target (4,4) maps to picture (3,3), a key pixel, and target (2,2) maps
        // to the red pixel (1,1).
        target.Canvas().Draw(1, 1, picture);
        EXPECT_EQ(0x00FF00u, Rgb(target, 1, 1));  // key pixel left out
        EXPECT_EQ(0xFF0000u, Rgb(target, 2, 2));
        EXPECT_EQ(0xFF0000u, Rgb(target, 3, 3));
        EXPECT_EQ(0x00FF00u, Rgb(target, 4, 4));
    }
}

TEST(Bitmap, CanvasDrawsStretchesAndCopies) {
    TBitmap source(2, 2);
    source.Canvas().SetPixel(0, 0, clRed);
    source.Canvas().SetPixel(1, 0, clLime);
    source.Canvas().SetPixel(0, 1, clBlue);
    source.Canvas().SetPixel(1, 1, clWhite);

    TBitmap target(4, 4);
    // Doubling 2x2 to 4x4 makes each source pixel a 2x2 block, so (1,1) is red, (2,0) lime, (0,3)
    // blue and (3,3) white.
    target.Canvas().StretchDraw(Rect(0, 0, 4, 4), source);
    EXPECT_EQ(0xFF0000u, Rgb(target, 1, 1));
    EXPECT_EQ(0x00FF00u, Rgb(target, 2, 0));
    EXPECT_EQ(0x0000FFu, Rgb(target, 0, 3));
    EXPECT_EQ(0xFFFFFFu, Rgb(target, 3, 3));

    TBitmap part(2, 1);
    // Copies the top row of the white bottom-right block.
    part.Canvas().CopyRect(Rect(0, 0, 2, 1), target.Canvas(), Rect(2, 2, 4, 3));
    EXPECT_EQ(0xFFFFFFu, Rgb(part, 0, 0));

    TBitmap copy;
    copy.Assign(source);
    EXPECT_EQ(2, copy.Width());
    EXPECT_EQ(0x0000FFu, Rgb(copy, 0, 1));
}

TEST(Bitmap, TextStaysInsideItsExtent) {
    TBitmap b(200, 60);
    Fill(b, 0xFFFFFF);
    TCanvas& c = b.Canvas();
    c.Font.Name = "Arial";
    c.Font.Size = 14;
    c.Font.Color = clBlack;
    // A clear brush leaves the background unpainted, so only glyph pixels differ from white.
    c.Brush.Style = bsClear;
    const std::string text = "Wg text";
    const int w = c.TextWidth(text), h = c.TextHeight(text);
    ASSERT_GT(w, 20);
    ASSERT_GT(h, 10);
    c.TextOut(30, 10, text);
    const TRect box = ChangedBox(b, 0xFFFFFF);
    ASSERT_LT(box.left, box.right);
    EXPECT_GE(box.left, 30);
    EXPECT_GE(box.top, 10);
    // One pixel of slack past the measured width.
    EXPECT_LE(box.right, 30 + w + 1);
    EXPECT_LE(box.bottom, 10 + h);
    EXPECT_GT(box.right - box.left, w / 2);  // the whole text, not a glyph
}

TEST(Bitmap, CanvasOutlivesLoadsAndAssignments) {
    testsupport::ScratchDir folder;
    TBitmap saved(3, 3);
    Fill(saved, 0x0000FF);
    saved.SaveToFile(folder.File("blue.bmp"));

    TBitmap b(5, 5);
    TCanvas& canvas = b.Canvas();
    b.LoadFromFile(folder.File("blue.bmp"));
    // Loading a file must keep the canvas the caller already holds rather than replace it.
    EXPECT_EQ(&canvas, &b.Canvas());
    canvas.Brush.Color = clRed;
    canvas.FillRect(Rect(0, 0, 1, 1));  // draws on the loaded picture
    EXPECT_EQ(0xFF0000u, Rgb(b, 0, 0));
    EXPECT_EQ(0x0000FFu, Rgb(b, 2, 2));
}

TEST(FontHandle, LogicalFontAtNinetySixDpi) {
    TFont f;
    f.Name = "Tahoma";
    f.Size = 12;
    f.Style = {fsBold, fsUnderline};
    const LOGFONTA lf = FontToLogFont(f, NONANTIALIASED_QUALITY);
    // At 96 dpi, 12 points is 12 * 96 / 72 = 16 pixels; the negative sign asks for that character
    // height rather than the cell height.
    EXPECT_EQ(-16, lf.lfHeight);
    EXPECT_EQ(FW_BOLD, lf.lfWeight);
    EXPECT_TRUE(lf.lfUnderline);
    EXPECT_FALSE(lf.lfItalic);
    EXPECT_EQ(NONANTIALIASED_QUALITY, lf.lfQuality);
    EXPECT_STREQ("Tahoma", lf.lfFaceName);
    EXPECT_TRUE(CreateFontHandle(f, ANTIALIASED_QUALITY));
}
