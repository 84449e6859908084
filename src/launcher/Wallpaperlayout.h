#pragma once
// Where a picture goes on a desktop-sized bitmap in each wallpaper style, AUTO
// included (it picks a style by the picture's share of the desktop area). The
// launcher's composition uses it, and so do the settings window's image preview and
// the screen saver for their own bitmaps.
#include <cstdint>

#include "Bitmap32.h"
#include "Canvas.h"

namespace classlib {
class TBitmap;
class TGraphic;
}  // namespace classlib

enum class TWallpaperFit {
    Stretch,  // scaled into Rect, the whole desktop
    BestFit,  // scaled into Rect, centred, keeping the picture's proportions
    Center,   // unscaled at Rect (the picture's size; cut where it leaves the desktop)
    Tile      // unscaled copies from Rect (at 0, 0) on, a picture's width and height apart
};

struct CWallpaperLayout {
    TWallpaperFit Fit = TWallpaperFit::Stretch;
    classlib::TRect Rect{0, 0, 0, 0};
};

// The picture's share of the desktop as AUTO weighs it: both areas (64-bit
// products) in single precision and their quotient rounded to single precision, so
// that exactly 60 % lies just above 0.6 and exactly 35 % just below 0.35.
float WallpaperAreaRatio(int pictureWidth, int pictureHeight, int desktopWidth, int desktopHeight);

// The layout of a picture in a CWallpaperStyleEx style (a value it does not know
// is taken as TILE, as AUTO's last choice). False, layout untouched, for a picture
// or desktop of zero (or negative) width or height.
bool LayoutWallpaper(int pictureWidth, int pictureHeight, int desktopWidth, int desktopHeight,
                     std::uint32_t style, CWallpaperLayout& layout);

// Draws the picture onto the target by the layout, opaquely (alpha included) with
// nearest-neighbour scaling, clipped to the target. The picture is left in opaque
// draw mode with the nearest filter.
void DrawWallpaperLayout(bitmap32::TBitmap32& target, bitmap32::TBitmap32& picture,
                         const CWallpaperLayout& layout);

// The same on a class-library bitmap, with its canvas's own plain and stretched
// drawing: the settings window's preview.
void DrawWallpaperLayout(classlib::TBitmap& target, const classlib::TGraphic& picture,
                         const CWallpaperLayout& layout);
