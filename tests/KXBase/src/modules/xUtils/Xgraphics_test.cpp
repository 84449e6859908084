/*
 * Checks the colour and icon helpers: colour values against their names, "$" hex, RRGGBB hex and
 * space-separated decimal text, the channel arithmetic on colours, and the loading, conversion and
 * bit extraction of icons and bitmaps. TColor keeps red in the low byte, so most tables pair a
 * text with a value whose bytes run the other way. The icon tests build their own files in the
 * temp folder or a scratch directory. They compare loaded handles with a stock warning icon passed
 * as the fallback, so success and failure each show in one comparison.
 */
#include "Xgraphics.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "Graphics.h"
#include "ScratchDir.h"
#include "Strings.h"

using namespace classlib;

namespace {

// Written out again here, not taken from the unit, so that a wrong entry shows.
const struct {
    const char* name;
    std::uint32_t value;
} kNames[] = {
    {"clBlack", 0x000000}, {"clMaroon", 0x000080}, {"clGreen", 0x008000}, {"clOlive", 0x008080},
    {"clNavy", 0x800000}, {"clPurple", 0x800080}, {"clTeal", 0x808000}, {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0}, {"clRed", 0x0000FF}, {"clLime", 0x00FF00}, {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000}, {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00}, {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clScrollBar", 0x80000000}, {"clBackground", 0x80000001}, {"clActiveCaption", 0x80000002},
    {"clInactiveCaption", 0x80000003}, {"clMenu", 0x80000004}, {"clWindow", 0x80000005},
    {"clWindowFrame", 0x80000006}, {"clMenuText", 0x80000007}, {"clWindowText", 0x80000008},
    {"clCaptionText", 0x80000009}, {"clActiveBorder", 0x8000000A}, {"clInactiveBorder", 0x8000000B},
    {"clAppWorkSpace", 0x8000000C}, {"clHighlight", 0x8000000D}, {"clHighlightText", 0x8000000E},
    {"clBtnFace", 0x8000000F}, {"clBtnShadow", 0x80000010}, {"clGrayText", 0x80000011},
    {"clBtnText", 0x80000012}, {"clInactiveCaptionText", 0x80000013},
    {"clBtnHighlight", 0x80000014}, {"cl3DDkShadow", 0x80000015}, {"cl3DLight", 0x80000016},
    {"clInfoText", 0x80000017}, {"clInfoBk", 0x80000018}, {"clHotLight", 0x8000001A},
    {"clGradientActiveCaption", 0x8000001B}, {"clGradientInactiveCaption", 0x8000001C},
    {"clMenuHighlight", 0x8000001D}, {"clMenuBar", 0x8000001E},
    {"clNone", 0x1FFFFFFF}, {"clDefault", 0x20000000},
};

// Casts a raw table number to TColor so the tables can hold plain unsigned values and still
// compare as colours.
TColor C(std::uint32_t v) { return static_cast<TColor>(v); }

// Lets std::unique_ptr own an HICON and destroy it at scope end; a null handle is skipped, so a
// failed load needs no special case.
struct IconDeleter {
    void operator()(HICON icon) const { if (icon) DestroyIcon(icon); }
};

// GetTempPathA's result ends in a backslash, so callers append a file name directly.
std::string TempFolder() {
    char path[MAX_PATH];
    GetTempPathA(MAX_PATH, path);
    return path;
}

// A 32 x 32 icon file with one 32-bit image.
void WriteIconFile(const std::string& path) {
    // Bytes go in little-endian through put16 and put32: a 6-byte directory, one 16-byte entry
    // whose image offset is 22 = 6 + 16, then the image. imageSize is 40 header bytes, plus 32 x
    // 32 x 4 = 4096 colour bytes, plus 32 mask rows of 4 bytes (32 one-bit pixels each), 4264 in
    // all.
    std::vector<unsigned char> data;
    auto put16 = [&](unsigned v) { data.push_back(v & 0xFF); data.push_back((v >> 8) & 0xFF); };
    auto put32 = [&](unsigned v) { put16(v & 0xFFFF); put16(v >> 16); };
    const unsigned imageSize = 40 + 32 * 32 * 4 + 32 * 4;
    put16(0); put16(1); put16(1);                               // icon directory
    data.push_back(32); data.push_back(32); data.push_back(0); data.push_back(0);
    put16(1); put16(32); put32(imageSize); put32(22);           // its one entry
    // The header height is 64, twice the icon's 32, because an icon image stacks the colour rows
    // and the mask rows in one bitmap.
    put32(40); put32(32); put32(64); put16(1); put16(32);       // BITMAPINFOHEADER
    put32(0); put32(0); put32(0); put32(0); put32(0); put32(0);
    for (int i = 0; i < 32 * 32; ++i) put32(0xFF2080C0);        // colour
    for (int i = 0; i < 32; ++i) put32(0);                      // mask: all opaque
    FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
}

}  // namespace

TEST(Xgraphics, The52ColourNamesBothWaysIgnoringCase) {
    // The count guards the table itself, so a dropped row fails here rather than passing unnoticed
    // in the loop.
    ASSERT_EQ(52u, sizeof kNames / sizeof kNames[0]);
    for (const auto& n : kNames) {
        EXPECT_EQ(n.name, ColorToString(C(n.value)));
        for (const std::string& text : {std::string(n.name), UpperCase(n.name), LowerCase(n.name)}) {
            // Seeded with a known colour: for every name but clGreen, a read that writes nothing
            // shows as a mismatch.
            TColor read = clGreen;
            EXPECT_TRUE(TryStringToColor(text, read)) << text;
            EXPECT_EQ(C(n.value), read) << text;
        }
    }
}

// Values with no name come out as "$" and eight hex digits and read back to the same value.
// 0x80000019 lies in the gap between clInfoBk and clHotLight, so even the system-colour range has
// unnamed values.
TEST(Xgraphics, ColoursWithoutANameAreWrittenAsDollarHex) {
    const struct {
        std::uint32_t value;
        const char* text;
    } cases[] = {
        {0x00123456, "$00123456"}, {0x000080FF, "$000080FF"}, {0x80000019, "$80000019"},
        {0xFFFFFFFF, "$FFFFFFFF"}, {0x00000001, "$00000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, ColorToString(C(c.value)));
        TColor read = clGreen;
        EXPECT_TRUE(TryStringToColor(c.text, read)) << c.text;
        EXPECT_EQ(C(c.value), read) << c.text;
    }
}

// Decimal must fit a signed 32-bit int: "-1" reads as 0xFFFFFFFF, but "4294967295" is refused. Hex
// after "$" may carry leading zeros past eight digits, as in "$000000000FF", yet a value over 32
// bits such as "$100000000" fails. A name must match apart from case, with no surrounding spaces.
TEST(Xgraphics, ColourNameFormReadsDecimalAndHexAndRefusesTheRest) {
    const struct {
        const char* text;
        bool ok;
        std::uint32_t value;
    } cases[] = {
        {"255", true, 0xFF}, {"-1", true, 0xFFFFFFFF}, {"$ff", true, 0xFF},
        {"$000000000FF", true, 0xFF},
        {"", false, 0}, {"$", false, 0}, {"$G0", false, 0}, {"$100000000", false, 0},
        {"clPink", false, 0}, {" clRed", false, 0}, {"12a", false, 0}, {"4294967295", false, 0},
    };
    for (const auto& c : cases) {
        TColor read = clGreen;
        EXPECT_EQ(c.ok, TryStringToColor(c.text, read)) << c.text;
        // On failure the output must keep its seed, so a refused text never writes a partial
        // value.
        EXPECT_EQ(c.ok ? C(c.value) : clGreen, read) << c.text;
    }
}

// The hex form is RRGGBB text, while TColor keeps red low: "#FF8000" reads as 0x0080FF. The "#" is
// optional and any length other than six digits gives white. A non-hex digit counts as zero, so
// "1G2G3G" reads red 0x10, green 0x20 and blue 0x30, giving 0x302010.
TEST(Xgraphics, HexFormIsRedGreenBlue) {
    const struct {
        const char* text;
        std::uint32_t value;
    } reads[] = {
        {"#FF8000", 0x0080FF}, {"ff8000", 0x0080FF}, {"0080C0", 0xC08000},
        {"FF80", 0xFFFFFF}, {"#FF80000", 0xFFFFFF}, {"", 0xFFFFFF}, {"#", 0xFFFFFF},
        {"GG0000", 0x000000}, {"1G2G3G", 0x302010},
    };
    for (const auto& r : reads) EXPECT_EQ(C(r.value), HexStrToColor(r.text)) << r.text;

    const struct {
        std::uint32_t value;
        const char* text;
    } writes[] = {
        {0x0080FF, "FF8000"}, {0xC08000, "0080C0"}, {0x8000000F, "0F0000"},
        {0xFFFFFF, "FFFFFF"}, {0x1FFFFFFF, "FFFFFF"}, {0x000000, "000000"},
    };
    // Writing keeps only the low 24 bits: 0x8000000F becomes "0F0000" and clNone's 0x1FFFFFFF
    // becomes "FFFFFF", so the round trip is checked against the masked value.
    for (const auto& w : writes) {
        EXPECT_EQ(w.text, ColorToHexStr(C(w.value)));
        EXPECT_EQ(C(w.value & 0xFFFFFF), HexStrToColor(ColorToHexStr(C(w.value))));
    }
}

// ColorToRGBString writes red, green and blue in decimal. Reading needs exactly three numbers and
// tolerates outer spaces and a line break; any other count gives 0, and a word that is not a
// number counts as 0, as "a 2 3" shows.
TEST(Xgraphics, RGBTextAndColourArithmetic) {
    EXPECT_EQ("255 255 255", ColorToRGBString(clWhite));
    EXPECT_EQ("255 128 0", ColorToRGBString(C(0x0080FF)));

    const struct {
        const char* text;
        std::uint32_t value;
    } reads[] = {
        {"255 128 0", 0x0080FF}, {"  1 2 3\r\n", 0x030201}, {"a 2 3", 0x030200},
        {"1 2", 0}, {"1 2 3 4", 0}, {"", 0},
    };
    for (const auto& r : reads) EXPECT_EQ(C(r.value), RGBStringToColor(r.text)) << r.text;

    // ColorDiff sums the absolute channel differences: black to white is 3 x 255 = 765.
    EXPECT_EQ(765, ColorDiff(clBlack, clWhite));
    EXPECT_EQ(0, ColorDiff(clRed, clRed));
    EXPECT_EQ(10 + 20 + 30, ColorDiff(C(0x0A141E), C(0x000000)));
    // The switch between contrasts lies between channels of 0x80 and 0x81: 0x818181 takes black
    // and 0x808080 takes white.
    EXPECT_EQ(clBlack, ContrastColor(clWhite));
    EXPECT_EQ(clBlack, ContrastColor(C(0x818181)));
    EXPECT_EQ(clWhite, ContrastColor(C(0x808080)));
    EXPECT_EQ(clWhite, ContrastColor(clBlack));
    // OppositeColor subtracts each channel from 255: 0x0080FF gives 0xFF7F00.
    EXPECT_EQ(C(0xFF7F00), OppositeColor(C(0x0080FF)));
    EXPECT_EQ(clWhite, OppositeColor(clBlack));

    // The listed powers of two are named by bit depth; other counts such as 2 and 0 are written as
    // the number followed by "colors".
    const struct {
        int colors;
        const char* text;
    } numbers[] = {
        {16, "4 bit"}, {256, "8 bit"}, {32768, "15 bit"}, {65536, "16 bit"},
        {16777216, "24 bit"}, {2, "2colors"}, {0, "0colors"},
    };
    for (const auto& n : numbers) EXPECT_EQ(n.text, ColorNumToStr(n.colors));
}

// A location is a file, or a file and an icon index after a comma. A real .ico file and an index
// into a system library each give a new icon. A missing file, a library without an index, a
// non-numeric index, a file that is not a program, a wrong extension and an empty location all
// give back the fallback handle itself.
TEST(Xgraphics, MyLoadIconFallsBackWhenNoIconLoads) {
    const std::string folder = TempFolder();
    const std::string icoPath = folder + "xgraphics_test.ico";
    const std::string notExe = folder + "xgraphics_test_noicons.exe";
    WriteIconFile(icoPath);
    FILE* f = std::fopen(notExe.c_str(), "wb");
    ASSERT_NE(nullptr, f);
    std::fputs("not a program", f);
    std::fclose(f);
    char system[MAX_PATH];
    GetSystemDirectoryA(system, MAX_PATH);
    const std::string shell32 = std::string(system) + "\\shell32.dll";

    HICON fallback = LoadIconA(nullptr, IDI_WARNING);
    ASSERT_NE(nullptr, fallback);

    // Loaded icons belong to the caller.
    std::unique_ptr<HICON__, IconDeleter> fromIco(MyLoadIcon(icoPath, fallback));
    EXPECT_NE(nullptr, fromIco.get());
    EXPECT_NE(fallback, fromIco.get());
    // The path is lowercased to show that letter case in the location does not matter.
    std::unique_ptr<HICON__, IconDeleter> fromDll(MyLoadIcon(LowerCase(shell32) + ",3", fallback));
    EXPECT_NE(nullptr, fromDll.get());
    EXPECT_NE(fallback, fromDll.get());

    for (const std::string& location :
         {folder + "missing.ico", shell32, shell32 + ",x", notExe + ",0", icoPath + ".txt",
          std::string()}) {
        EXPECT_EQ(fallback, MyLoadIcon(location, fallback)) << location;
    }
    // With a null fallback, a missing file still yields a non-null icon.
    EXPECT_NE(nullptr, MyLoadIcon(folder + "missing.ico", nullptr));

    DeleteFileA(icoPath.c_str());
    DeleteFileA(notExe.c_str());
}

// The folder name itself holds ",1", so the test expects the index to be split off at the final
// comma while the earlier comma stays part of the path. The library is copied there so that a real
// file sits at that path.
TEST(Xgraphics, MyLoadIconKeepsACommaOfTheFolderName) {
    testsupport::ScratchDir dir;
    const std::string folder = dir.File("icons,1");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    char system[MAX_PATH];
    GetSystemDirectoryA(system, MAX_PATH);
    ASSERT_TRUE(CopyFileA((std::string(system) + "\\shell32.dll").c_str(), (folder + "\\shell32.dll").c_str(), FALSE));
    HICON fallback = LoadIconA(nullptr, IDI_WARNING);
    std::unique_ptr<HICON__, IconDeleter> icon(MyLoadIcon(folder + "\\shell32.dll,3", fallback));
    EXPECT_NE(nullptr, icon.get());
    EXPECT_NE(fallback, icon.get());
}

TEST(Xgraphics, CursorToIconMakesAnIconOfTheCursor) {
    // A null cursor gives null; otherwise the result must be a true icon (fIcon set) with a mask
    // bitmap of positive width.
    EXPECT_EQ(nullptr, CursorToIcon(nullptr, true));

    HCURSOR cursor = CopyCursor(LoadCursorA(nullptr, IDC_ARROW));
    ASSERT_NE(nullptr, cursor);
    std::unique_ptr<HICON__, IconDeleter> icon(CursorToIcon(cursor, true));
    ASSERT_NE(nullptr, icon.get());
    ICONINFO info{};
    ASSERT_TRUE(GetIconInfo(icon.get(), &info));
    EXPECT_TRUE(info.fIcon);
    BITMAP mask{};
    EXPECT_NE(0, GetObjectA(info.hbmMask, sizeof mask, &mask));
    EXPECT_GT(mask.bmWidth, 0);
    // GetIconInfo hands the caller new bitmaps, which must be deleted. hbmColor is null for
    // monochrome icons, hence the check.
    DeleteObject(info.hbmMask);
    if (info.hbmColor) DeleteObject(info.hbmColor);
}

TEST(Xgraphics, ReplaceBitmapColorAndIconBits) {
    // A 3 x 2 red bitmap with one blue pixel. probe is a 32-bit copy used only to learn how red
    // sits in a scan-line word: 0xFF0000 in the low 24 bits, the reverse of TColor's 0x0000FF.
    classlib::TBitmap bitmap(3, 2, classlib::pf24bit);
    bitmap.Canvas().Brush.Color = classlib::clRed;
    bitmap.Canvas().FillRect(classlib::Rect(0, 0, 3, 2));
    bitmap.Canvas().SetPixel(1, 1, classlib::clBlue);
    classlib::TBitmap probe;
    probe.Assign(bitmap);
    probe.SetPixelFormat(classlib::pf32bit);
    const auto word = [](classlib::TBitmap& b, int x, int y) {  // as the scan line stores it
        return static_cast<const std::uint32_t*>(b.ScanLine(y))[x];
    };
    const std::uint32_t red = word(probe, 0, 0);
    ASSERT_EQ(red & 0xFFFFFFu, 0xFF0000u);
    // ReplaceBitmapColor takes scan-line words and leaves the bitmap in 32-bit form. Replaced
    // pixels must match the whole word, while the untouched blue pixel is compared on its low 24
    // bits only.
    ReplaceBitmapColor(bitmap, red, 0x0000FF00u);
    EXPECT_EQ(bitmap.PixelFormat(), classlib::pf32bit);
    EXPECT_EQ(word(bitmap, 0, 0), 0x0000FF00u);
    EXPECT_EQ(word(bitmap, 2, 1), 0x0000FF00u);
    EXPECT_EQ(word(bitmap, 1, 1) & 0xFFFFFFu, 0x0000FFu);  // blue stays

    classlib::TBitmap icon;
    GetIconBits(LoadIconA(nullptr, IDI_APPLICATION), icon);
    EXPECT_EQ(icon.Width(), 11);
    EXPECT_EQ(icon.Height(), 12);
}
