/*
 * Fits a picture file into a frame by one of two paths. JPEG files decode through FittedRows,
 * which needs the decoder to call Scale, then Part, then Begin, then Row for each row: the layout
 * is fixed from the header before the frame is sized and the placer built. Other formats load
 * whole and go through FitWholePicture. The public overloads without a desktop size pass the frame
 * size as the desktop size. FitPictureFile tries the JPEG path first and falls back only on
 * NotJpeg.
 */
#include "Fittedpicture.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "Exceptions.h"
#include "Gr32utils.h"
#include "Imagefilekind.h"
#include "JpegImage.h"
#include "Stagelog.h"
#include "Wallpaperlayout.h"

namespace {

// The decoder's partner: the layout from the header's size on the desktop, the scale
// from the layout as the frame shows it, the rows through the placer.
class FittedRows : public imagereaders::TJPEGRowTarget {
public:
    FittedRows(bitmap32::TBitmap32& frame, bitmap32::TColor32 background, std::uint32_t style, SIZE desktopSize,
               SIZE frameSize)
        : frame_(frame), background_(background), style_(style), desktopSize_(desktopSize), frameSize_(frameSize) {}

    // Lays out the header's size on the desktop and keeps the layout for Part; a size that cannot
    // be laid out throws, which BuildFittedJpeg turns into Failed.
    int Scale(int width, int height) override {
        if (!LayoutWallpaper(width, height, desktopSize_.cx, desktopSize_.cy, style_, layout_))
            throw classlib::EInvalidGraphic("No wallpaper of this picture on this desktop");
        return WallpaperDecodeScale(width, height, layout_, desktopSize_, frameSize_);
    }
    // Only here, with the layout known, is the frame sized and the placer built; emplace replaces
    // any earlier placer.
    classlib::TRect Part(int width, int height) override {
        frame_.SetSize(frameSize_.cx, frameSize_.cy);
        placer_.emplace(frame_, layout_, desktopSize_, width, height);
        // With a margin: the decoder smooths colour across its blocks, and at the edges
        // of a part it cuts it has no neighbour to smooth with.
        classlib::TRect part = placer_->SourcePart();
        // An empty part gets no margin, so it stays empty.
        if (part.left >= part.right || part.top >= part.bottom) return part;
        // The margin is clamped to the picture: with a part from 5 to 100 in a 110-wide picture,
        // the rect runs from 0 to 110.
        return classlib::Rect(std::max(0, static_cast<int>(part.left) - kMargin),
                              std::max(0, static_cast<int>(part.top) - kMargin),
                              std::min(width, static_cast<int>(part.right) + kMargin),
                              std::min(height, static_cast<int>(part.bottom) + kMargin));
    }
    // Keeps the decoded part's left edge to pass with each row, and fills the background before
    // any row lands.
    void Begin(int left, int) override {
        left_ = left;
        placer_->FillBackground(background_);
    }
    void Row(int y, const std::uint32_t* pixels) override { placer_->PutRow(y, pixels, left_); }

private:
    static constexpr int kMargin = 16;  // the widest block of colour (4:2:0 at full size)

    bitmap32::TBitmap32& frame_;
    bitmap32::TColor32 background_;
    std::uint32_t style_;
    SIZE desktopSize_, frameSize_;
    CWallpaperLayout layout_;
    std::optional<CWallpaperRowPlacer> placer_;
    int left_ = 0;
};

bool SameSize(SIZE a, SIZE b) { return a.cx == b.cx && a.cy == b.cy; }

// Picks the path on the kind ImageFileKindOf reports; a std::exception from the decode becomes
// Failed, with its message put in reason when reason is given.
TFittedBuild BuildFittedJpeg(const std::string& fileName, bitmap32::TColor32 background, std::uint32_t style,
                             SIZE desktopSize, SIZE frameSize, bitmap32::TBitmap32& frame, std::string* reason,
                             bool bestQuality) {
    if (kx::graph::ImageFileKindOf(fileName) != kx::graph::ImageFileKind::Jpeg) return TFittedBuild::NotJpeg;
    try {
        imagereaders::TJPEGImage jpeg;
        jpeg.Performance = bestQuality ? imagereaders::jpBestQuality : imagereaders::jpBestSpeed;
        FittedRows rows(frame, background, style, desktopSize, frameSize);
        jpeg.DecodeFile(fileName, rows);
    } catch (const std::exception& e) {
        if (reason) *reason = e.what();
        return TFittedBuild::Failed;
    }
    return TFittedBuild::Built;
}

// When the desktop and the frame are the same size, the whole picture is drawn in one call;
// otherwise the row placer scales it into the frame, taking only the source rows it reports, with
// a column offset of 0 since the picture is held whole.
bool FitWholePicture(bitmap32::TBitmap32& picture, bitmap32::TColor32 background, std::uint32_t style,
                     SIZE desktopSize, SIZE frameSize, bitmap32::TBitmap32& frame, std::string& reason) {
    CWallpaperLayout layout;
    // The layout is tried before the frame is sized, so a failure leaves the frame as it was.
    if (!LayoutWallpaper(picture.Width(), picture.Height(), desktopSize.cx, desktopSize.cy, style, layout)) {
        reason = "The picture cannot be fitted to the desktop";
        return false;
    }
    frame.SetSize(frameSize.cx, frameSize.cy);
    if (SameSize(desktopSize, frameSize)) {
        frame.Clear(background);
        DrawWallpaperLayout(frame, picture, layout);
        return true;
    }
    CWallpaperRowPlacer placer(frame, layout, desktopSize, picture.Width(), picture.Height());
    placer.FillBackground(background);
    const classlib::TRect part = placer.SourcePart();
    for (int y = part.top; y < part.bottom; ++y) placer.PutRow(y, picture.ScanLine(y), 0);
    return true;
}

}  // namespace

// The frame stands for a desktop of its own size; the next two overloads do the same.
TFittedBuild BuildFittedJpeg(const std::string& fileName, bitmap32::TColor32 background, std::uint32_t style,
                             SIZE frameSize, bitmap32::TBitmap32& frame, std::string* reason, bool bestQuality) {
    return BuildFittedJpeg(fileName, background, style, frameSize, frameSize, frame, reason, bestQuality);
}

bool FitWholePicture(bitmap32::TBitmap32& picture, bitmap32::TColor32 background, std::uint32_t style,
                     SIZE frameSize, bitmap32::TBitmap32& frame, std::string& reason) {
    return FitWholePicture(picture, background, style, frameSize, frameSize, frame, reason);
}

bool FitPictureFile(const std::string& fileName, bitmap32::TColor32 background, std::uint32_t style,
                    SIZE frameSize, bitmap32::TBitmap32& frame, std::string& reason, bool bestQuality) {
    return FitPictureFile(fileName, background, style, frameSize, frameSize, frame, reason, bestQuality);
}

bool FitPictureFile(const std::string& fileName, bitmap32::TColor32 background, std::uint32_t style,
                    SIZE desktopSize, SIZE frameSize, bitmap32::TBitmap32& frame, std::string& reason,
                    bool bestQuality) {
    const classlib::TStage stage("FitPictureFile", fileName);
    // Cleared first, so a picture that is built leaves reason empty.
    reason.clear();
    switch (BuildFittedJpeg(fileName, background, style, desktopSize, frameSize, frame, &reason, bestQuality)) {
        case TFittedBuild::Built: return true;
        case TFittedBuild::Failed: return false;
        // Only NotJpeg falls through; a JPEG that fails is not retried by the whole-picture
        // loader.
        case TFittedBuild::NotJpeg: break;
    }
    kx::graph::CGr32Utils& utils = kx::graph::CGr32Utils::GetInstance();
    bitmap32::TBitmap32 picture;
    // A loader failure reports the image helpers' own message.
    if (!utils.LoadImageFile(fileName, picture, bestQuality)) {
        reason = utils.LoadError();
        return false;
    }
    return FitWholePicture(picture, background, style, desktopSize, frameSize, frame, reason);
}
