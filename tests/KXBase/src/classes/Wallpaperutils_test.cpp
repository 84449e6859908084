/*
 * Drives the wallpaper utility against the live registry and Windows folder. SetWallpaper copies a
 * bitmap onto Wallpaper.BMP in the Windows folder, writes TileWallpaper and WallpaperStyle, and
 * makes the system call that stores the target as Wallpaper. With AUTO it first reads the bitmap
 * and picks a style with AutoStyleForArea from the image's share of the screen. The fixture saves
 * the target's bytes and the three registry values in SetUp and restores them in TearDown, which
 * also resets the injected system call. Failure tests preset odd values and a text target, then
 * check that neither changed.
 */
#include "Wallpaperutils.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "Bmpfile.h"
#include "Files.h"
#include "Strings.h"
#include "Registryguard.h"
#include "ScratchDir.h"

using kx::win::AutoStyleForArea;
using kx::win::CWallpaperStyle;
using kx::win::CWallpaperUtils;

namespace {
// All three values live under this key of the current user.
const char kDesktopKey[] = "Control Panel\\Desktop";

// Joins TileWallpaper and WallpaperStyle with a slash, so "1/0" is tiled, "0/2" stretched and
// "0/0" centred, as the tests below expect.
std::string Style(HKEY root = HKEY_CURRENT_USER) {
    return testsupport::ReadRegistryString(root, kDesktopKey, "TileWallpaper") + "/" +
           testsupport::ReadRegistryString(root, kDesktopKey, "WallpaperStyle");
}

// Has the shape of the injectable system wallpaper call and reports failure without acting, so
// SetWallpaper must go on to its other route.
BOOL FailingSystemCall(const char*) { return FALSE; }

// Each test sets the wallpaper of the test prefix; the values and the Windows
// folder's Wallpaper.BMP are put back afterwards.
class WallpaperTest : public ::testing::Test {
protected:
    void SetUp() override {
        target_ = CWallpaperUtils::GetInstance().TargetPath();
        hadTarget_ = classlib::FileExists(target_);
        if (hadTarget_) targetBytes_ = classlib::ReadFileBytes(target_);
        // The order of the names fixes saved_[0] as TileWallpaper and saved_[1] as WallpaperStyle,
        // which PresetDesktop and the removal test index directly.
        for (const char* name : {"TileWallpaper", "WallpaperStyle", "Wallpaper"})
            saved_.emplace_back(new testsupport::SavedRegistryValue(HKEY_CURRENT_USER, kDesktopKey, name));
    }
    void TearDown() override {
        // The injected call is reset first so that later tests reach the real system call; the
        // target is rewritten, or deleted if it did not exist before.
        CWallpaperUtils::SetSystemWallpaperCallForTesting(nullptr);
        if (hadTarget_)
            WriteFile(target_, targetBytes_);
        else
            classlib::DeleteFile(target_);
        saved_.clear();
    }
    static void WriteFile(const std::string& path, const std::string& bytes) {
        // Truncating matters when the restored bytes are shorter than what a test left; binary
        // mode keeps bitmap bytes unchanged.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Known state that a failed set must leave alone.
    void PresetDesktop() {
        // A text target and the values 7 and 8, which no style writes, make any change by a failed
        // set show up.
        WriteFile(target_, "the bitmap the desktop shows");
        saved_[0]->SetString("7");
        saved_[1]->SetString("8");
    }
    std::string TargetBytes() const { return classlib::ReadFileBytes(target_); }

    testsupport::ScratchDir dir_;
    std::string target_;
    bool hadTarget_ = false;
    std::string targetBytes_;
    std::vector<std::unique_ptr<testsupport::SavedRegistryValue>> saved_;
};
}  // namespace

TEST(Wallpaperutils, TargetIsWallpaperBmpInTheWindowsFolder) {
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    // The folder keeps exactly one trailing backslash, and the target is that folder plus
    // Wallpaper.BMP.
    EXPECT_EQ(std::string(windows) + "\\", CWallpaperUtils::GetInstance().WindowsFolder());
    EXPECT_EQ(std::string(windows) + "\\Wallpaper.BMP", CWallpaperUtils::GetInstance().TargetPath());
    EXPECT_EQ(&CWallpaperUtils::GetInstance(), &CWallpaperUtils::GetInstance());
}

TEST(Wallpaperutils, AutoStyleByShareOfTheScreen) {
    // Worked: the screen is 1,310,720 pixels and a quarter of it is 327,680, which tiles, while
    // 327,681 centres; 70 % and 60 % stretch.
    const long long screen = 1280LL * 1024;
    const struct {
        long long image, screen;
        std::uint32_t expected;
    } cases[] = {
        {screen * 7 / 10, screen, CWallpaperStyle::wsStretch},
        {screen * 3 / 5, screen, CWallpaperStyle::wsStretch},  // single precision lifts 0.6 above 0.6
        {screen * 3 / 10, screen, CWallpaperStyle::wsCenter},
        {screen / 4 + 1, screen, CWallpaperStyle::wsCenter},
        {screen / 4, screen, CWallpaperStyle::wsTile},
        {screen / 5, screen, CWallpaperStyle::wsTile},
        {0, screen, CWallpaperStyle::wsTile},
        // Products beyond 32 bits still compare as areas.
        {60000LL * 60000, 70000LL * 70000, CWallpaperStyle::wsStretch},
        {30000LL * 30000, 70000LL * 70000, CWallpaperStyle::wsTile},
    };
    // Worked: 3.6e9 of 4.9e9 is about 73 % and 9e8 of 4.9e9 is about 18 %, both areas past 32
    // bits; each case starts at AUTO, so success must replace it.
    for (const auto& c : cases) {
        CWallpaperStyle style(CWallpaperStyle::wsAuto);
        EXPECT_TRUE(AutoStyleForArea(c.image, c.screen, style)) << c.image;
        EXPECT_EQ(c.expected, style.Value) << c.image << " of " << c.screen;
    }
    CWallpaperStyle style(CWallpaperStyle::wsAuto);
    EXPECT_FALSE(AutoStyleForArea(100, 0, style));  // no screen: no share to take
    EXPECT_EQ(CWallpaperStyle::wsAuto, style.Value);
}

TEST_F(WallpaperTest, EachStyleCopiesTheBytesAndWritesItsValues) {
    const std::string source = dir_.File("picture.bmp");
    const struct {
        std::uint32_t style;
        const char* values;  // TileWallpaper/WallpaperStyle
    } cases[] = {
        {CWallpaperStyle::wsCenter, "0/0"},
        {CWallpaperStyle::wsTile, "1/0"},
        {CWallpaperStyle::wsStretch, "0/2"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case writes a bitmap of a different width and colour, so a target left from the
        // previous case would fail the byte comparison.
        const std::string bytes = testsupport::BmpBytes(3 + n, 2, RGB(n, 0, 0));
        ++n;
        dir_.Write("picture.bmp", bytes);
        ASSERT_TRUE(CWallpaperUtils::GetInstance().SetWallpaper(source, CWallpaperStyle(c.style)));
        EXPECT_EQ(bytes, TargetBytes());
        EXPECT_EQ(c.values, Style());
        // The system call stores the target as the wallpaper.
        EXPECT_TRUE(classlib::SameText(target_, testsupport::ReadRegistryString(
                                                    HKEY_CURRENT_USER, kDesktopKey, "Wallpaper")));
    }
}

TEST_F(WallpaperTest, TheTargetItselfInAnyLetterCaseIsNotCopied) {
    const std::string bytes = testsupport::BmpBytes(4, 4);
    WriteFile(target_, bytes);
    // A copy onto itself would fail or truncate it.
    ASSERT_TRUE(CWallpaperUtils::GetInstance().SetWallpaper(classlib::LowerCase(target_),
                                                             CWallpaperStyle(CWallpaperStyle::wsTile)));
    // Equal bytes show the target was neither copied onto nor truncated, and the style values were
    // still written.
    EXPECT_EQ(bytes, TargetBytes());
    EXPECT_EQ("1/0", Style());
}

TEST_F(WallpaperTest, FailuresLeaveTheDesktopAlone) {
    PresetDesktop();
    dir_.Write("photo.jpg", "\xFF\xD8\xFF\xE0 not looked at");
    // AUTO knows only bitmaps; it is settled before anything is copied.
    EXPECT_FALSE(CWallpaperUtils::GetInstance().SetWallpaper(dir_.File("photo.jpg"),
                                                              CWallpaperStyle(CWallpaperStyle::wsAuto)));
    EXPECT_EQ("the bitmap the desktop shows", TargetBytes());
    EXPECT_EQ("7/8", Style());

    // A missing source with a fixed style fails as well and leaves both the file and the preset
    // values.
    EXPECT_FALSE(CWallpaperUtils::GetInstance().SetWallpaper(dir_.File("missing.bmp"),
                                                              CWallpaperStyle(CWallpaperStyle::wsCenter)));
    EXPECT_EQ("the bitmap the desktop shows", TargetBytes());
    EXPECT_EQ("7/8", Style());
}

TEST_F(WallpaperTest, StyleValuesThatCannotBeWrittenLeaveTheFileAlone) {
    PresetDesktop();
    dir_.Write("picture.bmp", testsupport::BmpBytes(2, 2));
    {
        // Denied() is asserted so the test cannot pass just because the denial did not take
        // effect; the denial ends with this scope.
        testsupport::DeniedRegistryWrites denied(HKEY_CURRENT_USER, kDesktopKey);
        ASSERT_TRUE(denied.Denied());
        EXPECT_FALSE(CWallpaperUtils::GetInstance().SetWallpaper(dir_.File("picture.bmp"),
                                                                  CWallpaperStyle(CWallpaperStyle::wsTile)));
    }
    // Though the source is readable, a failed value write leaves the target as preset.
    EXPECT_EQ("the bitmap the desktop shows", TargetBytes());
    EXPECT_EQ("7/8", Style());
    // The key's own security is back: the same set now goes through.
    EXPECT_TRUE(CWallpaperUtils::GetInstance().SetWallpaper(dir_.File("picture.bmp"),
                                                             CWallpaperStyle(CWallpaperStyle::wsTile)));
    EXPECT_EQ("1/0", Style());
}

TEST_F(WallpaperTest, AFailedCopyPutsBackStyleValuesThatWereNotThere) {
    WriteFile(target_, "the bitmap the desktop shows");
    // Removing both values lets the check below tell a restored absence apart from values written
    // empty.
    saved_[0]->Remove();
    saved_[1]->Remove();
    EXPECT_FALSE(CWallpaperUtils::GetInstance().SetWallpaper(dir_.File("missing.bmp"),
                                                              CWallpaperStyle(CWallpaperStyle::wsStretch)));
    DWORD type = 0;
    std::string bytes;
    // After the failed copy both values must be absent again, not merely reset to some text.
    EXPECT_FALSE(testsupport::ReadRegistryValue(HKEY_CURRENT_USER, kDesktopKey, "TileWallpaper", type, bytes));
    EXPECT_FALSE(testsupport::ReadRegistryValue(HKEY_CURRENT_USER, kDesktopKey, "WallpaperStyle", type, bytes));
    EXPECT_EQ("the bitmap the desktop shows", TargetBytes());
}

TEST_F(WallpaperTest, AutoPicksTheStyleByTheShareOfTheScreen) {
    const int cx = GetSystemMetrics(SM_CXSCREEN), cy = GetSystemMetrics(SM_CYSCREEN);
    // The exact shares (60 %, 25 %, 20 %) need these; 70 % and 30 % are near enough.
    ASSERT_TRUE(cx % 10 == 0 && cy % 2 == 0) << cx << "x" << cy;
    const struct {
        int width, height;
        const char* values;  // TileWallpaper/WallpaperStyle
    } cases[] = {
        {cx, cy * 7 / 10, "0/2"},      // 70 %: stretched
        {cx * 3 / 5, cy, "0/2"},       // exactly 60 % counts as more
        {cx, cy * 3 / 10, "0/0"},      // 30 %: centred
        {cx / 2, cy / 2, "1/0"},       // exactly 25 %: tiled
        {cx / 5, cy, "1/0"},           // 20 %
    };
    for (const auto& c : cases) {
        // Presetting each time makes every case write its own values rather than match the
        // previous case's.
        PresetDesktop();
        const std::string bytes = testsupport::BmpBytes(c.width, c.height);
        dir_.Write("auto.BMP", bytes);
        ASSERT_TRUE(CWallpaperUtils::GetInstance().SetWallpaper(dir_.File("auto.BMP"),
                                                                 CWallpaperStyle(CWallpaperStyle::wsAuto)))
            << c.width << "x" << c.height;
        EXPECT_EQ(c.values, Style()) << c.width << "x" << c.height;
        EXPECT_EQ(bytes, TargetBytes());
    }
    CWallpaperStyle style(CWallpaperStyle::wsAuto);
    // The last bitmap written is the 20 % one, so reading its style on its own gives tile.
    EXPECT_TRUE(CWallpaperUtils::GetInstance().GetAutoStyle(dir_.File("auto.BMP"), style));
    EXPECT_EQ(CWallpaperStyle::wsTile, style.Value);
}

TEST_F(WallpaperTest, AutoOfAnUnreadableBitmapLeavesTheDesktopAlone) {
    PresetDesktop();
    // A file that begins with BM but holds no header cannot be read as a bitmap, so AUTO cannot
    // size it.
    dir_.Write("broken.bmp", "BM but nothing else");
    EXPECT_FALSE(CWallpaperUtils::GetInstance().SetWallpaper(dir_.File("broken.bmp"),
                                                              CWallpaperStyle(CWallpaperStyle::wsAuto)));
    EXPECT_FALSE(CWallpaperUtils::GetInstance().SetWallpaper(dir_.File("missing.bmp"),
                                                              CWallpaperStyle(CWallpaperStyle::wsAuto)));
    EXPECT_EQ("the bitmap the desktop shows", TargetBytes());
    EXPECT_EQ("7/8", Style());
    // Starting from center shows that a failed read leaves the style as it was.
    CWallpaperStyle style(CWallpaperStyle::wsCenter);
    EXPECT_FALSE(CWallpaperUtils::GetInstance().GetAutoStyle(dir_.File("broken.bmp"), style));
    EXPECT_EQ(CWallpaperStyle::wsCenter, style.Value);
}

TEST_F(WallpaperTest, FailedSystemCallTakesTheActiveDesktopRoute) {
    // Wine's Active Desktop answers E_NOTIMPL, so the second route fails as well.
    CWallpaperUtils::SetSystemWallpaperCallForTesting(FailingSystemCall);
    dir_.Write("picture.bmp", testsupport::BmpBytes(2, 2));
    EXPECT_FALSE(CWallpaperUtils::GetInstance().SetWallpaper(dir_.File("picture.bmp"),
                                                              CWallpaperStyle(CWallpaperStyle::wsStretch)));
    // The copy and the style values stay even though both routes failed, so they are written
    // before the system call and are not undone by its failure.
    EXPECT_EQ(testsupport::BmpBytes(2, 2), TargetBytes());
    EXPECT_EQ("0/2", Style());
}

TEST_F(WallpaperTest, ClearSetsAnEmptyWallpaperAndKeepsFileAndStyle) {
    dir_.Write("picture.bmp", testsupport::BmpBytes(2, 2));
    ASSERT_TRUE(CWallpaperUtils::GetInstance().SetWallpaper(dir_.File("picture.bmp"),
                                                             CWallpaperStyle(CWallpaperStyle::wsTile)));
    // ClearWallpaper runs after a successful set; the checks after it show that it touches neither
    // TileWallpaper/WallpaperStyle nor the copied file.
    EXPECT_TRUE(CWallpaperUtils::GetInstance().ClearWallpaper());
    EXPECT_EQ("", testsupport::ReadRegistryString(HKEY_CURRENT_USER, kDesktopKey, "Wallpaper"));
    EXPECT_EQ("1/0", Style());
    EXPECT_EQ(testsupport::BmpBytes(2, 2), TargetBytes());
}
