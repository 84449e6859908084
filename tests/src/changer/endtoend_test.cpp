// One change-now request from end to end, across processes: zelvo.exe in an install
// folder whose path has blanks writes its command file and starts the launcher,
// which composes the next image with the proverb and the calendar at desktop size
// and sets it as the wallpaper.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "Bmpfile.h"
#include "Changertest.h"
#include "CommandLine.h"
#include "DateTime.h"
#include "Defaultdata.h"
#include "Files.h"
#include "Graphics.h"
#include "Imageoptions.h"
#include "Imageset.h"
#include "InstallFolder.h"
#include "Processes.h"
#include "Registryguard.h"
#include "Strings.h"

namespace {

using changertest::kDesktopKey;
using changertest::kStateKey;
using changertest::WindowsWallpaper;

std::uint32_t Opaque(COLORREF c) {
    return 0xFF000000u | (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

int ChangedPixels(const classlib::TBitmap& bitmap, std::uint32_t colour, const RECT& r) {
    int count = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) count += bitmap.Pixel32(x, y) != colour;
    return count;
}

bool ReadState(const char* name, std::string& bytes) {
    DWORD type = 0;
    return testsupport::ReadRegistryValue(HKEY_CURRENT_USER, kStateKey, name, type, bytes);
}

// Two one-colour pictures of different sizes, each centred by AUTO on a desktop of
// the test screen's size (between a quarter and 0.35 of its area).
struct Picture {
    const char* file;
    int width, height;
    COLORREF colour;
};
const Picture kPictures[] = {
    {"images\\Red Box.bmp", 700, 520, RGB(0xC0, 0x20, 0x20)},
    {"images\\Green Box.bmp", 640, 600, RGB(0x20, 0xB0, 0x40)},
};
const COLORREF kBackground = RGB(0x20, 0x40, 0x60);

}  // namespace

TEST(ChangeNowEndToEnd, ZelvoChangesTheWallpaperToTheNextImage) {
    changertest::ChangeGuard guard;
    RegDeleteKeyA(HKEY_CURRENT_USER, kStateKey);  // a first run

    // The shipped data, with an image scheme of the test's own pictures and no pane
    // over them, so that the picture and the background can be told exactly.
    testsupport::TempInstallFolder base;
    const std::string relative = "Program Files\\Zelvo Suite\\";
    const std::string install = base.File(relative);
    ASSERT_TRUE(classlib::ForceDirectories(install));
    ASSERT_TRUE(testsupport::InstallDefaultData(install));
    for (const char* program : {"zelvo.exe", "zelvocfg.exe"})
        ASSERT_TRUE(CopyFileA(testsupport::ProgramPath(program).c_str(), (install + program).c_str(), FALSE));
    CImageSet scheme;
    for (const Picture& p : kPictures) {
        ASSERT_TRUE(base.Write(relative + p.file, testsupport::BmpBytes(p.width, p.height, p.colour)));
        scheme.Add(CImageRec(p.file));
    }
    ASSERT_TRUE(scheme.SaveToXMLFile(install + "config\\Test Boxes.ims"));
    CImageOptions options;
    options.SchemeName = "Test Boxes";
    options.BkgColor = kBackground;
    options.GlassPaneName = "(None)";
    ASSERT_TRUE(options.SaveToXMLFile(install + "config\\ImgOpts.xml"));

    const int W = GetSystemMetrics(SM_CXVIRTUALSCREEN), H = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    const std::uint32_t background = Opaque(kBackground);
    testsupport::ScratchDir elsewhere;
    std::string lastIndex;
    for (int run = 0; run < 2; ++run) {
        const classlib::TDateTime before = classlib::Now();
        ASSERT_EQ(testsupport::RunProgram(testsupport::Quote(install + "zelvo.exe"), 30000, elsewhere.Path()), 0);
        ASSERT_TRUE(changertest::WaitForProgramToEnd(install + "zelvocfg.exe")) << run;
        EXPECT_FALSE(classlib::FileExists(install + "zelvocmd.xml")) << run;
        EXPECT_FALSE(classlib::FileExists(install + "TmpWPImg.BMP")) << run;
        EXPECT_TRUE(classlib::SameText(testsupport::ReadRegistryString(HKEY_CURRENT_USER, kDesktopKey, "Wallpaper"),
                                       WindowsWallpaper()))
            << run;

        // The state names the image shown and the time of the change.
        std::string index, time;
        ASSERT_TRUE(ReadState("LastChgImgIndex", index)) << run;
        ASSERT_EQ(index.size(), 4u) << run;
        ASSERT_TRUE(ReadState("LastImgChgDateTime", time)) << run;
        ASSERT_EQ(time.size(), 8u) << run;
        double changed = 0;
        std::memcpy(&changed, time.data(), 8);
        EXPECT_GE(changed, before - 1.0 / 86400) << run;
        EXPECT_NE(index, lastIndex) << "the second run shows the next image";
        lastIndex = index;
        std::uint32_t shown = 0;
        std::memcpy(&shown, index.data(), 4);
        ASSERT_LT(shown, 2u) << run;
        const Picture& p = kPictures[shown];

        classlib::TBitmap wallpaper;
        ASSERT_NO_THROW(wallpaper.LoadFromFile(WindowsWallpaper())) << run;
        ASSERT_EQ(wallpaper.Width(), W) << run;
        ASSERT_EQ(wallpaper.Height(), H) << run;
        // The picture centred, unscaled, over the background colour.
        const int left = (W - p.width) / 2, top = (H - p.height) / 2;
        EXPECT_EQ(ChangedPixels(wallpaper, Opaque(p.colour), {left, top, left + p.width, top + p.height}), 0)
            << p.file;
        EXPECT_EQ(ChangedPixels(wallpaper, background, {0, 0, left, H}), 0) << p.file;
        EXPECT_EQ(ChangedPixels(wallpaper, background, {left, top + p.height, W / 2, H}), 0) << p.file;
        // The proverb at the top right and the calendar at the bottom right (their
        // default places) change the background there.
        EXPECT_GT(ChangedPixels(wallpaper, background, {W / 2, 0, W, top}), 100) << p.file;
        EXPECT_GT(ChangedPixels(wallpaper, background, {left + p.width, top + p.height, W, H}), 1000) << p.file;
    }
}
