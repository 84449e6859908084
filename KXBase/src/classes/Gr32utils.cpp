#include "Gr32utils.h"

#include "Guardedload.h"
#include "Imagefilekind.h"

namespace kx {
namespace graph {

using bitmap32::TBitmap32;

namespace {

// Decodes the file straight into a new bitmap that then gives the target its pixels.
bool LoadAs(ImageFileKind kind, const std::string& fileName, TBitmap32& target, bool bestQuality,
            std::string& reason) {
    return GuardedLoad(target, reason, [&] {
        bitmap32::TBitmap32Sink sink;
        DecodeImageFile(fileName, kind, sink, bestQuality);
        target.SwapPixels(sink.Bitmap);
    });
}

void DrawBlended(TBitmap32& overlay, TBitmap32& result, int alpha) {
    overlay.SetDrawMode(bitmap32::dmBlend);
    overlay.SetStretchFilter(bitmap32::sfLinear);
    overlay.SetMasterAlpha(alpha);
    result.Draw(result.BoundsRect(), overlay.BoundsRect(), overlay);
}

// The base drawn into the result in blend mode: a copy of its opaque pixels. When
// the result is the base itself there is nothing to copy, and blending a picture
// onto itself would only cost a pass over it.
void DrawBase(TBitmap32& base, TBitmap32& result) {
    base.SetDrawMode(bitmap32::dmBlend);
    if (&base == &result) return;
    result.SetSize(base.Width(), base.Height());
    result.Draw(result.BoundsRect(), base.BoundsRect(), base);
}

}  // namespace

CGr32Utils& CGr32Utils::GetInstance() {
    static CGr32Utils instance;
    return instance;
}

bool CGr32Utils::LoadImageFile(const std::string& fileName, TBitmap32& target, bool bestQuality) {
    const ImageFileKind kind = ImageFileKindOf(fileName);
    if (kind == ImageFileKind::Unsupported) {
        loadError_ = NoReaderText(fileName);
        return false;
    }
    return LoadAs(kind, fileName, target, bestQuality, loadError_);
}

bool CGr32Utils::LoadBitmapFile(const std::string& fileName, TBitmap32& target) {
    return LoadAs(ImageFileKind::Bitmap, fileName, target, false, loadError_);
}

bool CGr32Utils::LoadJpegFile(const std::string& fileName, TBitmap32& target, bool bestQuality) {
    return LoadAs(ImageFileKind::Jpeg, fileName, target, bestQuality, loadError_);
}

bool CGr32Utils::LoadMetafile(const std::string& fileName, TBitmap32& target) {
    return LoadAs(ImageFileKind::Metafile, fileName, target, false, loadError_);
}

bool CGr32Utils::LoadGifFile(const std::string& fileName, TBitmap32& target) {
    return LoadAs(ImageFileKind::Gif, fileName, target, false, loadError_);
}

bool CGr32Utils::LoadPcxFile(const std::string& fileName, TBitmap32& target) {
    return LoadAs(ImageFileKind::Pcx, fileName, target, false, loadError_);
}

void CGr32Utils::BlendAlpha(TBitmap32& base, TBitmap32& overlay, TBitmap32& result, int alpha) {
    DrawBase(base, result);
    overlay.ResetAlpha(255);
    DrawBlended(overlay, result, alpha);
}

void CGr32Utils::BlendIntensityMask(TBitmap32& base, TBitmap32& overlay, TBitmap32& result, int alpha) {
    DrawBase(base, result);
    bitmap32::TColor32* p = overlay.Bits();
    const size_t n = static_cast<size_t>(overlay.Width()) * overlay.Height();
    for (size_t i = 0; i < n; ++i) p[i] = (p[i] & 0xFFFFFFu) | ((255u - Intensity(p[i])) << 24);
    DrawBlended(overlay, result, alpha);
}

void CGr32Utils::ToGrayscale(const TBitmap32& source, TBitmap32& destination) {
    destination.SetSize(source.Width(), source.Height());  // the same size keeps the pixels
    const bitmap32::TColor32* in = source.Bits();
    bitmap32::TColor32* out = destination.Bits();
    const size_t n = static_cast<size_t>(source.Width()) * source.Height();
    for (size_t i = 0; i < n; ++i) out[i] = 0xFF000000u | (Intensity(in[i]) * 0x010101u);
}

}  // namespace graph
}  // namespace kx
