#include "Imagefilekind.h"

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

namespace {

// A metafile has no pixels of its own: it is played into a bitmap of its size.
void DrawMetafile(const std::string& fileName, classlib::TPixelSink& sink) {
    imagereaders::TMetafile metafile;
    metafile.LoadFromFile(fileName);
    classlib::TBitmap drawn;
    drawn.Assign(metafile);
    std::uint32_t* pixels = sink.Allocate(drawn.Width(), drawn.Height());
    for (int y = 0; y < drawn.Height(); ++y) drawn.ReadRow32(y, pixels + static_cast<size_t>(y) * drawn.Width());
}

}  // namespace

void DecodeImageFile(const std::string& fileName, ImageFileKind kind, classlib::TPixelSink& sink,
                     bool bestQuality) {
    switch (kind) {
        case ImageFileKind::Bitmap:
            if (!classlib::DecodeBmp(classlib::ReadFileBytes(fileName), sink))
                throw classlib::EInvalidGraphic("Bitmap image is not valid");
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
    throw classlib::EInvalidGraphic("No reader for " + fileName);
}

}  // namespace graph
}  // namespace kx
