#pragma once
// TJPEGImage: JPEG files through libjpeg-turbo behind our own error manager, so that
// a broken file is an exception of the class library and never ends the process.
// Colour, grey and CMYK/YCCK files give 32-bit pixels with alpha 255.
#include "RasterImage.h"

namespace imagereaders {

enum TJPEGPerformance {
    jpBestQuality,  // accurate integer DCT, smooth upsampling and block smoothing
    jpBestSpeed     // fast integer DCT, plain upsampling
};

class TJPEGImage : public TRasterImage {
public:
    TJPEGPerformance Performance = jpBestQuality;

    // A file that ends early or whose coded data is damaged is refused, not shown grey.
    void Decode(const std::string& bytes, classlib::TPixelSink& sink) const override;
    const char* ClassName() const override { return "TJPEGImage"; }

protected:
    const char* FormName() const override { return "JPEG"; }
};

}  // namespace imagereaders
