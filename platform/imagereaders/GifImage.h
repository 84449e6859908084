#pragma once
// TGIFImage: the first picture of a GIF file through giflib. The picture is the
// logical screen in its background colour with the first frame at its place, cut
// to the screen; the frame's transparent pixels show the background. A frame
// larger than the screen is the picture alone.
#include "RasterImage.h"

namespace imagereaders {

class TGIFImage : public TRasterImage {
public:
    void Decode(const std::string& bytes, classlib::TPixelSink& sink) const override;
    const char* ClassName() const override { return "TGIFImage"; }

protected:
    const char* FormName() const override { return "GIF"; }
};

}  // namespace imagereaders
