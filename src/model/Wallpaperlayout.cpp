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

namespace {

// The picture's size in libjpeg's reduction to eighths: each side rounded up.
int Scaled(int size, int eighths) { return static_cast<int>((static_cast<long long>(size) * eighths + 7) / 8); }

// The smallest scale at which the picture has at least u x t pixels.
int ScaleForDrawnSize(int w, int h, long long u, long long t) {
    // Only the halvings: libjpeg-turbo has vector code for 1/8, 1/4 and 1/2, while
    // 3/8, 5/8, 6/8 and 7/8 decode slower than the full size (a 6000 x 4000 photo:
    // 110 ms at 1/2 and at 3/8, 143 ms at 5/8, 120 ms whole).
    for (int eighths : {1, 2, 4})
        if (Scaled(w, eighths) >= u && Scaled(h, eighths) >= t) return eighths;
    return 8;
}

bool SameSize(SIZE a, SIZE b) { return a.cx == b.cx && a.cy == b.cy; }

// A length of the desktop as the frame shows it, rounded up.
long long InFrame(long long length, int desktop, int frame) {
    return (length * frame + desktop - 1) / desktop;
}

// For each of n pixels of a frame's axis showing a desktop's axis of size pixels:
// the picture's pixel (as it comes, comes of them) that the desktop shows under the
// pixel's centre, or -1 for the background. The picture lies at start, span pixels
// long; a tile repeats it from 0 on, span (its size) apart.
std::vector<int> ScaledAxis(int n, int size, int start, int span, int comes, bool tile) {
    std::vector<int> axis(static_cast<size_t>(n), -1);
    if (span <= 0 || comes <= 0) return axis;
    for (int k = 0; k < n; ++k) {
        long long d = (2LL * k + 1) * size / (2LL * n) - start;
        if (tile) d %= span;
        if (d < 0 || d >= span) continue;
        axis[static_cast<size_t>(k)] =
            span == comes ? static_cast<int>(d) : static_cast<int>((2 * d + 1) * comes / (2LL * span));
    }
    return axis;
}

}  // namespace

int WallpaperDecodeScale(int w, int h, const CWallpaperLayout& layout) {
    if (layout.Fit == TWallpaperFit::Center || layout.Fit == TWallpaperFit::Tile) return 8;
    return ScaleForDrawnSize(w, h, layout.Rect.right - layout.Rect.left, layout.Rect.bottom - layout.Rect.top);
}

int WallpaperDecodeScale(int w, int h, const CWallpaperLayout& layout, SIZE desktop, SIZE frame) {
    if (SameSize(desktop, frame) || desktop.cx <= 0 || desktop.cy <= 0) return WallpaperDecodeScale(w, h, layout);
    // A tile's Rect is one copy; every other style's is where the picture lies.
    return ScaleForDrawnSize(w, h, InFrame(layout.Rect.right - layout.Rect.left, desktop.cx, frame.cx),
                             InFrame(layout.Rect.bottom - layout.Rect.top, desktop.cy, frame.cy));
}

CWallpaperRowPlacer::CWallpaperRowPlacer(bitmap32::TBitmap32& target, const CWallpaperLayout& layout, int width,
                                         int height)
    : CWallpaperRowPlacer(target, layout, SIZE{target.Width(), target.Height()}, width, height) {}

CWallpaperRowPlacer::CWallpaperRowPlacer(bitmap32::TBitmap32& target, const CWallpaperLayout& layout,
                                         SIZE desktopSize, int width, int height)
    : target_(target), width_(width), height_(height), tile_(layout.Fit == TWallpaperFit::Tile) {
    scaled_ = !SameSize(desktopSize, SIZE{target.Width(), target.Height()}) && desktopSize.cx > 0 && desktopSize.cy > 0;
    if (!scaled_) {
        if (!tile_) placer_.emplace(target, layout.Rect, width, height);
        return;
    }
    const classlib::TRect& r = layout.Rect;
    columns_ = ScaledAxis(target.Width(), desktopSize.cx, r.left, r.right - r.left, width, tile_);
    rows_ = ScaledAxis(target.Height(), desktopSize.cy, r.top, r.bottom - r.top, height, tile_);
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
        if (rows_[row] >= 0) takers_.emplace_back(rows_[row], row);
    // Tiles take the picture's rows over again: sorted, so that rows may come in order.
    std::sort(takers_.begin(), takers_.end());
}

classlib::TRect CWallpaperRowPlacer::SourcePart() const {
    if (scaled_) {
        const auto shown = [](const std::vector<int>& axis, int& first, int& last) {
            first = -1;
            last = -1;
            for (int v : axis) {
                if (v < 0) continue;
                if (first < 0 || v < first) first = v;
                last = std::max(last, v);
            }
            return first >= 0;
        };
        int left, right, top, bottom;
        if (!shown(columns_, left, right) || !shown(rows_, top, bottom)) return classlib::Rect(0, 0, 0, 0);
        return classlib::Rect(left, top, right + 1, bottom + 1);
    }
    if (!tile_) return placer_->SourcePart();
    return classlib::Rect(0, 0, std::min(width_, target_.Width()), std::min(height_, target_.Height()));
}

void CWallpaperRowPlacer::FillBackground(bitmap32::TColor32 color) {
    if (scaled_) {
        for (int y = 0; y < target_.Height(); ++y) {
            bitmap32::TColor32* to = target_.ScanLine(y);
            for (int x = 0; x < target_.Width(); ++x)
                if (rows_[y] < 0 || columns_[x] < 0) to[x] = color;
        }
        return;
    }
    if (tile_) return;  // copies cover it all
    const classlib::TRect c = placer_->Covered();
    const int W = target_.Width(), H = target_.Height();
    if (c.left >= c.right || c.top >= c.bottom) {
        target_.Clear(color);
        return;
    }
    target_.FillRect(0, 0, W, c.top, color);
    target_.FillRect(0, c.bottom, W, H, color);
    target_.FillRect(0, c.top, c.left, c.bottom, color);
    target_.FillRect(c.right, c.top, W, c.bottom, color);
}

void CWallpaperRowPlacer::PutScaledRow(int y, const bitmap32::TColor32* pixels, int left) {
    while (next_ < takers_.size() && takers_[next_].first < y) ++next_;
    const bitmap32::TColor32* first = nullptr;
    const size_t bytes = static_cast<size_t>(target_.Width()) * sizeof *first;
    for (; next_ < takers_.size() && takers_[next_].first == y; ++next_) {
        bitmap32::TColor32* to = target_.ScanLine(takers_[next_].second);
        if (first) {
            // The background's pixels of this row are those of the first.
            std::memcpy(to, first, bytes);
            continue;
        }
        for (size_t x = 0; x < columns_.size(); ++x)
            if (columns_[x] >= 0) to[x] = pixels[columns_[x] - left];
        first = to;
    }
}

void CWallpaperRowPlacer::PutRow(int y, const bitmap32::TColor32* pixels, int left) {
    if (scaled_) {
        PutScaledRow(y, pixels, left);
        return;
    }
    if (!tile_) {
        placer_->PutRow(y, pixels, left);
        return;
    }
    // The row in every copy of the picture that it lies in, as DrawWallpaperLayout tiles.
    const int W = target_.Width(), H = target_.Height();
    if (width_ <= 0 || height_ <= 0 || y >= height_) return;
    const bitmap32::TColor32* from = pixels - left;
    for (int row = y; row < H; row += height_) {
        bitmap32::TColor32* to = target_.ScanLine(row);
        for (int x = 0; x < W; x += width_)
            std::memcpy(to + x, from, static_cast<size_t>(std::min(width_, W - x)) * sizeof *to);
    }
}
