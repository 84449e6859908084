#pragma once
// kx::graph::CGraphUtils: the twin of CGr32Utils for class-library bitmaps and
// pictures. Blends and grey run on three working 32-bit bitmaps that the object
// keeps (base, overlay, result), so the caller's inputs never change.
#include <string>

#include "Bitmap32.h"
#include "Graphics.h"

namespace kx {
namespace graph {

class CGraphUtils {
public:
    // Made on first use, destroyed when the program ends.
    static CGraphUtils& GetInstance();
    virtual ~CGraphUtils() = default;

    // As CGr32Utils::LoadImageFile and its loaders, into a class-library bitmap.
    bool LoadImageFile(const std::string& fileName, classlib::TBitmap& target, bool bestQuality);
    bool LoadBitmapFile(const std::string& fileName, classlib::TBitmap& target);
    bool LoadJpegFile(const std::string& fileName, classlib::TBitmap& target, bool bestQuality);
    bool LoadMetafile(const std::string& fileName, classlib::TBitmap& target);
    bool LoadGifFile(const std::string& fileName, classlib::TBitmap& target);
    bool LoadPcxFile(const std::string& fileName, classlib::TBitmap& target);
    // Why the last load failed (the reader's message); empty after one that worked.
    const std::string& LoadError() const { return loadError_; }

    // The blends of CGr32Utils on copies; result takes a copy of the working result
    // (a TBitmap result becomes pf32bit).
    void BlendAlpha(const classlib::TBitmap& base, const classlib::TGraphic& overlay, classlib::TGraphic& result,
                    int alpha);
    void BlendIntensityMask(const classlib::TBitmap& base, const classlib::TGraphic& overlay,
                            classlib::TGraphic& result, int alpha);
    // source and destination may be one picture.
    void ToGrayscale(const classlib::TGraphic& source, classlib::TGraphic& destination);

private:
    CGraphUtils() = default;
    void CopyOut(const bitmap32::TBitmap32& working, classlib::TGraphic& target);

    bitmap32::TBitmap32 base_;
    bitmap32::TBitmap32 overlay_;
    bitmap32::TBitmap32 result_;
    std::string loadError_;
};

}  // namespace graph
}  // namespace kx
