/*
 * Chooses a reader by file extension and runs it into a pixel sink for both image-helper classes.
 * ImageFileKindOf maps an upper-cased extension to a kind, DecodeImageFile dispatches on that
 * kind, and NoReaderText words the failure for a kind with no reader. Metafiles have no pixel size
 * of their own, so MetafileDrawingSize picks one from the virtual screen and DrawMetafile renders
 * them in strips.
 */
#include "Imagefilekind.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "BmpCodec.h"
#include "Exceptions.h"
#include "Files.h"
#include "GifImage.h"
#include "Graphics.h"
#include "JpegImage.h"
#include "Metafile.h"
#include "PcxImage.h"
#include "Strings.h"

namespace kx {
namespace graph {

ImageFileKind ImageFileKindOf(const std::string& fileName) {
    const std::string ext = classlib::UpperCase(classlib::ExtractFileExt(fileName));
    if (ext == ".BMP" || ext == ".DIB") return ImageFileKind::Bitmap;
    if (ext == ".JPG" || ext == ".JPEG") return ImageFileKind::Jpeg;
    if (ext == ".WMF" || ext == ".EMF") return ImageFileKind::Metafile;
    if (ext == ".GIF") return ImageFileKind::Gif;
    if (ext == ".PCX") return ImageFileKind::Pcx;
    return ImageFileKind::Unsupported;
}

std::string NoReaderText(const std::string& fileName) {
    const std::string ext = classlib::ExtractFileExt(fileName);
    return ext.empty() ? "No picture reader for a file without an extension"
                       : "No picture reader for \"" + ext + "\" files";
}

SIZE MetafileDrawingSize(int width, int height, int desktopWidth, int desktopHeight) {
    // A side of zero or less is handed back unscaled.
    if (width <= 0 || height <= 0) return SIZE{width, height};
    const double w = width, h = height;
    double scale = 1;
    // For example, a 4000 by 2000 frame on a 2000 by 1000 desktop gives max(0.5, 0.5) = 0.5, so
    // the drawing is 2000 by 1000. The min with 1 keeps a small frame from being enlarged.
    if (desktopWidth > 0 && desktopHeight > 0) scale = std::min(1.0, std::max(desktopWidth / w, desktopHeight / h));
    // For example, 8192 by 4096 with no desktop size is 2^25 pixels, so scale = sqrt(2^23 / 2^25)
    // = 0.5 and the drawing is 4096 by 2048.
    if (scale * w * scale * h > static_cast<double>(kMaxMetafileDrawingPixels))
        scale = std::sqrt(static_cast<double>(kMaxMetafileDrawingPixels) / (w * h));
    const auto side = [scale](double v) { return std::max(1L, std::lround(std::floor(v * scale))); };
    return SIZE{side(w), side(h)};
}

namespace {

// A band of the drawing: rows of 24-bit pixels taking about this many bytes.
constexpr long long kBandBytes = 4LL << 20;

// A metafile has no pixels of its own: it is played over white, band by band, each
// band a strip of the whole drawing's rectangle, so that beside the picture only one
// band is ever held.
void DrawMetafile(const std::string& fileName, classlib::TPixelSink& sink) {
    imagereaders::TMetafile metafile;
    metafile.LoadFromFile(fileName);
    const SIZE size = MetafileDrawingSize(metafile.Width(), metafile.Height(), GetSystemMetrics(SM_CXVIRTUALSCREEN),
                                          GetSystemMetrics(SM_CYVIRTUALSCREEN));
    // Rows per band are sized to fit kBandBytes at 3 bytes a pixel, clamped between 1 and the
    // height. A drawing 2000 pixels wide gets 4194304 / 6000 = 699 rows.
    const int bandRows = static_cast<int>(
        std::max<long long>(1, std::min<long long>(size.cy, kBandBytes / (3LL * size.cx))));
    classlib::TBitmap band(size.cx, bandRows);
    classlib::TCanvas& canvas = band.Canvas();
    std::uint32_t* pixels = sink.Allocate(size.cx, size.cy);
    for (int top = 0; top < size.cy; top += bandRows) {
        canvas.Brush.Color = classlib::clWhite;
        canvas.Brush.Style = classlib::bsSolid;
        // Each band is cleared to white again so that no earlier band's drawing shows where the
        // metafile leaves pixels unpainted.
        canvas.FillRect(classlib::Bounds(0, 0, size.cx, bandRows));
        // The whole drawing is shifted up by top, so its rows top to top + bandRows - 1 fall into
        // the band.
        metafile.Draw(canvas, classlib::Bounds(0, -top, size.cx, size.cy));
        // The last band may be partial, so the row test stops at the drawing's bottom.
        for (int y = 0; y < bandRows && top + y < size.cy; ++y)
            band.ReadRow32(y, pixels + static_cast<size_t>(top + y) * size.cx);
    }
}

}  // namespace

void DecodeImageFile(const std::string& fileName, ImageFileKind kind, classlib::TPixelSink& sink,
                     bool bestQuality) {
    switch (kind) {
        case ImageFileKind::Bitmap:
            classlib::LoadBmp(classlib::ReadFileBytes(fileName), sink);
            return;
        case ImageFileKind::Jpeg: {
            imagereaders::TJPEGImage jpeg;
            jpeg.Performance = bestQuality ? imagereaders::jpBestQuality : imagereaders::jpBestSpeed;
            jpeg.Decode(classlib::ReadFileBytes(fileName), sink);
            return;
        }
        case ImageFileKind::Metafile:
            DrawMetafile(fileName, sink);
            return;
        case ImageFileKind::Gif:
            imagereaders::TGIFImage().Decode(classlib::ReadFileBytes(fileName), sink);
            return;
        case ImageFileKind::Pcx:
            imagereaders::TSPCXBitmap().Decode(classlib::ReadFileBytes(fileName), sink);
            return;
        case ImageFileKind::Unsupported:
            break;
    }
    // This is reached only for Unsupported, after the switch has written nothing to the sink.
    throw classlib::EInvalidGraphic(NoReaderText(fileName));
}

}  // namespace graph
}  // namespace kx
