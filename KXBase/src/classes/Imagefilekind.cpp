#include "Imagefilekind.h"

#include "Files.h"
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

}  // namespace graph
}  // namespace kx
