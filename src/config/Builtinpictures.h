#pragma once
// The settings window's built-in pictures, drawn in code: the four samples the
// previews start from (at their design sizes), the page buttons' glyphs, the list
// buttons' arrows, the monitor of the wallpaper preview and the Options page's small
// desktop. Each call replaces the
// bitmap's picture. Glyphs and the desktop icons have kGlyphKeyColor as background,
// their bottom-left pixel, which transparent drawing leaves out.
#include "Colors.h"

namespace classlib {
class TBitmap;
}

namespace builtinpictures {

constexpr classlib::TColor kGlyphKeyColor = 0xFF00FF;  // clFuchsia

// The image-effect sample: 52 x 56, 8 bits a pixel (a palette).
constexpr int kEffectSampleWidth = 52, kEffectSampleHeight = 56;
void DrawEffectSample(classlib::TBitmap& bitmap);
// The glass-pane sample: 160 x 120, 24 bits.
constexpr int kGlassPaneSampleWidth = 160, kGlassPaneSampleHeight = 120;
void DrawGlassPaneSample(classlib::TBitmap& bitmap);
// The proverb sample: 349 x 128, 24 bits.
constexpr int kProverbSampleWidth = 349, kProverbSampleHeight = 128;
void DrawProverbSample(classlib::TBitmap& bitmap);
// The calendar sample: a small desktop of 300 x 210, 24 bits, room for a month
// calendar with its shadow.
constexpr int kCalendarSampleWidth = 300, kCalendarSampleHeight = 210;
void DrawCalendarSample(classlib::TBitmap& bitmap);

// The glyph of a page button (0 Images, 1 Proverbs, 2 Calendar, 3 Mail, 4 Options,
// 5 About), 32 x 32; any other page gives an empty square.
constexpr int kPageGlyphSize = 32;
void DrawPageGlyph(classlib::TBitmap& bitmap, int page);
// An up or down arrow for the list buttons, 16 x 16.
constexpr int kArrowGlyphSize = 16;
void DrawArrowGlyph(classlib::TBitmap& bitmap, bool up);
// A left or right arrow of the same size (the glass pane's previous and next).
void DrawSideArrowGlyph(classlib::TBitmap& bitmap, bool left);
// The text boxes' alignment buttons, 16 x 16: four lines of text, long and short,
// flush left (0), centred (1) or flush right (2).
void DrawAlignGlyph(classlib::TBitmap& bitmap, int alignment);
// The font buttons, 16 x 16: a capital A.
void DrawFontGlyph(classlib::TBitmap& bitmap);
// A position button's glyph, 16 x 16: a frame with a block at the place of position
// (0..8 row by row: left top, top centre, ..., right bottom); any other position gives
// the frame alone.
void DrawPositionGlyph(classlib::TBitmap& bitmap, int position);

// The monitor behind the Images page's wallpaper preview: a bezel round a dark
// screen of kMonitorScreenWidth x kMonitorScreenHeight at the screen offset, on a
// stand; the rest is the key colour.
constexpr int kMonitorWidth = 172, kMonitorHeight = 150;
constexpr int kMonitorScreenLeft = 9, kMonitorScreenTop = 9;
constexpr int kMonitorScreenWidth = 154, kMonitorScreenHeight = 114;
void DrawMonitor(classlib::TBitmap& bitmap);

// The Options page's desktop preview: a background of 150 x 104 and, laid over it,
// a picture of two desktop icons (a folder above a computer) of 32 x 32 each, whose
// captions go centred below them.
constexpr int kDesktopWidth = 150, kDesktopHeight = 104;
void DrawDesktopBackground(classlib::TBitmap& bitmap);
constexpr int kDesktopIconsWidth = 32, kDesktopIconsHeight = 88;
constexpr int kDesktopIconTops[2] = {0, 52};  // the folder, the computer
void DrawDesktopIcons(classlib::TBitmap& bitmap);

}  // namespace builtinpictures
