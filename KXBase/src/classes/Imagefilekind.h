#pragma once
// What the two image-helper twins share: which reader serves a file, by its
// extension in any letter case, and the decoding of a file by that reader.
#include <string>

namespace classlib {
class TPixelSink;
}

namespace kx {
namespace graph {

enum class ImageFileKind { Bitmap, Jpeg, Metafile, Gif, Pcx, Unsupported };

ImageFileKind ImageFileKindOf(const std::string& fileName);

// Decodes the file with the reader of the given kind straight into the sink (a
// metafile is drawn at its own size over white first): JPEG in its best-quality
// or its fastest decoding. Raises what the reader raises (EFOpenError,
// EInvalidGraphic, ...) and may leave the sink partly written; Unsupported raises
// EInvalidGraphic and leaves the sink untouched.
void DecodeImageFile(const std::string& fileName, ImageFileKind kind, classlib::TPixelSink& sink,
                     bool bestQuality);

}  // namespace graph
}  // namespace kx
