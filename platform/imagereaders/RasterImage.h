#pragma once
// The base of the raster readers: each decodes its file form into a pf32bit bitmap
// (alpha 255 in every pixel) that copies and drawing then use.
#include <string>

#include "Graphics.h"

namespace imagereaders {

class TRasterImage : public classlib::TGraphic {
public:
    int Width() const override { return bitmap_.Width(); }
    int Height() const override { return bitmap_.Height(); }

    // Raises EFOpenError for a file that cannot be read and EInvalidGraphic for bytes
    // that are not a whole picture of this kind; the picture is unchanged then.
    void LoadFromFile(const std::string& fileName) override;
    void LoadFromBytes(const std::string& bytes);
    // Decodes straight into a sink (no copy of the picture): raises as LoadFromFile
    // and may leave the sink partly written.
    virtual void Decode(const std::string& bytes, classlib::TPixelSink& sink) const = 0;

    void Draw(classlib::TCanvas& canvas, const classlib::TRect& rect) const override {
        bitmap_.Draw(canvas, rect);
    }
    const classlib::TBitmap* AsBitmap() const override { return &bitmap_; }

protected:
    // The form's name in messages: "JPEG", "GIF", ...
    virtual const char* FormName() const = 0;
    // Raises EInvalidGraphic "<form> image is not valid: <reason>".
    [[noreturn]] void Invalid(const std::string& reason) const;
    // Refuses a size that is empty or beyond the bitmap limits, before anything is allocated.
    void CheckSize(long long width, long long height) const;

private:
    classlib::TBitmap bitmap_;
};

}  // namespace imagereaders
