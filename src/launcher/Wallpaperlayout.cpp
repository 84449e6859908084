/*
 * Decides how a wallpaper picture covers the desktop and draws it. LayoutWallpaper turns the
 * picture and desktop sizes and the style into a fit and a target rectangle. In auto style it
 * chooses by the share of the desktop's area the picture covers. The two DrawWallpaperLayout
 * overloads draw by that layout, one onto 32-bit bitmaps and one onto a class-library bitmap
 * through its canvas, and each tiles in its own way.
 */
#include "Wallpaperlayout.h"

#include <algorithm>
#include <cstring>

#include "Graphics.h"
#include "Wallpaperstyleex.h"

float WallpaperAreaRatio(int pictureWidth, int pictureHeight, int desktopWidth, int desktopHeight) {
    const long long picture = static_cast<long long>(pictureWidth) * pictureHeight;
    const long long desktop = static_cast<long long>(desktopWidth) * desktopHeight;
    return static_cast<float>(static_cast<float>(picture) / static_cast<float>(desktop));
}

bool LayoutWallpaper(int w, int h, int W, int H, std::uint32_t style, CWallpaperLayout& layout) {
    // Tiling steps by the picture's size: a picture without one is never laid out.
    if (w <= 0 || h <= 0 || W <= 0 || H <= 0) return false;
    const double r = WallpaperAreaRatio(w, h, W, H);
    const bool automatic = style == CWallpaperStyleEx::wsAuto;
    CWallpaperLayout result;
    // In auto style the checks go from the highest threshold down. For example, 800 x 600 on 1024
    // x 768 gives a ratio of about 0.61, which means Stretch.
    if (style == CWallpaperStyleEx::wsStretch || (automatic && r > 0.6)) {
        result.Fit = TWallpaperFit::Stretch;
        result.Rect = classlib::Rect(0, 0, W, H);
    } else if (style == CWallpaperStyleEx::wsBestFit || (automatic && r > 0.35)) {
        const float sx = static_cast<float>(static_cast<double>(w) / W);
        const float sy = static_cast<float>(static_cast<double>(h) / H);
        // Dividing by the larger scale makes both sides fit. For example, 2000 x 1000 on 1000 x
        // 800 gives s = 2, so the picture is drawn 1000 x 500 at (0, 150).
        const float s = sy > sx ? sy : sx;
        const int u = static_cast<int>(static_cast<double>(w) / s);
        const int t = static_cast<int>(static_cast<double>(h) / s);
        const int left = (W - u) / 2, top = (H - t) / 2;
        result.Fit = TWallpaperFit::BestFit;
        result.Rect = classlib::Rect(left, top, left + u, top + t);
    } else if (style == CWallpaperStyleEx::wsCenter || (automatic && r > 0.25)) {
        // A picture larger than the desktop gets a negative left or top and is cut at the edges.
        const int left = (W - w) / 2, top = (H - h) / 2;
        result.Fit = TWallpaperFit::Center;
        result.Rect = classlib::Bounds(left, top, w, h);
    } else {
        result.Fit = TWallpaperFit::Tile;
        result.Rect = classlib::Rect(0, 0, w, h);
    }
    // The layout is written only on success and is left as it was on a false return.
    layout = result;
    return true;
}

void DrawWallpaperLayout(bitmap32::TBitmap32& target, bitmap32::TBitmap32& picture,
                         const CWallpaperLayout& layout) {
    if (picture.Empty() || target.Empty()) return;
    if (layout.Fit == TWallpaperFit::Tile) {
        // Row by row from the picture's rows, without a drawing pass per copy.
        const int w = picture.Width(), h = picture.Height();
        const int W = target.Width(), H = target.Height();
        for (int y = 0; y < H; ++y) {
            // y % h repeats the picture's rows down the target.
            const bitmap32::TColor32* from = picture.ScanLine(y % h);
            bitmap32::TColor32* to = target.ScanLine(y);
            // The last copy in a row is cut to the columns that remain.
            for (int x = 0; x < W; x += w)
                std::memcpy(to + x, from, static_cast<size_t>(std::min(w, W - x)) * sizeof *to);
        }
        return;
    }
    // Opaque mode with nearest-pixel scaling copies the pixels without blending or smoothing.
    picture.SetDrawMode(bitmap32::dmOpaque);
    picture.SetStretchFilter(bitmap32::sfNearest);
    target.Draw(layout.Rect, picture.BoundsRect(), picture);
}

void DrawWallpaperLayout(classlib::TBitmap& target, const classlib::TGraphic& picture,
                         const CWallpaperLayout& layout) {
    if (picture.Empty() || target.Empty()) return;
    classlib::TCanvas& canvas = target.Canvas();
    switch (layout.Fit) {
    case TWallpaperFit::Stretch:
    case TWallpaperFit::BestFit:
        canvas.StretchDraw(layout.Rect, picture);
        return;
    case TWallpaperFit::Center:
        canvas.Draw(layout.Rect.left, layout.Rect.top, picture);
        return;
    case TWallpaperFit::Tile: {
        // One copy, then what is filled doubles across and down: a few copies of
        // the bitmap itself, however small the picture.
        const int W = target.Width(), H = target.Height();
        // The copied sizes are capped at the target, so CopyRect never reads outside it.
        const int w = std::min(picture.Width(), W), h = std::min(picture.Height(), H);
        canvas.Draw(0, 0, picture);
        // Each copy doubles the filled width. For example, with W = 1000 and w = 300, 300 columns
        // are copied, then 400, which ends the loop.
        for (int filled = w; filled < W; filled *= 2) {
            const int n = std::min(filled, W - filled);
            canvas.CopyRect(classlib::Bounds(filled, 0, n, h), canvas, classlib::Bounds(0, 0, n, h));
        }
        // The rows are copied at full width, since the first row band is already tiled across.
        for (int filled = h; filled < H; filled *= 2) {
            const int n = std::min(filled, H - filled);
            canvas.CopyRect(classlib::Bounds(0, filled, W, n), canvas, classlib::Bounds(0, 0, W, n));
        }
        return;
    }
    }
}
