// CGraphUtils: the twin of CGr32Utils on class-library bitmaps; blends and grey
// work on copies and never change the caller's inputs.
#include <gtest/gtest.h>

#include <cstdint>

#include "Graphics.h"
#include "Graphutils.h"
#include "ImageFixtures.h"
#include "ScratchDir.h"
#include "PictureFiles.h"

using classlib::TBitmap;
using kx::graph::CGraphUtils;

namespace {

void Fill(TBitmap& b, classlib::TColor c) {
    b.Canvas().Brush.Color = c;
    b.Canvas().FillRect(classlib::Bounds(0, 0, b.Width(), b.Height()));
}

// Keeps the low 24 bits, read as 0xRRGGBB: the colour filled as 0x0064C8 reads back as 0xC86400,
// and clRed reads as 0xFF0000.
std::uint32_t Rgb(const TBitmap& b, int x, int y) { return b.Pixel32(x, y) & 0xFFFFFF; }

}  // namespace

TEST(GraphUtils, LoadsEveryFormByItsExtension) {
    ASSERT_EQ(&CGraphUtils::GetInstance(), &CGraphUtils::GetInstance());
    testsupport::ScratchDir folder;
    for (const picturefiles::PictureFile& f : picturefiles::WriteEveryForm(folder)) {
        SCOPED_TRACE(f.name);
        TBitmap target;
        ASSERT_TRUE(CGraphUtils::GetInstance().LoadImageFile(f.name, target, false));
        EXPECT_EQ(CGraphUtils::GetInstance().LoadError(), "");
        EXPECT_EQ(picturefiles::kWidth, target.Width());
        EXPECT_EQ(picturefiles::kHeight, target.Height());
        const std::uint32_t p = Rgb(target, 3, 3);
        // Only red and blue are checked, each within 3 to allow for lossy forms.
        EXPECT_NEAR(0x20, static_cast<int>(p >> 16), 3);
        EXPECT_NEAR(0xC0, static_cast<int>(p & 0xFF), 3);
    }
    folder.Write("x.tif", picturefiles::FlatBmp());
    folder.Write("x.JPEG", "garbage");
    TBitmap kept(2, 2);
    Fill(kept, classlib::clRed);
    EXPECT_FALSE(CGraphUtils::GetInstance().LoadImageFile(folder.File("x.tif"), kept, true));
    EXPECT_EQ(CGraphUtils::GetInstance().LoadError(), "No picture reader for \".tif\" files");
    EXPECT_FALSE(CGraphUtils::GetInstance().LoadImageFile(folder.File("x.JPEG"), kept, true));
    EXPECT_NE(CGraphUtils::GetInstance().LoadError(), "") << "the reader says why";
    // Both failed loads leave the 2 x 2 red target as it was.
    EXPECT_EQ(2, kept.Width());
    EXPECT_EQ(0xFF0000u, Rgb(kept, 1, 1));
}

TEST(GraphUtils, BlendsAndGreyLeaveTheInputsAlone) {
    CGraphUtils& u = CGraphUtils::GetInstance();
    TBitmap base(4, 4);
    Fill(base, static_cast<classlib::TColor>(0x0064C8));  // red 200, green 100
    TBitmap overlay(2, 2);
    Fill(overlay, classlib::clBlack);
    TBitmap result;

    // Alpha 0 gives the base's colour, while alpha 255 gives the black overlay stretched over the
    // whole 4 x 4 result.
    u.BlendAlpha(base, overlay, result, 0);
    EXPECT_EQ(0xC86400u, Rgb(result, 2, 2));
    u.BlendAlpha(base, overlay, result, 255);
    EXPECT_EQ(0x000000u, Rgb(result, 3, 3));
    EXPECT_EQ(4, result.Width());

    Fill(overlay, classlib::clWhite);
    // A white mask lets the base through unchanged, and neither input bitmap is modified.
    u.BlendIntensityMask(base, overlay, result, 255);
    EXPECT_EQ(0xC86400u, Rgb(result, 0, 0));
    EXPECT_EQ(0xFFFFFFu, Rgb(overlay, 0, 0));  // the caller's overlay is not touched
    EXPECT_EQ(0xC86400u, Rgb(base, 0, 0));

    // Grey in place on an 8-bit picture, as the image options page does.
    TBitmap sample(3, 1);
    sample.Canvas().SetPixel(0, 0, classlib::clRed);
    sample.Canvas().SetPixel(1, 0, classlib::clWhite);
    // The third pixel is never set and reads black; the format becomes 8-bit before the conversion
    // runs.
    sample.SetPixelFormat(classlib::pf8bit);
    u.ToGrayscale(sample, sample);
    // Red becomes grey 60 here, the same value the 32-bit twin gives for pure red.
    EXPECT_EQ(0x3C3C3Cu, Rgb(sample, 0, 0));  // 60
    EXPECT_EQ(0xFFFFFFu, Rgb(sample, 1, 0));
    EXPECT_EQ(0x000000u, Rgb(sample, 2, 0));
}
