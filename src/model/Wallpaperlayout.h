#pragma once
// Where a picture goes on a desktop-sized bitmap in each wallpaper style, AUTO
// included (it picks a style by the picture's share of the desktop area). The
// launcher's composition uses it, and so do the settings window's image preview and
// the screen saver for their own bitmaps. A frame of another size than the desktop
// (a preview) shows that desktop scaled: the layout is the desktop's, so that the
// styles' choices and the tiles' count are the desktop's too.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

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

// The decoding scale in eighths for a picture of the given size drawn by the layout:
// the smallest of 1, 2, 4 and 8 at which the decoded picture still has at least the
// size it is drawn at, so that nearest-neighbour scaling from it loses nothing that
// shows. Pictures drawn at their own size (centred, tiled) or larger take 8.
int WallpaperDecodeScale(int pictureWidth, int pictureHeight, const CWallpaperLayout& layout);

// The same for a layout made for a desktop of desktopSize shown in a frame of
// frameSize: by the size the picture (a tile: one copy) is drawn at in the frame.
// The sizes equal: as above.
int WallpaperDecodeScale(int pictureWidth, int pictureHeight, const CWallpaperLayout& layout, SIZE desktopSize,
                         SIZE frameSize);

// A picture that arrives row by row (from a decoder) put onto the target by a layout
// made for its full size, as DrawWallpaperLayout puts the whole picture: every pixel
// the same. It may come smaller (decoded at a scale); then each pixel takes the
// nearest pixel of the smaller picture.
class CWallpaperRowPlacer {
public:
    // width x height: the picture as it comes. The target keeps its size.
    CWallpaperRowPlacer(bitmap32::TBitmap32& target, const CWallpaperLayout& layout, int width, int height);
    // The layout made for a desktop of desktopSize, the target showing that desktop
    // at its own size: each pixel takes the desktop's pixel under its centre, and of
    // the picture as it comes the pixel nearest to the one the desktop shows there.
    // A desktop of the target's size: as above.
    CWallpaperRowPlacer(bitmap32::TBitmap32& target, const CWallpaperLayout& layout, SIZE desktopSize, int width,
                        int height);
    // The rows and columns of the picture that show (empty when none does).
    classlib::TRect SourcePart() const;
    // Every pixel of the target that the picture leaves, in the colour.
    void FillBackground(bitmap32::TColor32 color);
    // Row y of the picture (rows in order), its pixels from column left on.
    void PutRow(int y, const bitmap32::TColor32* pixels, int left);

private:
    void PutScaledRow(int y, const bitmap32::TColor32* pixels, int left);

    bitmap32::TBitmap32& target_;
    int width_, height_;
    bool tile_;
    std::optional<bitmap32::TNearestRowPlacer> placer_;
    // A desktop of another size: the picture's column (-1: background) under each of
    // the target's columns, its row under each row, and the target's rows that take
    // a row of it as (picture row, target row) in the picture's order.
    bool scaled_ = false;
    std::vector<int> columns_, rows_;
    std::vector<std::pair<int, int>> takers_;
    size_t next_ = 0;
};

