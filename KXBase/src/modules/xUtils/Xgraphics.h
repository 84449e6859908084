#pragma once
// Colour text forms and small colour and icon helpers of the base library.
#include <windows.h>

#include <cstdint>
#include <string>

#include "Colors.h"

// Colour-name form (used inside the font text): the colour's name when it has one
// of the 52 names (clBlack, clBtnFace, clNone, ...), else "$" and eight upper-case
// hexadecimal digits of the value.
std::string ColorToString(classlib::TColor color);
// Reads the colour-name form: a name in any letter case, else a decimal integer or
// "$" and hexadecimal digits, within 32 bits. False, color untouched, otherwise.
bool TryStringToColor(const std::string& text, classlib::TColor& color);

// Hex form: six upper-case digits, red, green, blue. The highest byte is ignored,
// so a system colour is not turned into the colour it stands for.
std::string ColorToHexStr(classlib::TColor color);
// Reads the hex form: lower-case digits and one leading "#" are accepted; a text of
// any other length is white, characters that are not digits count as 0.
classlib::TColor HexStrToColor(const std::string& text);

// "R G B" in decimal.
std::string ColorToRGBString(classlib::TColor color);
// Three words separated by blanks; black unless there are exactly three words
// (blanks, tabs, line feeds, carriage returns separate), 0 for an unreadable part.
classlib::TColor RGBStringToColor(const std::string& text);

// Sum of the absolute differences of red, green and blue (0 to 765).
int ColorDiff(classlib::TColor a, classlib::TColor b);
// Black on light colours (average above 128), white otherwise.
classlib::TColor ContrastColor(classlib::TColor color);
// Each of red, green and blue replaced by 255 minus itself.
classlib::TColor OppositeColor(classlib::TColor color);
// "4 bit", "8 bit", "15 bit", "16 bit", "24 bit", or the number and "colors".
std::string ColorNumToStr(int colors);

// An icon from "file.ico", or "file.dll,index" (also .exe and .icl); when none
// loads, the fallback, and when that is null too, the application's own icon.
// An icon loaded from a file belongs to the caller.
HICON MyLoadIcon(const std::string& location, HICON fallback);
// A new icon (the caller's) made of the cursor's images; 0 for a null cursor or
// when the cursor cannot be read. The cursor is destroyed when destroyCursor is set.
HICON CursorToIcon(HCURSOR cursor, bool destroyCursor);

namespace classlib {
class TBitmap;
}

// Switches the bitmap to 32 bits per pixel and overwrites every pixel whose 32-bit
// word (blue in the lowest byte, as stored) equals oldPixel with newPixel.
void ReplaceBitmapColor(classlib::TBitmap& bitmap, std::uint32_t oldPixel, std::uint32_t newPixel);
// Sizes the bitmap to 11 x 12 pixels and draws the icon at its top left corner.
void GetIconBits(HICON icon, classlib::TBitmap& bitmap);
