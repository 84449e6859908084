/*
 * Loads go through a fresh TBitmapSink whose bitmap replaces the held one only after Decode
 * returns with a non-empty picture. Invalid and CheckSize give every reader the same error text.
 */
#include "RasterImage.h"

#include "Exceptions.h"
#include "Files.h"

namespace imagereaders {

void TRasterImage::LoadFromFile(const std::string& fileName) {
    LoadFromBytes(classlib::ReadFileBytes(fileName));
}

void TRasterImage::LoadFromBytes(const std::string& bytes) {
    classlib::TBitmapSink sink;
    Decode(bytes, sink);
    if (sink.Bitmap.Empty()) Invalid("empty picture");
    // This is reached only on success, since any raise above leaves bitmap_ as it was.
    bitmap_.SwapPicture(sink.Bitmap);
}

void TRasterImage::Invalid(const std::string& reason) const {
    throw classlib::EInvalidGraphic(std::string(FormName()) + " image is not valid: " + reason);
}

void TRasterImage::CheckSize(long long width, long long height) const {
    if (width <= 0 || height <= 0) Invalid("empty picture");
    if (!classlib::BitmapSizeFits(width, height)) Invalid("picture too large");
}

}  // namespace imagereaders
