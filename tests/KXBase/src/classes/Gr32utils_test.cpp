// CGr32Utils: loading by extension, the two blends and grey on 32-bit bitmaps,
// with the side effects on the caller's bitmaps that the launcher relies on.
#include <gtest/gtest.h>

#include <cstdint>

#include "Bitmap32.h"
#include "Files.h"
#include "Gr32utils.h"
#include "OSError.h"
#include "ImageFixtures.h"
#include "ScratchDir.h"
#include "PictureFiles.h"

using namespace bitmap32;
using kx::graph::CGr32Utils;

namespace {

TBitmap32 Flat(int w, int h, TColor32 c) {
    TBitmap32 b(w, h);
    b.Clear(c);
    return b;
}

// Red rises 30 per column and green 40 per row: pixel (3, 2) is (90, 80, 90). The largest gradient
// used here, 5 x 4, keeps every component at 120 or below.
TBitmap32 Gradient(int w, int h) {
    TBitmap32 b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b.SetPixel(x, y, Color32(x * 30, y * 40, 90));
    return b;
}

// Compares the raw 32-bit values, alpha included, after checking that the sizes match.
bool SamePixels(const TBitmap32& a, const TBitmap32& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int i = 0; i < a.Width() * a.Height(); ++i)
        if (a.Bits()[i] != b.Bits()[i]) return false;
    return true;
}

}  // namespace

TEST(Gr32Utils, SingleInstance) {
    EXPECT_EQ(&CGr32Utils::GetInstance(), &CGr32Utils::GetInstance());
}

TEST(Gr32Utils, LoadsEveryFormByItsExtension) {
    testsupport::ScratchDir folder;
    for (const picturefiles::PictureFile& f : picturefiles::WriteEveryForm(folder)) {
        SCOPED_TRACE(f.name);
        // Each form is loaded with both values of the best flag. The tolerance of 3 allows for
        // lossy forms, while alpha must come out exactly 255.
        for (bool best : {true, false}) {
            TBitmap32 target;
            ASSERT_TRUE(CGr32Utils::GetInstance().LoadImageFile(f.name, target, best));
            EXPECT_EQ(CGr32Utils::GetInstance().LoadError(), "");
            EXPECT_EQ(picturefiles::kWidth, target.Width());
            EXPECT_EQ(picturefiles::kHeight, target.Height());
            const TColor32 p = target.Pixel(3, 3);
            EXPECT_EQ(255, AlphaComponent(p));
            EXPECT_NEAR(0x20, RedComponent(p), 3);
            EXPECT_NEAR(0x60, GreenComponent(p), 3);
            EXPECT_NEAR(0xC0, BlueComponent(p), 3);
        }
    }
}

TEST(Gr32Utils, FailedLoadsAreFalse) {
    testsupport::ScratchDir folder;
    const std::vector<picturefiles::PictureFile> files = picturefiles::WriteEveryForm(folder);
    const std::string bmp = classlib::ReadFileBytes(files[0].name);
    const std::string jpeg = classlib::ReadFileBytes(files[2].name);
    // The same good bytes are reused under a wrong extension, truncated, under another reader's
    // extension and with no extension, so each failure comes from the name or the data.
    folder.Write("picture.tif", bmp);           // a good picture, wrong extension
    folder.Write("garbage.JPG", "no JPEG data in here at all");
    folder.Write("cut.jpg", jpeg.substr(0, jpeg.size() / 2));
    folder.Write("cut.bmp", bmp.substr(0, bmp.size() - 10));
    folder.Write("gif.pcx", classlib::ReadFileBytes(files[4].name));
    folder.Write("noext", bmp);
    // Each failure keeps the reader's reason.
    const struct { const char* name; std::string reason; } cases[] = {
        {"picture.tif", "No picture reader for \".tif\" files"},
        {"garbage.JPG", ""},
        {"cut.jpg", ""},
        {"cut.bmp", "Bitmap image is not valid: picture data too short for its size"},
        {"gif.pcx", ""},
        {"noext", "No picture reader for a file without an extension"},
        {"missing.gif", "Cannot open file " + folder.File("missing.gif") + ": " +
                            classlib::SystemErrorMessage(ERROR_FILE_NOT_FOUND)},
    };
    for (const auto& c : cases) {
        const char* name = c.name;
        SCOPED_TRACE(name);
        // The target starts as a 3 x 2 gradient so that a failure can be shown to leave it
        // untouched; this is checked for the wrong-extension case only.
        TBitmap32 target = Gradient(3, 2);
        EXPECT_FALSE(CGr32Utils::GetInstance().LoadImageFile(folder.File(name), target, true));
        const std::string& reason = CGr32Utils::GetInstance().LoadError();
        EXPECT_FALSE(reason.empty());
        if (!c.reason.empty()) {
            EXPECT_EQ(reason, c.reason);
        }
        if (std::string(name) == "picture.tif") {
            EXPECT_TRUE(SamePixels(Gradient(3, 2), target));  // untouched
        }
    }
}

TEST(Gr32Utils, BlendAlphaMixesUniformly) {
    CGr32Utils& u = CGr32Utils::GetInstance();
    const TColor32 baseColour = Color32(200, 100, 0), overlayColour = Color32(0, 50, 250);
    struct Case { int alpha; TColor32 expected; };
    for (Case c : {Case{0, baseColour}, Case{255, overlayColour}, Case{-20, baseColour}, Case{999, overlayColour},
                   Case{51, Color32(160, 90, 50)}}) {
        SCOPED_TRACE(c.alpha);
        TBitmap32 base = Flat(4, 3, baseColour);
        TBitmap32 overlay = Flat(2, 2, overlayColour & 0x00FFFFFF);  // alpha 0: reset to 255
        TBitmap32 result;
        u.BlendAlpha(base, overlay, result, c.alpha);
        // The result takes the base's 4 x 3 size, and the uniform 2 x 2 overlay is stretched over
        // it.
        ASSERT_EQ(4, result.Width());
        ASSERT_EQ(3, result.Height());
        for (int i = 0; i < 12; ++i) EXPECT_EQ(c.expected, result.Bits()[i]) << i;
        // The blend changes the caller's bitmaps: both are left in blend mode, and the overlay
        // gets a linear stretch filter, the clamped alpha (-20 becomes 0, 999 becomes 255) as
        // master alpha, and alpha bytes of 255.
        EXPECT_EQ(dmBlend, base.DrawMode());
        EXPECT_EQ(dmBlend, overlay.DrawMode());
        EXPECT_EQ(sfLinear, overlay.StretchFilter());
        EXPECT_EQ(c.alpha < 0 ? 0 : c.alpha > 255 ? 255 : c.alpha, overlay.MasterAlpha());
        EXPECT_EQ(255, AlphaComponent(overlay.Pixel(1, 1)));
    }
    // Alpha 0 gives the base back pixel for pixel, also in place.
    TBitmap32 base = Gradient(5, 4);
    TBitmap32 overlay = Gradient(3, 3);
    // Here the result is the base object itself, so the blend must read the base before it writes
    // to it.
    u.BlendAlpha(base, overlay, base, 0);
    EXPECT_TRUE(SamePixels(Gradient(5, 4), base));
    u.BlendAlpha(base, overlay, base, 255);  // in place, all overlay (stretched)
    // At alpha 255 the 3 x 3 overlay is stretched over the 5 x 4 base, so its corners land on the
    // base's corners (0, 0) and (4, 3).
    EXPECT_EQ(Gradient(3, 3).Pixel(0, 0), base.Pixel(0, 0));
    EXPECT_EQ(Gradient(3, 3).Pixel(2, 2), base.Pixel(4, 3));
}

TEST(Gr32Utils, BlendIntensityMaskLetsLightPartsThrough) {
    CGr32Utils& u = CGr32Utils::GetInstance();
    struct Case { const char* name; TColor32 overlay; int alpha; TColor32 expected; };
    const TColor32 baseColour = Color32(200, 100, 0);
    const Case cases[] = {
        {"white lets all through", clWhite32, 255, baseColour},
        {"black covers", clBlack32, 255, clBlack32},
        {"black at alpha 0", clBlack32, 0, baseColour},
        // grey 128: intensity 127, opacity 128 of 255: about half.
        {"mid grey", Color32(128, 128, 128), 255, Color32(164, 114, 64)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap32 wallpaper = Flat(6, 4, baseColour);
        TBitmap32 pane = Flat(3, 2, c.overlay);
        u.BlendIntensityMask(wallpaper, pane, wallpaper, c.alpha);  // as the launcher calls it
        for (int i = 0; i < 24; ++i) {
            const TColor32 p = wallpaper.Bits()[i];
            // A tolerance of 1 allows for rounding in the blend, while the result alpha must be
            // exactly 255.
            EXPECT_NEAR(RedComponent(c.expected), RedComponent(p), 1);
            EXPECT_NEAR(GreenComponent(c.expected), GreenComponent(p), 1);
            EXPECT_NEAR(BlueComponent(c.expected), BlueComponent(p), 1);
            EXPECT_EQ(255, AlphaComponent(p));
        }
        // The pane keeps its alpha as 255 minus its intensity.
        EXPECT_EQ(255 - static_cast<int>(kx::graph::Intensity(c.overlay)), AlphaComponent(pane.Pixel(0, 0)));
        EXPECT_EQ(sfLinear, pane.StretchFilter());
    }
}

TEST(Gr32Utils, GreyByIntensity) {
    struct Case { TColor32 in; int grey; };
    // The last case has alpha 0, and its expected grey still compares equal to a colour built
    // without an alpha argument, as the formula check at the end requires alpha 255.
    const Case cases[] = {{Color32(255, 0, 0), 60}, {Color32(0, 255, 0), 173}, {Color32(0, 0, 255), 20},
                          {clWhite32, 255}, {clBlack32, 0}, {Color32(10, 20, 30, 0), 18}};
    TBitmap32 picture(6, 1);
    for (int i = 0; i < 6; ++i) picture.SetPixel(i, 0, cases[i].in);
    TBitmap32 grey;
    CGr32Utils::GetInstance().ToGrayscale(picture, grey);
    // In-place conversion must give the same pixels as conversion into a separate bitmap.
    CGr32Utils::GetInstance().ToGrayscale(picture, picture);  // in place
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Color32(cases[i].grey, cases[i].grey, cases[i].grey), grey.Pixel(i, 0));
        EXPECT_EQ(grey.Pixel(i, 0), picture.Pixel(i, 0));
    }
    // Every pixel of a larger picture (taken several at a time) by the same formula.
    TBitmap32 noisy(41, 3);
    unsigned seed = 17;
    // A fixed seed makes the 123 values repeatable, and the recurrence fills all four bytes, alpha
    // included; 41 columns leave a remainder whatever number of pixels is processed together.
    for (int i = 0; i < 41 * 3; ++i) noisy.Bits()[i] = seed = seed * 1103515245u + 12345u;
    CGr32Utils::GetInstance().ToGrayscale(noisy, grey);
    for (int i = 0; i < 41 * 3; ++i)
        ASSERT_EQ(grey.Bits()[i], 0xFF000000u | kx::graph::Intensity(noisy.Bits()[i]) * 0x010101u) << i;
}
