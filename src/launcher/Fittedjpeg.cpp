#include "Fittedjpeg.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "Exceptions.h"
#include "Imagefilekind.h"
#include "JpegImage.h"
#include "Wallpaperlayout.h"

namespace {

// The decoder's partner: the layout from the header's size, the scale from the
// layout, the rows through the placer.
class FittedRows : public imagereaders::TJPEGRowTarget {
public:
    FittedRows(bitmap32::TBitmap32& wallpaper, bitmap32::TColor32 background, std::uint32_t style, SIZE desktop)
        : wallpaper_(wallpaper), background_(background), style_(style), desktop_(desktop) {}

    int Scale(int width, int height) override {
        if (!LayoutWallpaper(width, height, desktop_.cx, desktop_.cy, style_, layout_))
            throw classlib::EInvalidGraphic("No wallpaper of this picture on this desktop");
        return WallpaperDecodeScale(width, height, layout_);
    }
    classlib::TRect Part(int width, int height) override {
        wallpaper_.SetSize(desktop_.cx, desktop_.cy);
        placer_.emplace(wallpaper_, layout_, width, height);
        // With a margin: the decoder smooths colour across its blocks, and at the edges
        // of a part it cuts it has no neighbour to smooth with.
        classlib::TRect part = placer_->SourcePart();
        if (part.left >= part.right || part.top >= part.bottom) return part;
        return classlib::Rect(std::max(0, static_cast<int>(part.left) - kMargin),
                              std::max(0, static_cast<int>(part.top) - kMargin),
                              std::min(width, static_cast<int>(part.right) + kMargin),
                              std::min(height, static_cast<int>(part.bottom) + kMargin));
    }
    void Begin(int left, int) override {
        left_ = left;
        placer_->FillBackground(background_);
    }
    void Row(int y, const std::uint32_t* pixels) override { placer_->PutRow(y, pixels, left_); }

private:
    static constexpr int kMargin = 16;  // the widest block of colour (4:2:0 at full size)

    bitmap32::TBitmap32& wallpaper_;
    bitmap32::TColor32 background_;
    std::uint32_t style_;
    SIZE desktop_;
    CWallpaperLayout layout_;
    std::optional<CWallpaperRowPlacer> placer_;
    int left_ = 0;
};

}  // namespace

TFittedBuild BuildFittedJpeg(const std::string& fileName, bitmap32::TColor32 background, std::uint32_t style,
                             SIZE desktop, bitmap32::TBitmap32& wallpaper, std::string* reason) {
    if (kx::graph::ImageFileKindOf(fileName) != kx::graph::ImageFileKind::Jpeg) return TFittedBuild::NotJpeg;
    try {
        // The wallpaper's picture always decodes in the best quality.
        imagereaders::TJPEGImage jpeg;
        jpeg.Performance = imagereaders::jpBestQuality;
        FittedRows rows(wallpaper, background, style, desktop);
        jpeg.DecodeFile(fileName, rows);
    } catch (const std::exception& e) {
        if (reason) *reason = e.what();
        return TFittedBuild::Failed;
    }
    return TFittedBuild::Built;
}
