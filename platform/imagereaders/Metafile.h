#pragma once
// TMetafile: enhanced metafiles (.EMF) and placeable Windows metafiles (.WMF, the
// form with the 22-byte placement header), played through GDI. The size in pixels
// is the picture frame at 96 dpi, at most 16 M pixels. Every record is checked
// before GDI gets the file (Metafilerecords.h).
#include <windows.h>

#include <string>

#include "Graphics.h"
#include "Handles.h"

namespace imagereaders {

namespace handle_traits {
struct EnhMetafile {
    using type = HENHMETAFILE;
    static bool valid(HENHMETAFILE h) { return h != nullptr; }
    static void close(HENHMETAFILE h) { ::DeleteEnhMetaFile(h); }
};
}  // namespace handle_traits
using EnhMetafileHandle = classlib::UniqueHandle<handle_traits::EnhMetafile>;

class TMetafile : public classlib::TGraphic {
public:
    int Width() const override { return width_; }
    int Height() const override { return height_; }

    // Raises EFOpenError, or EInvalidGraphic "Metafile is not valid: " and the reason;
    // a picture of zero width or height is not valid.
    void LoadFromFile(const std::string& fileName) override;
    void LoadFromBytes(const std::string& bytes);

    // Raises EInvalidGraphic "Metafile is not valid: " and the reason when a record
    // would draw far beyond the rectangle (Metafileplayback.h); the rectangle is then
    // partly drawn.
    void Draw(classlib::TCanvas& canvas, const classlib::TRect& rect) const override;
    const char* ClassName() const override { return "TMetafile"; }
    HENHMETAFILE Handle() const { return handle_.get(); }

private:
    EnhMetafileHandle handle_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace imagereaders
