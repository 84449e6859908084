// The screen saver's kernel: the transition counter and choice, the saver's own
// image order on real files of a temporary install folder, the picture fitted by
// style over the background, a whole paint into a window of the test and the
// preview picture.
#include "Scrkernel.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Application.h"
#include "Bmpfile.h"
#include "Files.h"
#include "Fittedpicture.h"
#include "Gr32utils.h"
#include "ImageFixtures.h"
#include "InstallFolder.h"
#include "Prjenv.h"
#include "Randomsteps.h"
#include "Savertest.h"
#include "Scrpreviewimageform.h"
#include "Seams.h"

using bitmap32::TBitmap32;

namespace {

// Switch strings with the given switches on, the 15 of the saver.
std::string Switches(const std::set<int>& on) {
    std::string text(15, '0');
    for (int i : on) text[14 - i] = '1';
    return text;
}

std::uint32_t Opaque(COLORREF c) { return 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }

const COLORREF kColours[] = {RGB(200, 30, 30), RGB(30, 200, 30), RGB(30, 30, 200), RGB(200, 200, 30),
                             RGB(30, 200, 200)};

class Kernel : public ::testing::Test {
protected:
    void SetUp() override { CPrjEnv::SetModuleFileNameForTesting(install_.File("zelvoscr.exe")); }
    void TearDown() override { CPrjEnv::SetModuleFileNameForTesting(""); }

    // Pictures of one colour each as images\<n>.bmp, the scheme naming them as given
    // (missing ones are named but not written).
    void SaveScheme(const std::vector<std::string>& names, const std::set<int>& missing = {}) {
        CImageSet set;
        for (size_t i = 0; i < names.size(); ++i) {
            set.Add(CImageRec(names[i]));
            if (missing.count(static_cast<int>(i))) continue;
            ASSERT_TRUE(install_.Write("images\\" + std::to_string(i) + ".bmp",
                                       testsupport::BmpBytes(8, 6, kColours[i % 5])));
        }
        ASSERT_TRUE(set.SaveToXMLFile(install_.Config() + "Default.ims"));
    }
    std::vector<std::string> Names(int count) const {
        std::vector<std::string> names;
        for (int i = 0; i < count; ++i) names.push_back("images\\" + std::to_string(i) + ".bmp");
        return names;
    }
    void SaveOptions(std::uint32_t order = CChangeOrder::coSequential, const std::string& switches = Switches({}),
                     std::uint32_t style = CWallpaperStyleEx::wsStretch) {
        CImageOptions image;
        image.WallpaperStyle.Value = style;
        image.ChangeOrder.Value = order;
        ASSERT_TRUE(image.SaveToXMLFile(install_.Config() + "ImgOpts.xml"));
        CZelvoOptions program;
        program.ScrTransitionEffectSwitches = switches;
        ASSERT_TRUE(program.SaveToXMLFile(install_.Config() + "ZelvoOpts.xml"));
    }

    testsupport::TempInstallFolder install_;
};

}  // namespace

TEST(TransitionChoice, SwitchStringsPickTheirTransitions) {
    const struct {
        const char* what;
        std::string switches;
        int enabled;
        std::vector<int> firstChoices;  // of the first picture, by random values 0 and 1
    } cases[] = {
        {"only the last character on", "000000000000001", 1, {0, 0}},
        {"all off", "000000000000000", 0, {-1, -1}},
        {"only switch 17 of 18", "100000000000000000", 1, {-1, -1}},
        {"a bad character keeps what lies right of it", "1x0", 0, {-1, -1}},
        {"0, 5 and 11: Zoom In or Slide Down first", Switches({0, 5, 11}), 3, {5, 11}},
        {"two: the second first", Switches({3, 9}), 2, {9, 9}},
        {"all fifteen: never the first", Switches({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}), 15, {1, 2}},
        {"empty: the defaults are not taken", "", 0, {-1, -1}},
    };
    for (const auto& c : cases) {
        int enabled = -1;
        const std::vector<bool> on = ReadTransitionSwitches(c.switches, enabled);
        EXPECT_EQ(enabled, c.enabled) << c.what;
        for (int random = 0; random < 2; ++random) {
            const int counter = NextTransitionCounter(1, enabled, random);
            EXPECT_EQ(enabled > 0 ? ChooseTransition(counter, on) : -1, c.firstChoices[random]) << c.what;
        }
    }
}

TEST(TransitionChoice, CounterAlternatesForTwoAndNeverRepeatsForMore) {
    int counter = 1;
    for (int expected : {2, 1, 2, 1}) EXPECT_EQ(counter = NextTransitionCounter(counter, 2, 12345), expected);
    EXPECT_EQ(NextTransitionCounter(7, 1, 99), 1);
    EXPECT_EQ(NextTransitionCounter(7, 0, 99), 7);
    for (int enabled = 3; enabled <= 6; ++enabled)
        for (int current = 1; current <= enabled; ++current) {
            std::set<int> reached;
            for (int random = 0; random <= 32767; ++random) reached.insert(NextTransitionCounter(current, enabled, random));
            EXPECT_EQ(reached.count(current), 0u) << current << " of " << enabled;
            EXPECT_EQ(static_cast<int>(reached.size()), enabled - 1) << current << " of " << enabled;
            EXPECT_GE(*reached.begin(), 1);
            EXPECT_LE(*reached.rbegin(), enabled);
        }
    // The walk over the switches that are on wraps; it never loops.
    const std::vector<bool> on = {false, true, false, false, true};
    const struct { int counter, chosen; } walks[] = {{1, 1}, {2, 4}, {3, 1}, {4, 4}, {0, 4}, {-1, 1}, {2147483647, 1}};
    for (const auto& w : walks) EXPECT_EQ(ChooseTransition(w.counter, on), w.chosen) << w.counter;
    EXPECT_EQ(ChooseTransition(3, std::vector<bool>(15, false)), -1);
}

TEST_F(Kernel, ImageOrderOnRealFiles) {
    const std::string absolute = install_.File("images\\0.bmp");
    const struct {
        const char* what;
        std::vector<std::string> names;
        std::set<int> missing;
        std::vector<int> indices;  // after each LoadNextImage
        bool found;
    } cases[] = {
        {"five, the third missing, skipped within one paint", Names(5), {2}, {1, 3, 4, 0, 1}, true},
        {"one: always it", Names(1), {}, {0, 0, 0}, true},
        {"two: they alternate, the second first", Names(2), {}, {1, 0, 1}, true},
        {"absolute and relative names", {absolute, "images\\1.bmp"}, {}, {1, 0}, true},
        {"none found: the index stays", Names(3), {0, 1, 2}, {0, 0}, false},
        {"an empty scheme", {}, {}, {0}, false},
    };
    for (const auto& c : cases) {
        SaveScheme(c.names, c.missing);
        SaveOptions();
        CScrKernel kernel;
        kernel.ScreenBitmap->SetSize(16, 12);
        for (int expected : c.indices) {
            const std::uint32_t before = kernel.ScreenBitmap->Pixel32(8, 6);
            EXPECT_EQ(kernel.LoadNextImage(), c.found) << c.what;
            EXPECT_EQ(kernel.ImageIndex, expected) << c.what;
            // The picture fills the screen bitmap; nothing found leaves it.
            EXPECT_EQ(kernel.ScreenBitmap->Pixel32(8, 6), c.found ? Opaque(kColours[expected]) : before) << c.what;
        }
        for (int i = 0; i < 5; ++i) classlib::DeleteFile(install_.File("images\\" + std::to_string(i) + ".bmp"));
    }
}

TEST_F(Kernel, RandomOrderNeverTakesTheCurrentOrThePreviousImage) {
    SaveScheme(Names(5));
    SaveOptions(CChangeOrder::coRandom);
    CScrKernel kernel;
    kernel.ScreenBitmap->SetSize(4, 4);
    int state = 0;
    testsupport::ScopedRandomSource random([&state] {
        state = (state * 75 + 74) % 65537;
        return state & 0x7FFF;
    });
    std::set<int> seen;
    for (int i = 0; i < 60; ++i) {
        const int current = kernel.ImageIndex;
        ASSERT_TRUE(kernel.LoadNextImage());
        EXPECT_NE(kernel.ImageIndex, current);
        EXPECT_NE(kernel.ImageIndex, (current + 4) % 5);
        seen.insert(kernel.ImageIndex);
    }
    EXPECT_EQ(seen.size(), 5u);
}

TEST_F(Kernel, RandomTriesThatMissAreFollowedByASweep) {
    // Only the first of four exists; every random value moves on by two, so the
    // tries from index 1 see only 3 and 1.
    SaveScheme(Names(4), {1, 2, 3});
    SaveOptions(CChangeOrder::coRandom);
    CScrKernel kernel;
    kernel.ScreenBitmap->SetSize(4, 4);
    kernel.ImageIndex = 1;
    testsupport::ScopedRandomSource random({1});
    EXPECT_TRUE(kernel.LoadNextImage());
    EXPECT_EQ(kernel.ImageIndex, 0);
}

// The process's own generator, as a saver run draws it: picture after picture the
// steps look like independent draws, with no cycle that a viewer could follow.
// Over 38 pictures 200 choices miss one of the 36 steps one time in eight even from
// a perfect source, so that run is longer.
TEST_F(Kernel, RandomOrderStepsLookIndependent) {
    const struct { int count, choices; } cases[] = {{5, 200}, {38, 1000}};
    for (const auto& c : cases) {
        SaveScheme(Names(c.count));
        SaveOptions(CChangeOrder::coRandom);
        CScrKernel kernel;
        kernel.ScreenBitmap->SetSize(4, 4);
        std::vector<int> indices{kernel.ImageIndex};
        for (int i = 0; i < c.choices; ++i) {
            ASSERT_TRUE(kernel.LoadNextImage()) << c.count;
            indices.push_back(kernel.ImageIndex);
        }
        EXPECT_TRUE(testsupport::StepsLookIndependent(testsupport::StepsOf(indices, c.count), c.count, true))
            << c.count << " pictures";
    }
}

TEST_F(Kernel, PictureFittedByStyleOverTheBackground) {
    const bitmap32::TColor32 tl = 0xFFC02020, tr = 0xFF20C020, bl = 0xFF2020C0, br = 0xFFE0E0E0;
    const std::uint32_t bkg = 0xFF010203;  // the class library's 0x00030201
    const auto quadrants = [&](int w, int h) {
        TBitmap32 picture(w, h);
        picture.FillRect(0, 0, w / 2, h / 2, tl);
        picture.FillRect(w / 2, 0, w, h / 2, tr);
        picture.FillRect(0, h / 2, w / 2, h, bl);
        picture.FillRect(w / 2, h / 2, w, h, br);
        return picture;
    };
    struct Spot {
        int x, y;
        std::uint32_t colour;
    };
    const struct {
        std::uint32_t style;
        int w, h;
        std::vector<Spot> spots;
    } cases[] = {
        {CWallpaperStyleEx::wsStretch, 100, 50, {{0, 0, tl}, {1023, 0, tr}, {0, 767, bl}, {1023, 767, br}}},
        // Fitted to 1024 x 512 at (0, 128): background strips above and below.
        {CWallpaperStyleEx::wsBestFit, 1000, 500,
         {{5, 127, bkg}, {5, 640, bkg}, {0, 128, tl}, {1023, 128, tr}, {0, 639, bl}, {1023, 639, br}}},
        // Unscaled at (212, 184).
        {CWallpaperStyleEx::wsCenter, 600, 400,
         {{211, 184, bkg}, {212, 183, bkg}, {212, 184, tl}, {811, 184, tr}, {212, 583, bl}, {811, 583, br},
          {812, 583, bkg}, {811, 584, bkg}}},
        // Copies 300 x 200 apart from (0, 0), the last ones cut.
        {CWallpaperStyleEx::wsTile, 300, 200,
         {{0, 0, tl}, {299, 0, tr}, {300, 0, tl}, {0, 200, tl}, {900, 600, tl}, {1023, 767, bl}, {750, 700, br}}},
        // A small picture under AUTO is tiled.
        {CWallpaperStyleEx::wsAuto, 40, 30, {{0, 0, tl}, {39, 29, br}, {40, 30, tl}, {1000, 750, tl}}},
        {CWallpaperStyleEx::wsCenter, 0, 0, {{0, 0, bkg}, {512, 384, bkg}}},  // no picture: the background
    };
    SaveOptions();
    CScrKernel kernel;
    kernel.ImageOptions.BkgColor = 0x00030201;
    for (const auto& c : cases) {
        kernel.ImageOptions.WallpaperStyle.Value = c.style;
        classlib::TBitmap screen(1024, 768);
        TBitmap32 picture = quadrants(c.w, c.h);
        kernel.DrawImageByStyle(screen, picture);
        ASSERT_EQ(screen.Width(), 1024);
        ASSERT_EQ(screen.Height(), 768);
        for (const Spot& s : c.spots)
            EXPECT_EQ(screen.Pixel32(s.x, s.y), s.colour) << "style " << c.style << " " << c.w << "x" << c.h << " at "
                                                          << s.x << ", " << s.y;
    }
    // An empty screen bitmap stays empty.
    classlib::TBitmap empty;
    TBitmap32 picture = quadrants(10, 10);
    kernel.DrawImageByStyle(empty, picture);
    EXPECT_TRUE(empty.Empty());
}

// A picture file reaches the screen bitmap through the shared fitted path (a JPEG
// decoded no larger than it shows, straight into the frame), pixel for pixel as that
// path fits it, over the background; a file that does not load leaves the screen
// bitmap as it was and says why.
TEST_F(Kernel, PictureFilesTakeTheSharedFittedPath) {
    const int w = 1603, h = 1201;  // odd, so that reduced sizes round
    std::vector<std::uint8_t> samples(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &samples[(static_cast<size_t>(y) * w + x) * 3];
            p[0] = static_cast<std::uint8_t>(x * 255 / w);
            p[1] = static_cast<std::uint8_t>(y * 255 / h);
            p[2] = static_cast<std::uint8_t>((x ^ y) & 0xFF);
        }
    const std::string jpeg = testsupport::EncodeJpeg(w, h, 3, samples, 90);
    ASSERT_TRUE(install_.Write("images\\photo.jpg", jpeg));
    ASSERT_TRUE(install_.Write("images\\cut.jpg", jpeg.substr(0, jpeg.size() / 2)));
    ASSERT_TRUE(install_.Write("images\\text.jpg", "no JPEG data at all"));
    ASSERT_TRUE(install_.Write("images\\small.bmp", testsupport::BmpBytes(300, 200, kColours[3])));
    ASSERT_TRUE(install_.Write("images\\small.tif", testsupport::BmpBytes(300, 200, kColours[3])));
    SaveOptions();
    CScrKernel kernel;
    kernel.ImageOptions.BkgColor = 0x00030201;
    const std::uint32_t styles[] = {CWallpaperStyleEx::wsCenter, CWallpaperStyleEx::wsTile,
                                    CWallpaperStyleEx::wsStretch, CWallpaperStyleEx::wsAuto,
                                    CWallpaperStyleEx::wsBestFit};
    for (const char* name : {"photo.jpg", "small.bmp"})
        for (std::uint32_t style : styles)
            for (SIZE screenSize : {SIZE{1024, 768}, SIZE{320, 240}}) {
                SCOPED_TRACE(std::string(name) + " style " + std::to_string(style) + " on " +
                             std::to_string(screenSize.cx));
                kernel.ImageOptions.WallpaperStyle.Value = style;
                const std::string file = install_.File(std::string("images\\") + name);
                classlib::TBitmap screen(screenSize.cx, screenSize.cy);
                ASSERT_TRUE(kernel.DrawImageByStyle(screen, file)) << kernel.LoadError;
                TBitmap32 fitted;
                std::string reason;
                ASSERT_TRUE(FitPictureFile(file, 0xFF010203, style, screenSize, fitted, reason)) << reason;
                int differ = 0;
                for (int y = 0; y < screenSize.cy; ++y)
                    for (int x = 0; x < screenSize.cx; ++x) differ += screen.Pixel32(x, y) != fitted.Pixel(x, y);
                EXPECT_EQ(differ, 0);
            }
    // The whole-picture drawing of a bitmap file gives the same screen.
    kernel.ImageOptions.WallpaperStyle.Value = CWallpaperStyleEx::wsCenter;
    classlib::TBitmap fromFile(640, 480), fromPicture(640, 480);
    ASSERT_TRUE(kernel.DrawImageByStyle(fromFile, install_.File("images\\small.bmp")));
    TBitmap32 whole;
    ASSERT_TRUE(kx::graph::CGr32Utils::GetInstance().LoadImageFile(install_.File("images\\small.bmp"), whole, true));
    kernel.DrawImageByStyle(fromPicture, whole);
    for (int y = 0; y < 480; y += 5)
        for (int x = 0; x < 640; x += 5) ASSERT_EQ(fromFile.Pixel32(x, y), fromPicture.Pixel32(x, y));

    for (const char* name : {"cut.jpg", "text.jpg", "small.tif", "missing.jpg"}) {
        classlib::TBitmap screen(64, 48);
        screen.Canvas().Brush.Color = 0x00112233;
        screen.Canvas().FillRect(classlib::Rect(0, 0, 64, 48));
        const std::uint32_t before = screen.Pixel32(10, 10);
        EXPECT_FALSE(kernel.DrawImageByStyle(screen, install_.File(std::string("images\\") + name))) << name;
        EXPECT_FALSE(kernel.LoadError.empty()) << name;
        EXPECT_EQ(screen.Width(), 64) << name;
        EXPECT_EQ(screen.Pixel32(10, 10), before) << name;
        EXPECT_EQ(screen.Pixel32(63, 47), before) << name;
    }

    // The kernel composes each picture where it composed the last: rows of a picture
    // that broke off never show through the background of the next one.
    classlib::TBitmap screen(640, 480);
    kernel.ImageOptions.WallpaperStyle.Value = CWallpaperStyleEx::wsStretch;
    EXPECT_FALSE(kernel.DrawImageByStyle(screen, install_.File("images\\cut.jpg")));
    kernel.ImageOptions.WallpaperStyle.Value = CWallpaperStyleEx::wsCenter;
    ASSERT_TRUE(kernel.DrawImageByStyle(screen, install_.File("images\\small.bmp"))) << kernel.LoadError;
    TBitmap32 fitted;
    std::string reason;
    ASSERT_TRUE(FitPictureFile(install_.File("images\\small.bmp"), 0xFF010203, CWallpaperStyleEx::wsCenter,
                               SIZE{640, 480}, fitted, reason))
        << reason;
    int differ = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) differ += screen.Pixel32(x, y) != fitted.Pixel(x, y);
    EXPECT_EQ(differ, 0);
}

TEST_F(Kernel, PaintBringsTheNextPictureIntoTheWindow) {
    const COLORREF old = RGB(0x10, 0x20, 0x30);
    savertest::TestWindow window(320, 240, old);
    SaveScheme(Names(2));
    const struct {
        const char* what;
        std::string switches;
        int stopAtCall;  // the step call that answers false (0: none)
        int minSteps;    // calls of the step callback
        bool drawn;
    } cases[] = {
        {"no transition: drawn at once", Switches({}), 0, 1, true},
        {"Zoom Out", Switches({6}), 0, 54, true},
        {"a stop while the picture loaded: nothing drawn", Switches({6}), 1, 1, false},
    };
    for (const auto& c : cases) {
        SaveOptions(CChangeOrder::coSequential, c.switches);
        window.Fill(old);
        CScrKernel kernel;
        int calls = 0;
        kernel.PaintNext(window.Handle(), [&](unsigned) { return ++calls != c.stopAtCall; });
        EXPECT_GE(calls, c.minSteps) << c.what;
        EXPECT_EQ(kernel.ImageIndex, 1) << c.what;
        EXPECT_EQ(kernel.ScreenBitmap->Width(), 320) << c.what;
        const savertest::Frame frame = savertest::GrabWindow(window.Handle());
        const std::uint32_t want = (c.drawn ? Opaque(kColours[1]) : Opaque(old)) & 0xFFFFFF;
        for (int y = 0; y < 240; y += 7)
            for (int x = 0; x < 320; x += 7) ASSERT_EQ(frame.At(x, y), want) << c.what << " at " << x << ", " << y;
    }
    // No window, or nothing to show: nothing happens.
    CScrKernel kernel;
    kernel.PaintNext(nullptr, [](unsigned) { return true; });
    EXPECT_EQ(kernel.ImageIndex, 0);
}

// The saver's own copies onto the screen, whole: a picture of the window's size,
// shown unscaled, goes into the 32-bit screen bitmap in place (over the picture
// before it) and from there onto the window, at once or by each transition; its
// first and last rows and columns show exactly, also where odd sides leave the
// transitions a narrow last piece.
TEST_F(Kernel, PaintCopiesThePictureToItsLastRowAndColumn) {
    const int W = 333, H = 247;
    savertest::TestWindow window(W, H, RGB(0x10, 0x20, 0x30));
    classlib::TBitmap codes;
    savertest::PaintPositionCodes(codes, W, H);
    codes.SaveToFile(install_.File("images\\codes.bmp"));
    ASSERT_TRUE(install_.Write("images\\flat.bmp", testsupport::BmpBytes(W, H, kColours[0])));
    CImageSet set;
    // The first paint takes the second entry.
    for (const char* name : {"images\\codes.bmp", "images\\flat.bmp"}) set.Add(CImageRec(name));
    ASSERT_TRUE(set.SaveToXMLFile(install_.Config() + "Default.ims"));
    for (int transition = -1; transition < kScrTransitionCount; ++transition) {
        const std::string what = transition < 0 ? "no transition" : kScrTransitions[transition].Name;
        SCOPED_TRACE(what);
        SaveOptions(CChangeOrder::coSequential, transition < 0 ? Switches({}) : Switches({transition}),
                    CWallpaperStyleEx::wsCenter);
        window.Fill(RGB(0x10, 0x20, 0x30));
        CScrKernel kernel;
        for (int paint = 0; paint < 2; ++paint) kernel.PaintNext(window.Handle(), [](unsigned) { return true; });
        ASSERT_EQ(kernel.ImageIndex, 0);
        ASSERT_EQ(kernel.ScreenBitmap->PixelFormat(), classlib::pf32bit);
        const savertest::Frame frame = savertest::GrabWindow(window.Handle());
        ASSERT_EQ(frame.width, W);
        ASSERT_EQ(frame.height, H);
        int differ = 0;
        std::string first;
        const auto check = [&](int x, int y) {
            if (frame.At(x, y) == savertest::PositionCode(x, y)) return;
            if (differ++ == 0) first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        };
        for (int x = 0; x < W; ++x) check(x, 0), check(x, H - 1);
        for (int y = 0; y < H; ++y) check(0, y), check(W - 1, y);
        EXPECT_EQ(differ, 0) << "first at " << first;
    }
}

TEST_F(Kernel, PreviewStretchesTheBuiltInPictureOverTheWindow) {
    testsupport::ScopedApplication application;
    auto* form = classlib::Application->CreateForm<TScrPreviewImageForm>();
    ASSERT_EQ(ScrPreviewImageForm, form);
    EXPECT_EQ(form->Caption(), "ScrPreviewImageForm");
    ASSERT_EQ(form->Picture.Width(), 152);
    ASSERT_EQ(form->Picture.Height(), 112);
    BITMAP shown{};
    ASSERT_TRUE(GetObjectA(form->Image1->Bitmap(), sizeof shown, &shown));
    EXPECT_EQ(shown.bmWidth, 152);

    savertest::TestWindow window(200, 150, RGB(0, 0, 0));
    SaveScheme(Names(2));  // the user's images play no part
    CScrKernel kernel;
    kernel.PaintPreview(window.Handle());
    const savertest::Frame frame = savertest::GrabWindow(window.Handle());
    const classlib::TBitmap& picture = *form->Picture.AsBitmap();
    // Each pixel is one of the picture's near the place it maps to (the scaling's
    // rounding is the system's).
    int mismatches = 0;
    for (int y = 0; y < 150; y += 3) {
        for (int x = 0; x < 200; x += 3) {
            const int px = x * 152 / 200, py = y * 112 / 150;
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = (picture.Pixel32(px + dx, py + dy) & 0xFFFFFF) == frame.At(x, y);
            mismatches += !found;
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(kernel.ImageIndex, 0);
    classlib::Free(form);
    EXPECT_EQ(ScrPreviewImageForm, nullptr);
}
