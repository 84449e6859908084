// The streamed JPEG wallpaper against the wallpaper as it was built before it, from
// the whole picture loaded first, for every style on photos textured like a
// camera's: the same pixels where the picture decodes at its full size. Where the
// decoder reduces it, the old drawing of the whole picture picks single pixels of
// the grain that the reduction averages (some 9 levels apart on the mean); there
// the old drawing of the picture reduced by block means is the measure, and the
// decoder's reduction must stay within a few levels of it.
#include "Fittedpicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Gr32utils.h"
#include "Jpegencoder.h"
#include "Photolike.h"
#include "ScratchDir.h"
#include "Wallpaperlayout.h"
#include "Wallpaperstyleex.h"

using bitmap32::TBitmap32;

namespace {

const std::uint32_t kCenter = CWallpaperStyleEx::wsCenter, kTile = CWallpaperStyleEx::wsTile,
                    kStretch = CWallpaperStyleEx::wsStretch, kAuto = CWallpaperStyleEx::wsAuto,
                    kBestFit = CWallpaperStyleEx::wsBestFit;
const bitmap32::TColor32 kBackground = bitmap32::Color32(0x20, 0x40, 0x60);

// A photo as a camera codes it: quality 90, 4:2:0 chroma.
std::string Photo(int w, int h, int components = 3) {
    jpegencoder::PhotoLikeRows photo(w, h);
    std::vector<unsigned char> grey(static_cast<size_t>(w));
    jpegencoder::JpegSettings settings;
    settings.width = w;
    settings.height = h;
    settings.components = components;
    settings.quality = 90;
    std::string bytes, error;
    const bool encoded = jpegencoder::EncodeJpeg(
        settings,
        [&](int y) {
            const unsigned char* rgb = photo.Row(y);
            if (components == 3) return rgb;
            for (int x = 0; x < w; ++x) grey[x] = rgb[3 * x + 1];
            return static_cast<const unsigned char*>(grey.data());
        },
        bytes, error);
    EXPECT_TRUE(encoded) << error;
    return bytes;
}

// The picture reduced as the decoder's scale reduces it: each pixel the mean of the
// block of 8 / eighths pixels on a side that it stands for (cut at the edges).
TBitmap32 Reduced(const TBitmap32& picture, int eighths) {
    const int f = 8 / eighths;
    const int w = (picture.Width() + f - 1) / f, h = (picture.Height() + f - 1) / f;
    TBitmap32 reduced(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned sum[3] = {0, 0, 0}, count = 0;
            for (int sy = y * f; sy < std::min(picture.Height(), (y + 1) * f); ++sy)
                for (int sx = x * f; sx < std::min(picture.Width(), (x + 1) * f); ++sx, ++count)
                    for (int c = 0; c < 3; ++c) sum[c] += (picture.ScanLine(sy)[sx] >> (8 * c)) & 0xFF;
            std::uint32_t pixel = 0xFF000000u;
            for (int c = 0; c < 3; ++c) pixel |= ((sum[c] + count / 2) / count) << (8 * c);
            reduced.ScanLine(y)[x] = pixel;
        }
    return reduced;
}

// The wallpaper as BuildWallpaper made it from the whole picture loaded first, from
// the picture reduced by the scale given (8: the picture itself, as it was built).
bool WholePictureWallpaper(const std::string& file, std::uint32_t style, SIZE desktop, int eighths,
                           TBitmap32& wallpaper) {
    TBitmap32 picture;
    if (!kx::graph::CGr32Utils::GetInstance().LoadImageFile(file, picture, true)) return false;
    // The fit is always that of the picture's own size.
    CWallpaperLayout layout;
    if (!LayoutWallpaper(picture.Width(), picture.Height(), desktop.cx, desktop.cy, style, layout)) return false;
    if (eighths != 8) picture = Reduced(picture, eighths);
    wallpaper.SetSize(desktop.cx, desktop.cy);
    wallpaper.Clear(kBackground);
    DrawWallpaperLayout(wallpaper, picture, layout);
    return true;
}

struct Difference {
    int largest = 0;   // of any channel of any pixel
    double mean = 0;   // over all channels of all pixels
    double block = 0;  // the largest difference of a channel's mean over 4 x 4 pixels
};

Difference Compare(const TBitmap32& a, const TBitmap32& b) {
    Difference d;
    long long total = 0;
    const size_t n = static_cast<size_t>(a.Width()) * a.Height();
    for (size_t i = 0; i < n; ++i) {
        const std::uint32_t p = a.Bits()[i], q = b.Bits()[i];
        int most = std::abs(static_cast<int>(p >> 24) - static_cast<int>(q >> 24));
        for (int shift : {0, 8, 16}) {
            const int v = std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
            total += v;
            most = std::max(most, v);
        }
        d.largest = std::max(d.largest, most);
    }
    d.mean = n ? static_cast<double>(total) / (3.0 * n) : 0;
    for (int by = 0; by + 4 <= a.Height(); by += 4)
        for (int bx = 0; bx + 4 <= a.Width(); bx += 4)
            for (int shift : {0, 8, 16}) {
                int sum = 0;
                for (int y = by; y < by + 4; ++y)
                    for (int x = bx; x < bx + 4; ++x)
                        sum += static_cast<int>((a.ScanLine(y)[x] >> shift) & 0xFF) -
                               static_cast<int>((b.ScanLine(y)[x] >> shift) & 0xFF);
                d.block = std::max(d.block, std::abs(sum) / 16.0);
            }
    return d;
}

}  // namespace

TEST(FittedJpeg, EveryStyleAsTheWholePictureGaveIt) {
    testsupport::ScratchDir dir;
    // Odd sizes, so that the reduced sizes round.
    dir.Write("photo.jpg", Photo(1603, 1201));
    dir.Write("small.jpg", Photo(301, 203));
    dir.Write("grey.jpg", Photo(1603, 1201, 1));
    const struct {
        const char* file;
        std::uint32_t style;
        SIZE desktop;
        int scale;  // the decoder's, in eighths
    } cases[] = {
        {"photo.jpg", kStretch, {800, 600}, 4},
        {"photo.jpg", kStretch, {640, 360}, 4},
        {"photo.jpg", kStretch, {300, 150}, 2},
        {"photo.jpg", kStretch, {200, 150}, 1},
        {"photo.jpg", kBestFit, {1024, 768}, 8},
        {"photo.jpg", kBestFit, {1000, 450}, 4},
        {"photo.jpg", kAuto, {1024, 768}, 8},   // stretched
        {"photo.jpg", kAuto, {400, 240}, 2},    // stretched
        {"photo.jpg", kCenter, {800, 600}, 8},  // cut on all four sides
        {"photo.jpg", kCenter, {2000, 1500}, 8},
        {"photo.jpg", kTile, {1024, 768}, 8},   // larger than the desktop: one cut copy
        {"small.jpg", kTile, {1024, 768}, 8},
        {"small.jpg", kAuto, {1024, 768}, 8},   // tiled
        {"small.jpg", kAuto, {560, 360}, 8},    // centred
        {"small.jpg", kStretch, {1024, 768}, 8},
        {"small.jpg", kBestFit, {1024, 768}, 8},
        {"grey.jpg", kBestFit, {640, 480}, 4},
        {"grey.jpg", kCenter, {1280, 1024}, 8},
    };
    for (const auto& c : cases) {
        const std::string what = std::string(c.file) + " style " + std::to_string(c.style) + " on " +
                                 std::to_string(c.desktop.cx) + "x" + std::to_string(c.desktop.cy);
        SCOPED_TRACE(what);
        TBitmap32 before, after;
        ASSERT_TRUE(WholePictureWallpaper(dir.File(c.file), c.style, c.desktop, c.scale, before));
        ASSERT_EQ(BuildFittedJpeg(dir.File(c.file), kBackground, c.style, c.desktop, after), TFittedBuild::Built);
        ASSERT_EQ(after.Width(), c.desktop.cx);
        ASSERT_EQ(after.Height(), c.desktop.cy);
        CWallpaperLayout layout;
        ASSERT_TRUE(LayoutWallpaper(c.file[0] == 's' ? 301 : 1603, c.file[0] == 's' ? 203 : 1201, c.desktop.cx,
                                    c.desktop.cy, c.style, layout));
        EXPECT_EQ(WallpaperDecodeScale(c.file[0] == 's' ? 301 : 1603, c.file[0] == 's' ? 203 : 1201, layout), c.scale);
        const Difference d = Compare(before, after);
        if (c.scale == 8) {
            EXPECT_EQ(d.largest, 0);
        } else {
            // The decoder's reduction is near a mean of the pixels it stands for.
            EXPECT_LE(d.largest, 24);
            EXPECT_LE(d.mean, 1.0);
            EXPECT_LE(d.block, 6.0);
        }
    }
}

TEST(FittedJpeg, OtherFormatsAreLeftAndBrokenPhotosFail) {
    testsupport::ScratchDir dir;
    const std::string photo = Photo(640, 480);
    dir.Write("photo.bmp", photo);  // named a bitmap: not for this path, whatever it holds
    dir.Write("text.jpg", "no JPEG data at all");
    dir.Write("cut.JPEG", photo.substr(0, photo.size() / 2));
    const struct {
        const char* file;
        TFittedBuild result;
        bool touched;  // the wallpaper got the desktop's size
    } cases[] = {
        {"photo.bmp", TFittedBuild::NotJpeg, false},
        {"missing.jpg", TFittedBuild::Failed, false},
        {"text.jpg", TFittedBuild::Failed, false},
        // Its header is whole: the wallpaper is made, and rows of it drawn.
        {"cut.JPEG", TFittedBuild::Failed, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        TBitmap32 wallpaper(3, 2);
        for (std::uint32_t style : {kCenter, kTile, kStretch, kAuto, kBestFit}) {
            EXPECT_EQ(BuildFittedJpeg(dir.File(c.file), kBackground, style, SIZE{320, 200}, wallpaper), c.result);
            EXPECT_EQ(wallpaper.Width(), c.touched ? 320 : 3);
        }
    }
}

// The one call of the launcher, the saver and the previews: a JPEG file as the
// streamed path makes it, other formats as the whole picture drawn by the layout
// gave them; a file that does not load says why and, when it is no JPEG, leaves the
// frame alone.
TEST(FitPictureFile, JpegStreamedOtherFormatsWholeFailuresWithTheirReason) {
    testsupport::ScratchDir dir;
    const std::string photo = Photo(640, 480);
    dir.Write("photo.jpg", photo);
    kx::graph::CGr32Utils& utils = kx::graph::CGr32Utils::GetInstance();
    TBitmap32 decoded;
    ASSERT_TRUE(utils.LoadImageFile(dir.File("photo.jpg"), decoded, true));
    decoded.SaveToBmpFile(dir.File("photo.bmp"));
    for (std::uint32_t style : {kCenter, kTile, kStretch, kAuto, kBestFit})
        for (SIZE frameSize : {SIZE{1024, 768}, SIZE{300, 200}}) {
            SCOPED_TRACE("style " + std::to_string(style) + " on " + std::to_string(frameSize.cx));
            TBitmap32 streamed, jpegPath, whole, bmpPath;
            std::string reason;
            ASSERT_TRUE(FitPictureFile(dir.File("photo.jpg"), kBackground, style, frameSize, jpegPath, reason)) << reason;
            ASSERT_EQ(BuildFittedJpeg(dir.File("photo.jpg"), kBackground, style, frameSize, streamed), TFittedBuild::Built);
            EXPECT_EQ(Compare(jpegPath, streamed).largest, 0);
            ASSERT_TRUE(FitPictureFile(dir.File("photo.bmp"), kBackground, style, frameSize, bmpPath, reason)) << reason;
            ASSERT_TRUE(WholePictureWallpaper(dir.File("photo.bmp"), style, frameSize, 8, whole));
            ASSERT_EQ(bmpPath.Width(), frameSize.cx);
            EXPECT_EQ(Compare(bmpPath, whole).largest, 0);
        }
    dir.Write("text.bmp", "no bitmap at all");
    dir.Write("cut.jpg", photo.substr(0, photo.size() / 2));
    dir.Write("photo.tif", photo);
    const struct {
        const char* file;
        bool touched;  // the frame got its size
    } failures[] = {{"text.bmp", false}, {"missing.bmp", false}, {"photo.tif", false}, {"missing.jpg", false},
                    {"cut.jpg", true}};
    for (const auto& c : failures) {
        SCOPED_TRACE(c.file);
        TBitmap32 frame(3, 2);
        std::string reason;
        EXPECT_FALSE(FitPictureFile(dir.File(c.file), kBackground, kBestFit, SIZE{320, 200}, frame, reason));
        EXPECT_FALSE(reason.empty());
        EXPECT_EQ(frame.Width(), c.touched ? 320 : 3);
    }
    // A picture without a size on a frame: nothing to fit, and the frame stays.
    TBitmap32 empty, frame(3, 2);
    std::string reason;
    EXPECT_FALSE(FitWholePicture(empty, kBackground, kStretch, SIZE{320, 200}, frame, reason));
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(frame.Width(), 3);
}

namespace {

// Four flat quarters, their colours far apart and far from the background.
const std::uint32_t kQuarters[4] = {bitmap32::Color32(220, 40, 40), bitmap32::Color32(40, 200, 60),
                                    bitmap32::Color32(50, 70, 210), bitmap32::Color32(230, 210, 50)};

TBitmap32 Quarters(int w, int h) {
    TBitmap32 picture(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.ScanLine(y)[x] = kQuarters[(y >= h / 2 ? 2 : 0) + (x >= w / 2 ? 1 : 0)];
    return picture;
}

// The quarters as a camera codes them (quality 90, 4:2:0).
std::string QuartersJpeg(int w, int h) {
    const TBitmap32 picture = Quarters(w, h);
    std::vector<unsigned char> rgb(static_cast<size_t>(w) * 3);
    jpegencoder::JpegSettings settings;
    settings.width = w;
    settings.height = h;
    settings.quality = 90;
    std::string bytes, error;
    EXPECT_TRUE(jpegencoder::EncodeJpeg(
        settings,
        [&](int y) {
            for (int x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c) rgb[3 * x + c] = (picture.ScanLine(y)[x] >> (16 - 8 * c)) & 0xFF;
            return static_cast<const unsigned char*>(rgb.data());
        },
        bytes, error))
        << error;
    return bytes;
}

// The desktop seen in a frame: each pixel the desktop's pixel under its centre.
TBitmap32 SampledDown(const TBitmap32& desktop, SIZE frame) {
    TBitmap32 sampled(frame.cx, frame.cy);
    for (int y = 0; y < frame.cy; ++y)
        for (int x = 0; x < frame.cx; ++x)
            sampled.ScanLine(y)[x] = desktop.ScanLine(static_cast<int>((2LL * y + 1) * desktop.Height() / (2LL * frame.cy)))
                [(2LL * x + 1) * desktop.Width() / (2LL * frame.cx)];
    return sampled;
}

bool Near(std::uint32_t p, std::uint32_t q, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > tolerance)
            return false;
    return true;
}

struct RegionCheck {
    int inside = 0;  // reference pixels whose neighbourhood is one colour
    int wrong = 0;   // of them, those the frame shows in another colour
    std::string first;
};

// The frame against the reference inside the reference's regions: wherever the
// reference is one colour margin pixels around (its regions less their edges, where
// the two scalings may take the neighbouring pixel), the frame shows that colour.
RegionCheck CompareRegions(const TBitmap32& frame, const TBitmap32& reference, int margin, int tolerance) {
    RegionCheck check;
    for (int y = margin; y + margin < reference.Height(); ++y)
        for (int x = margin; x + margin < reference.Width(); ++x) {
            const std::uint32_t colour = reference.ScanLine(y)[x];
            bool flat = true;
            for (int dy = -margin; dy <= margin && flat; ++dy)
                for (int dx = -margin; dx <= margin && flat; ++dx)
                    flat = Near(reference.ScanLine(y + dy)[x + dx], colour, tolerance);
            if (!flat) continue;
            ++check.inside;
            if (!Near(frame.ScanLine(y)[x], colour, tolerance) && check.wrong++ == 0)
                check.first = "at " + std::to_string(x) + "," + std::to_string(y);
        }
    return check;
}

}  // namespace

// A frame smaller than the desktop it stands for (the settings window's preview)
// shows the desktop's composition scaled down: the style decided on the desktop
// (AUTO on both sides of each threshold), the picture placed, cut and tiled as there.
// Checked region by region against the desktop-sized wallpaper seen at the frame's
// size, for a bitmap and for a JPEG (decoded at a reduced scale for the frame);
// with the desktop's size for the frame, the call is the desktop's own.
TEST(FitPictureFile, AFrameForALargerDesktopShowsTheDesktopScaledDown) {
    testsupport::ScratchDir dir;
    const SIZE desktop{800, 600}, preview{154, 114};
    const struct {
        int w, h;
        std::uint32_t style;
        TWallpaperFit fit;  // on the desktop
        SIZE desktop;
    } cases[] = {
        {400, 300, kCenter, TWallpaperFit::Center, desktop},
        {1000, 700, kCenter, TWallpaperFit::Center, desktop},  // cut on all four sides
        {160, 120, kTile, TWallpaperFit::Tile, desktop},       // five copies across
        {1000, 700, kTile, TWallpaperFit::Tile, desktop},      // one cut copy
        {400, 300, kStretch, TWallpaperFit::Stretch, desktop},
        {640, 256, kBestFit, TWallpaperFit::BestFit, desktop},  // bands above and below
        {200, 400, kBestFit, TWallpaperFit::BestFit, desktop},  // bands beside
        {480, 600, kAuto, TWallpaperFit::Stretch, desktop},     // 0.6 of the desktop
        {470, 600, kAuto, TWallpaperFit::BestFit, desktop},     // just below 0.6
        {410, 420, kAuto, TWallpaperFit::BestFit, desktop},     // just above 0.35
        {400, 420, kAuto, TWallpaperFit::Center, desktop},      // 0.35
        {410, 300, kAuto, TWallpaperFit::Center, desktop},      // just above 0.25
        {400, 300, kAuto, TWallpaperFit::Tile, desktop},        // 0.25
        {1603, 1201, kAuto, TWallpaperFit::Stretch, SIZE{1280, 1024}},
    };
    for (const auto& c : cases) {
        CWallpaperLayout layout;
        ASSERT_TRUE(LayoutWallpaper(c.w, c.h, c.desktop.cx, c.desktop.cy, c.style, layout));
        ASSERT_EQ(layout.Fit, c.fit) << c.w << "x" << c.h;
        const std::string name = std::to_string(c.w) + "x" + std::to_string(c.h);
        Quarters(c.w, c.h).SaveToBmpFile(dir.File(name + ".bmp"));
        dir.Write(name + ".jpg", QuartersJpeg(c.w, c.h));
        const struct {
            const char* ext;
            int margin, tolerance;  // the decoder's smoothing across the quarters' edges
        } kinds[] = {{".bmp", 1, 2}, {".jpg", 3, 24}};
        for (const auto& kind : kinds) {
            const std::string file = dir.File(name + kind.ext);
            SCOPED_TRACE(name + kind.ext + " style " + std::to_string(c.style) + " on " +
                         std::to_string(c.desktop.cx) + "x" + std::to_string(c.desktop.cy));
            TBitmap32 wallpaper, alone, frame;
            std::string reason;
            ASSERT_TRUE(FitPictureFile(file, kBackground, c.style, c.desktop, wallpaper, reason)) << reason;
            ASSERT_TRUE(FitPictureFile(file, kBackground, c.style, c.desktop, c.desktop, alone, reason)) << reason;
            EXPECT_EQ(Compare(alone, wallpaper).largest, 0);
            ASSERT_TRUE(FitPictureFile(file, kBackground, c.style, c.desktop, preview, frame, reason, false)) << reason;
            ASSERT_EQ(frame.Width(), preview.cx);
            ASSERT_EQ(frame.Height(), preview.cy);
            const RegionCheck check =
                CompareRegions(frame, SampledDown(wallpaper, preview), kind.margin, kind.tolerance);
            EXPECT_GE(check.inside, preview.cx * preview.cy / 5);
            EXPECT_EQ(check.wrong, 0) << check.first;
        }
    }
}
