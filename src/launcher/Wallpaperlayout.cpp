#include "Wallpaperlayout.h"

#include <algorithm>
#include <cstring>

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
    if (style == CWallpaperStyleEx::wsStretch || (automatic && r > 0.6)) {
        result.Fit = TWallpaperFit::Stretch;
        result.Rect = classlib::Rect(0, 0, W, H);
    } else if (style == CWallpaperStyleEx::wsBestFit || (automatic && r > 0.35)) {
        const float sx = static_cast<float>(static_cast<double>(w) / W);
        const float sy = static_cast<float>(static_cast<double>(h) / H);
        const float s = sy > sx ? sy : sx;
        const int u = static_cast<int>(static_cast<double>(w) / s);
        const int t = static_cast<int>(static_cast<double>(h) / s);
        const int left = (W - u) / 2, top = (H - t) / 2;
        result.Fit = TWallpaperFit::BestFit;
        result.Rect = classlib::Rect(left, top, left + u, top + t);
    } else if (style == CWallpaperStyleEx::wsCenter || (automatic && r > 0.25)) {
        const int left = (W - w) / 2, top = (H - h) / 2;
        result.Fit = TWallpaperFit::Center;
        result.Rect = classlib::Bounds(left, top, w, h);
    } else {
        result.Fit = TWallpaperFit::Tile;
        result.Rect = classlib::Rect(0, 0, w, h);
    }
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
            const bitmap32::TColor32* from = picture.ScanLine(y % h);
            bitmap32::TColor32* to = target.ScanLine(y);
            for (int x = 0; x < W; x += w)
                std::memcpy(to + x, from, static_cast<size_t>(std::min(w, W - x)) * sizeof *to);
        }
        return;
    }
    picture.SetDrawMode(bitmap32::dmOpaque);
    picture.SetStretchFilter(bitmap32::sfNearest);
    target.Draw(layout.Rect, picture.BoundsRect(), picture);
}
