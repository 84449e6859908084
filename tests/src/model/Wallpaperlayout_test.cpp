// The wallpaper styles' geometry, AUTO's thresholds, and drawing by a layout (on
// 32-bit bitmaps and on class-library bitmaps).
#include "Wallpaperlayout.h"

#include <gtest/gtest.h>

#include "Graphics.h"
#include "Wallpaperstyleex.h"

using bitmap32::TBitmap32;

namespace {
const std::uint32_t kCenter = CWallpaperStyleEx::wsCenter, kTile = CWallpaperStyleEx::wsTile,
                    kStretch = CWallpaperStyleEx::wsStretch, kAuto = CWallpaperStyleEx::wsAuto,
                    kBestFit = CWallpaperStyleEx::wsBestFit;

const char* Name(TWallpaperFit fit) {
    switch (fit) {
    case TWallpaperFit::Stretch: return "stretch";
    case TWallpaperFit::BestFit: return "best fit";
    case TWallpaperFit::Center: return "center";
    case TWallpaperFit::Tile: return "tile";
    }
    return "?";
}
}  // namespace

TEST(WallpaperLayout, StylesAndAutoThresholds) {
    using F = TWallpaperFit;
    const struct {
        int w, h, W, H;
        std::uint32_t style;
        F fit;
        RECT rect;
    } cases[] = {
        {1000, 700, 1024, 768, kAuto, F::Stretch, {0, 0, 1024, 768}},   // r = 0.89
        {640, 480, 1024, 768, kAuto, F::BestFit, {0, 0, 1024, 768}},    // r = 0.390625, equal scales
        {512, 384, 1024, 768, kAuto, F::Tile, {0, 0, 512, 384}},        // r = 0.25 exactly
        {600, 400, 1024, 768, kAuto, F::Center, {212, 184, 812, 584}},  // r = 0.305
        {1000, 500, 1024, 768, kBestFit, F::BestFit, {0, 128, 1024, 640}},
        // The scale 1000/768 in single precision is a little large: one pixel less.
        {500, 1000, 1024, 768, kBestFit, F::BestFit, {320, 0, 703, 767}},
        {2000, 1000, 1024, 768, kCenter, F::Center, {-488, -116, 1512, 884}},
        {300, 200, 1024, 768, kTile, F::Tile, {0, 0, 300, 200}},
        {10, 10, 1024, 768, kStretch, F::Stretch, {0, 0, 1024, 768}},
        {3000, 3000, 1024, 768, kTile, F::Tile, {0, 0, 3000, 3000}},
        {100, 100, 1024, 768, 77, F::Tile, {0, 0, 100, 100}},  // no style known: as AUTO's last
        // The single-precision ratio: 3/5 lies above 0.6, 7/20 below 0.35, 1/4 is 0.25.
        {600, 1000, 1000, 1000, kAuto, F::Stretch, {0, 0, 1000, 1000}},
        {599, 1000, 1000, 1000, kAuto, F::BestFit, {200, 0, 799, 1000}},
        {350, 1000, 1000, 1000, kAuto, F::Center, {325, 0, 675, 1000}},
        {351, 1000, 1000, 1000, kAuto, F::BestFit, {324, 0, 675, 1000}},
        {251, 1000, 1000, 1000, kAuto, F::Center, {374, 0, 625, 1000}},
        {250, 1000, 1000, 1000, kAuto, F::Tile, {0, 0, 250, 1000}},
        // Areas beyond 32 bits: 65535^2 overflows an int, the ratio is still 1.
        {65535, 65535, 65535, 65535, kAuto, F::Stretch, {0, 0, 65535, 65535}},
        {60000, 60000, 1024, 768, kAuto, F::Stretch, {0, 0, 1024, 768}},
    };
    for (const auto& c : cases) {
        CWallpaperLayout layout;
        ASSERT_TRUE(LayoutWallpaper(c.w, c.h, c.W, c.H, c.style, layout)) << c.w << "x" << c.h;
        EXPECT_STREQ(Name(layout.Fit), Name(c.fit)) << c.w << "x" << c.h << " on " << c.W << "x" << c.H;
        EXPECT_EQ(layout.Rect.left, c.rect.left) << c.w << "x" << c.h;
        EXPECT_EQ(layout.Rect.top, c.rect.top) << c.w << "x" << c.h;
        EXPECT_EQ(layout.Rect.right, c.rect.right) << c.w << "x" << c.h;
        EXPECT_EQ(layout.Rect.bottom, c.rect.bottom) << c.w << "x" << c.h;
    }
    EXPECT_GT(static_cast<double>(WallpaperAreaRatio(600, 1000, 1000, 1000)), 0.6);
    EXPECT_LT(static_cast<double>(WallpaperAreaRatio(350, 1000, 1000, 1000)), 0.35);
}

TEST(WallpaperLayout, NothingWithoutASize) {
    const int sizes[][4] = {{0, 100, 1024, 768}, {100, 0, 1024, 768}, {-5, 100, 1024, 768},
                            {100, 100, 0, 768}, {100, 100, 1024, 0}};
    for (const auto& s : sizes)
        for (std::uint32_t style : {kCenter, kTile, kStretch, kAuto, kBestFit}) {
            CWallpaperLayout layout;
            layout.Rect = {1, 2, 3, 4};
            EXPECT_FALSE(LayoutWallpaper(s[0], s[1], s[2], s[3], style, layout));
            EXPECT_EQ(layout.Rect.left, 1);
        }
}

TEST(WallpaperLayout, DrawsOpaquelyByTheLayout) {
    // A 3 x 2 picture of distinct pixels, one of them translucent.
    TBitmap32 picture(3, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) picture.SetPixel(x, y, bitmap32::Color32(40 * x, 100 * y, 7, x == 1 ? 128 : 255));
    picture.SetDrawMode(bitmap32::dmBlend);
    picture.SetStretchFilter(bitmap32::sfLinear);
    const bitmap32::TColor32 bkg = bitmap32::Color32(1, 2, 3);

    TBitmap32 target(8, 5);
    target.Clear(bkg);
    DrawWallpaperLayout(target, picture, {TWallpaperFit::Tile, {0, 0, 3, 2}});
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 8; ++x) EXPECT_EQ(target.Pixel(x, y), picture.Pixel(x % 3, y % 2)) << x << "," << y;

    target.Clear(bkg);
    DrawWallpaperLayout(target, picture, {TWallpaperFit::Center, {-1, 4, 2, 6}});  // cut left and below
    EXPECT_EQ(target.Pixel(0, 4), picture.Pixel(1, 0));
    EXPECT_EQ(target.Pixel(1, 4), picture.Pixel(2, 0));
    EXPECT_EQ(target.Pixel(2, 4), bkg);
    EXPECT_EQ(target.Pixel(0, 3), bkg);

    target.Clear(bkg);
    DrawWallpaperLayout(target, picture, {TWallpaperFit::Stretch, {0, 0, 8, 5}});
    EXPECT_EQ(target.Pixel(0, 0), picture.Pixel(0, 0));
    EXPECT_EQ(target.Pixel(7, 4), picture.Pixel(2, 1));
    EXPECT_EQ(target.Pixel(4, 0), picture.Pixel(1, 0));  // nearest, not blended: alpha 128 copied
}

TEST(WallpaperLayout, DecodeScaleIsTheSmallestHalvingThatStillFills) {
    const struct {
        int w, h, W, H;
        std::uint32_t style;
        int eighths;
    } cases[] = {
        {4000, 3000, 1920, 1080, kBestFit, 4},  // 1440 x 1080 shown: 1/2 gives 2000 x 1500
        {4000, 3000, 1920, 1080, kStretch, 4},
        {6000, 4000, 1920, 1080, kBestFit, 4},  // 3/8 would do, but decodes no faster than 1/2
        {4000, 3000, 3840, 2160, kBestFit, 8},  // 2880 x 2160 shown: 6/8 would do, decodes slower
        {16000, 12000, 1920, 1080, kStretch, 1},
        {7993, 6000, 1000, 750, kAuto, 1},      // stretched; 1/8 rounds up to 1000 x 750
        {7992, 6000, 1000, 750, kAuto, 2},      // 1/8 gives 999 x 750: one column short
        {4000, 3000, 1920, 1080, kCenter, 8},   // drawn at its own size
        {4000, 3000, 1920, 1080, kTile, 8},
        {640, 480, 1920, 1080, kStretch, 8},    // larger than it is
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " on " << c.W << "x" << c.H);
        CWallpaperLayout layout;
        ASSERT_TRUE(LayoutWallpaper(c.w, c.h, c.W, c.H, c.style, layout));
        EXPECT_EQ(WallpaperDecodeScale(c.w, c.h, layout), c.eighths);
    }
}

// A layout made on a desktop and shown in a smaller frame decodes by the size the
// frame shows the picture (a tile: one copy) at; a frame of the desktop's size
// decodes as the desktop does.
TEST(WallpaperLayout, DecodeScaleInAFrameIsByTheSizeTheFrameShows) {
    const SIZE preview{154, 114};
    const struct {
        int w, h, W, H;
        std::uint32_t style;
        SIZE frame;
        int eighths;
    } cases[] = {
        {4000, 3000, 1280, 1024, kStretch, preview, 1},
        {4000, 3000, 1280, 1024, kBestFit, preview, 1},
        {1600, 1200, 1280, 1024, kCenter, preview, 1},  // 193 x 134 shown: 1/8 gives 200 x 150
        {400, 300, 800, 600, kCenter, preview, 2},      // 77 x 57 shown: 1/8 gives 50 x 38
        {160, 120, 800, 600, kTile, preview, 2},        // a copy 31 x 23: 1/8 gives 20 x 15
        {160, 120, 800, 600, kTile, SIZE{800, 600}, 8},  // the desktop itself: as it decodes
        {4000, 3000, 1920, 1080, kBestFit, SIZE{1920, 1080}, 4},
        {640, 480, 800, 600, kStretch, SIZE{1600, 1200}, 8},  // a frame larger than the desktop
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " on " << c.W << "x" << c.H << " in "
                                        << c.frame.cx << "x" << c.frame.cy);
        CWallpaperLayout layout;
        ASSERT_TRUE(LayoutWallpaper(c.w, c.h, c.W, c.H, c.style, layout));
        EXPECT_EQ(WallpaperDecodeScale(c.w, c.h, layout, SIZE{c.W, c.H}, c.frame), c.eighths);
    }
}
