#pragma once
// What the two image-helper twins share: which reader serves a file, by its
// extension in any letter case, and the decoding of a file by that reader.
#include <windows.h>

#include <string>

namespace classlib {
class TPixelSink;
}

namespace kx {
namespace graph {

enum class ImageFileKind { Bitmap, Jpeg, Metafile, Gif, Pcx, Unsupported };

ImageFileKind ImageFileKindOf(const std::string& fileName);

// Why a file of an unsupported kind is not read.
std::string NoReaderText(const std::string& fileName);

// A metafile is vector drawing and a small file may claim a frame of any size: it is
// drawn at most as large as it takes to cover the desktop (the smallest scale at
// which it still covers it both across and down, so that no way of fitting it loses
// detail), and in no more than this many pixels (a 4K desktop's worth, 32 MiB at
// 32 bits). The aspect stays; each side is at least 1.
constexpr long long kMaxMetafileDrawingPixels = 1LL << 23;
SIZE MetafileDrawingSize(int width, int height, int desktopWidth, int desktopHeight);

// Decodes the file with the reader of the given kind straight into the sink (a
// metafile is drawn over white first, at MetafileDrawingSize for the virtual
// screen): JPEG in its best-quality or its fastest decoding. Raises what the reader raises (EFOpenError,
// EInvalidGraphic, ...) and may leave the sink partly written; Unsupported raises
// EInvalidGraphic and leaves the sink untouched.
void DecodeImageFile(const std::string& fileName, ImageFileKind kind, classlib::TPixelSink& sink,
                     bool bestQuality);

}  // namespace graph
}  // namespace kx
