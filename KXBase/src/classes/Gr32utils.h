#pragma once
// kx::graph::CGr32Utils: image files loaded into 32-bit bitmaps, uniform and
// intensity-mask blends and grey conversion, working on the caller's bitmaps.
#include <cstdint>
#include <string>

#include "Bitmap32.h"

namespace kx {
namespace graph {

// (61 x red + 174 x green + 21 x blue) / 256, rounded down: 0 to 255.
inline unsigned Intensity(std::uint32_t pixel) {
    return (61u * ((pixel >> 16) & 0xFF) + 174u * ((pixel >> 8) & 0xFF) + 21u * (pixel & 0xFF)) >> 8;
}

class CGr32Utils {
public:
    // Made on first use, destroyed when the program ends.
    static CGr32Utils& GetInstance();
    virtual ~CGr32Utils() = default;

    // By the extension, upper-cased: .BMP/.DIB, .JPG/.JPEG, .WMF/.EMF, .GIF, .PCX; any
    // other is false with the target untouched. Every failure is false, never an
    // exception; a picture of zero width or height is a failure. LoadError tells why.
    bool LoadImageFile(const std::string& fileName, bitmap32::TBitmap32& target, bool bestQuality);
    bool LoadBitmapFile(const std::string& fileName, bitmap32::TBitmap32& target);
    bool LoadJpegFile(const std::string& fileName, bitmap32::TBitmap32& target, bool bestQuality);
    bool LoadMetafile(const std::string& fileName, bitmap32::TBitmap32& target);
    bool LoadGifFile(const std::string& fileName, bitmap32::TBitmap32& target);
    bool LoadPcxFile(const std::string& fileName, bitmap32::TBitmap32& target);
    // Why the last load failed (the reader's message); empty after one that worked.
    const std::string& LoadError() const { return loadError_; }

    // result = overlay stretched over base with opacity alpha / 255; result may be
    // base. base is left in blend mode; overlay in blend mode, linear filter, master
    // alpha = alpha and its alpha channel 255.
    void BlendAlpha(bitmap32::TBitmap32& base, bitmap32::TBitmap32& overlay, bitmap32::TBitmap32& result,
                    int alpha);
    // As BlendAlpha, but every overlay pixel's alpha becomes 255 - its intensity
    // first: dark parts cover, white lets the base through.
    void BlendIntensityMask(bitmap32::TBitmap32& base, bitmap32::TBitmap32& overlay,
                            bitmap32::TBitmap32& result, int alpha);
    // destination = source in grey (intensity), alpha 255; the two may be one bitmap.
    void ToGrayscale(const bitmap32::TBitmap32& source, bitmap32::TBitmap32& destination);

private:
    CGr32Utils() = default;
    std::string loadError_;
};

}  // namespace graph
}  // namespace kx
