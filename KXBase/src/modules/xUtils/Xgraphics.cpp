/*
 * Converts colours between TColor values and several text forms, and wraps a few icon and bitmap
 * calls of the system. The 52-entry name table serves both ColorToString and TryStringToColor, so
 * every name that is written reads back to the same value, and any other value goes out as "$"
 * hex. Red, Green, Blue and Rgb work on the three low bytes only, with red lowest; the hex and RGB
 * forms, ColorDiff, ContrastColor and OppositeColor all go through them. MyLoadIcon splits a
 * trailing ",index" off with TruncateTrailNumber from Xfiles and falls back to the given icon,
 * then to the program's own icon.
 */
#include "Xgraphics.h"

#include <shellapi.h>

#include <cstdint>
#include <cstdlib>

#include "Graphics.h"
#include "Handles.h"
#include "Strings.h"
#include "Xfiles.h"
#include "Xstrings.h"
#include "Xutils.h"

using namespace classlib;

namespace {

struct NamedColor {
    TColor value;
    const char* name;
};

// The names the font text writes; every value appears once.
const NamedColor kColorNames[] = {
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"}, {clCream, "clCream"},
    {clMedGray, "clMedGray"},
    {clScrollBar, "clScrollBar"}, {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"}, {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"}, {clWindow, "clWindow"}, {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"}, {clWindowText, "clWindowText"}, {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"}, {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"}, {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"}, {clBtnFace, "clBtnFace"}, {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"}, {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"}, {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"}, {cl3DLight, "cl3DLight"}, {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"}, {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"},
    {clMenuHighlight, "clMenuHighlight"}, {clMenuBar, "clMenuBar"},
    {clNone, "clNone"}, {clDefault, "clDefault"},
};
// Keeps the table's count in step with the 52 names the header promises: adding or removing an
// entry stops compilation until this number changes too.
static_assert(sizeof kColorNames / sizeof kColorNames[0] == 52, "52 colour names");

// The highest byte is never read: $00336699 gives red 0x99 = 153, green 0x66 = 102 and blue 0x33 =
// 51.
int Red(TColor c) { return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFFu); }
int Green(TColor c) { return static_cast<int>((static_cast<std::uint32_t>(c) >> 8) & 0xFFu); }
int Blue(TColor c) { return static_cast<int>((static_cast<std::uint32_t>(c) >> 16) & 0xFFu); }

// Each argument is masked to 8 bits, so 256 becomes 0 and -1 becomes 255, and the highest byte of
// the result is always 0.
TColor Rgb(int r, int g, int b) {
    return static_cast<TColor>((static_cast<std::uint32_t>(r) & 0xFFu) |
                               ((static_cast<std::uint32_t>(g) & 0xFFu) << 8) |
                               ((static_cast<std::uint32_t>(b) & 0xFFu) << 16));
}

// "$" and one or more hexadecimal digits whose value fits 32 bits.
bool TryDollarHex(const std::string& text, TColor& color) {
    // Empty text and a lone "$" are rejected here, so at least one digit is required.
    if (text.size() < 2 || text[0] != '$') return false;
    std::uint64_t value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        unsigned digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else return false;
        value = value * 16 + digit;
        // Checked after every digit, so the 64-bit value never grows past 32 bits plus one digit:
        // "$100000000" fails at its ninth digit, while leading zeros such as "$0000000001" still
        // pass.
        if (value > 0xFFFFFFFFull) return false;
    }
    color = static_cast<TColor>(static_cast<std::uint32_t>(value));
    return true;
}

// The extension from the last "." of the file name on, "" when there is none.
std::string FileExtension(const std::string& path) {
    // Whichever comes last, a dot or a separator, decides: "a.b\c" ends in a folder separator and
    // has no extension, while "C:\x.ico" gives ".ico".
    const std::size_t at = path.find_last_of(".\\/:");
    if (at == std::string::npos || path[at] != '.') return std::string();
    return path.substr(at);
}

HICON ApplicationIcon() {
    // The program's MAINICON resource first, then the system's default application icon.
    HICON icon = LoadIconA(GetModuleHandleA(nullptr), "MAINICON");
    return icon ? icon : LoadIconA(nullptr, IDI_APPLICATION);
}

}  // namespace

std::string ColorToString(TColor color) {
    for (const NamedColor& named : kColorNames)
        if (named.value == color) return named.name;
    // Width 8 pads small values with zeros, e.g. 255 gives "$000000FF".
    return "$" + IntToHex(static_cast<std::uint32_t>(color), 8);
}

bool TryStringToColor(const std::string& text, TColor& color) {
    // Names are tried first, so a text such as "clRed" never reaches the number parsers.
    for (const NamedColor& named : kColorNames) {
        if (SameText(text, named.name)) {
            color = named.value;
            return true;
        }
    }
    int value = 0;
    // A decimal text is taken as the value itself; only after that is the "$" form tried.
    if (TryStrToInt(text, value)) {
        color = value;
        return true;
    }
    return TryDollarHex(text, color);
}

std::string ColorToHexStr(TColor color) {
    // E.g. $00336699 gives "996633", red first.
    return IntToHex(Red(color), 2) + IntToHex(Green(color), 2) + IntToHex(Blue(color), 2);
}

TColor HexStrToColor(const std::string& text) {
    std::string digits = text;
    if (!digits.empty() && digits[0] == '#') digits.erase(0, 1);
    // A short form such as "#fff" has three digits and comes back as white.
    if (digits.size() != 6) return clWhite;
    // HexToInt never fails: a character that is no digit counts as 0.
    return Rgb(HexToInt(Copy(digits, 1, 2)), HexToInt(Copy(digits, 3, 2)), HexToInt(Copy(digits, 5, 2)));
}

std::string ColorToRGBString(TColor color) {
    return Format("%d %d %d", Red(color), Green(color), Blue(color));
}

TColor RGBStringToColor(const std::string& text) {
    std::string rest = Trim(text);
    // After this check each word is cut off at the next single blank; the last word is whatever
    // remains.
    if (CountWords(rest, " \t\n\r") != 3) return clBlack;
    int p = Pos(" ", rest);
    const int red = StrToIntDef(Copy(rest, 1, p - 1), 0);
    Delete(rest, 1, p);
    p = Pos(" ", rest);
    const int green = StrToIntDef(Copy(rest, 1, p - 1), 0);
    Delete(rest, 1, p);
    const int blue = StrToIntDef(rest, 0);
    return Rgb(red, green, blue);
}

int ColorDiff(TColor a, TColor b) {
    // E.g. black against white gives 255 * 3 = 765.
    return std::abs(Red(a) - Red(b)) + std::abs(Green(a) - Green(b)) + std::abs(Blue(a) - Blue(b));
}

TColor ContrastColor(TColor color) {
    // Integer average: (128, 128, 128) gives white, while (129, 129, 129) gives black.
    return (Red(color) + Green(color) + Blue(color)) / 3 > 128 ? clBlack : clWhite;
}

TColor OppositeColor(TColor color) {
    return Rgb(255 - Red(color), 255 - Green(color), 255 - Blue(color));
}

std::string ColorNumToStr(int colors) {
    switch (colors) {
        case 16: return "4 bit";
        case 256: return "8 bit";
        case 32768: return "15 bit";
        case 65536: return "16 bit";
        case 16777216: return "24 bit";
        // No blank is inserted before "colors": 100 gives "100colors".
        default: return IntToStr(colors) + "colors";
    }
}

HICON MyLoadIcon(const std::string& location, HICON fallback) {
    // Upper-cased so the extension comparisons below match in any letter case; the upper-cased
    // path is what the system receives.
    std::string path = UpperCase(location);
    // -1 when there is no ",number"; a .ICO file ignores the index.
    const int index = TruncateTrailNumber(path);
    const std::string ext = FileExtension(path);
    HICON icon = nullptr;
    if (ext == ".ICO") {
        icon = static_cast<HICON>(LoadImageA(nullptr, path.c_str(), IMAGE_ICON, 32, 32, LR_LOADFROMFILE));
    } else if ((ext == ".ICL" || ext == ".DLL" || ext == ".EXE") && index != -1) {
        icon = ExtractIconA(GetModuleHandleA(nullptr), path.c_str(), static_cast<UINT>(index));
        // ExtractIconA answers 1 for a file that holds no icons: that is no handle.
        if (icon == reinterpret_cast<HICON>(1)) icon = nullptr;
    }
    if (icon) return icon;
    // Also reached for any other extension, and for a .DLL, .ICL or .EXE given without an index.
    return fallback ? fallback : ApplicationIcon();
}

HICON CursorToIcon(HCURSOR cursor, bool destroyCursor) {
    if (!cursor) return nullptr;
    HICON icon = nullptr;
    ICONINFO info{};
    if (GetIconInfo(cursor, &info)) {
        // GetIconInfo hands over copies of the cursor's bitmaps.
        GdiObject<HBITMAP> mask(info.hbmMask), colour(info.hbmColor);
        // With fIcon set, CreateIconIndirect builds an icon rather than a cursor, so the hotspot
        // fields play no part.
        info.fIcon = TRUE;
        icon = CreateIconIndirect(&info);
    }
    // The cursor goes even when the conversion failed and null is returned.
    if (destroyCursor) DestroyCursor(cursor);
    return icon;
}

void ReplaceBitmapColor(classlib::TBitmap& bitmap, std::uint32_t oldPixel, std::uint32_t newPixel) {
    // At 32 bits per pixel every scan-line word is exactly one pixel, which is what the uint32 row
    // pointer relies on.
    bitmap.SetPixelFormat(classlib::pf32bit);
    for (int y = 0; y < bitmap.Height(); ++y) {
        std::uint32_t* row = static_cast<std::uint32_t*>(bitmap.ScanLine(y));
        for (int x = 0; x < bitmap.Width(); ++x)
            if (row[x] == oldPixel) row[x] = newPixel;
    }
}

void GetIconBits(HICON icon, classlib::TBitmap& bitmap) {
    // The size is set before the copy check, so a failing icon still leaves an 11 x 12 bitmap that
    // has nothing drawn on it.
    bitmap.SetSize(11, 12);
    // Drawn through a copy, which goes again at once.
    HICON copy = CopyIcon(icon);
    if (!copy) return;
    // Width and height 0 draw the icon at its own size, clipped to the bitmap.
    DrawIconEx(bitmap.Canvas().Handle(), 0, 0, copy, 0, 0, 0, nullptr, DI_NORMAL);
    DestroyIcon(copy);
}
