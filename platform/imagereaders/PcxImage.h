#pragma once
// TSPCXBitmap: PCX files with our own run-length decoder. Forms: 1 bit (black and
// white), 1 bit in 4 planes and 4 bits in 1 plane (16 colours from the header
// palette), 8 bits (the 256-colour palette at the file's end), 8 bits in 3 or 4
// planes (true colour; a fourth plane is ignored).
#include "RasterImage.h"

namespace imagereaders {

class TSPCXBitmap : public TRasterImage {
public:
    void Decode(const std::string& bytes, classlib::TPixelSink& sink) const override;
    const char* ClassName() const override { return "TSPCXBitmap"; }

protected:
    const char* FormName() const override { return "PCX"; }
};

}  // namespace imagereaders
