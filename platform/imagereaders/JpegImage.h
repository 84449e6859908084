#pragma once
// TJPEGImage: JPEG files through libjpeg-turbo behind our own error manager, so that
// a broken file is an exception of the class library and never ends the process.
// Colour, grey and CMYK/YCCK files give 32-bit pixels with alpha 255.
#include <cstdint>

#include "RasterImage.h"

namespace imagereaders {

enum TJPEGPerformance {
    jpBestQuality,  // accurate integer DCT, smooth upsampling and block smoothing
    jpBestSpeed     // fast integer DCT, plain upsampling
};

// The partner of a streamed decode: it chooses the scale by the picture's size and
// takes the rows one by one as the decoder gives them, so that no whole picture is
// ever held.
class TJPEGRowTarget {
public:
    virtual ~TJPEGRowTarget() = default;
    // The picture's size in the file; the answer is the decoding scale in eighths,
    // 1 to 8 (the decoder's own reduction, far cheaper than decoding all and
    // shrinking).
    virtual int Scale(int width, int height) = 0;
    // The size at that scale; the answer is the part wanted (left, top, right,
    // bottom within it): rows and columns outside it need not be decoded.
    virtual classlib::TRect Part(int width, int height) = 0;
    // Before the first row: each row holds the columns from left on, width of them
    // (at least the part's, maybe more: the decoder cuts at its blocks).
    virtual void Begin(int left, int width) = 0;
    // Row y of the scaled picture, top to bottom within the part: 0xAARRGGBB, alpha 255.
    virtual void Row(int y, const std::uint32_t* pixels) = 0;
};

class TJPEGImage : public TRasterImage {
public:
    TJPEGPerformance Performance = jpBestQuality;

    // A file that ends early or whose coded data is damaged is refused, not shown grey.
    void Decode(const std::string& bytes, classlib::TPixelSink& sink) const override;
    // The file read in pieces straight into the target (no copy of the file, no
    // picture in memory), with the same checks as Decode: raises EFOpenError or
    // EReadError for a file that cannot be read, EInvalidGraphic for one that is no
    // whole picture (when the target may have had rows already), and what the
    // target raises.
    void DecodeFile(const std::string& fileName, TJPEGRowTarget& target) const;
    const char* ClassName() const override { return "TJPEGImage"; }

protected:
    const char* FormName() const override { return "JPEG"; }
};

}  // namespace imagereaders
