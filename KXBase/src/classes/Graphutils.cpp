/*
 * Adapts the 32-bit image helpers to class-library bitmaps and pictures. Loads decode into a fresh
 * bitmap under GuardedLoad and then swap its picture into the target, using the same reader choice
 * as the 32-bit twin. Blends and grey copy the inputs into the working bitmaps base_ and overlay_.
 * CGr32Utils then does the pixel work into result_ or overlay_, and CopyOut hands the outcome to
 * the caller. The three working bitmaps are members shared by every call.
 */
#include "Graphutils.h"

#include "Gr32utils.h"
#include "Guardedload.h"
#include "Imagefilekind.h"
#include "Stagelog.h"

namespace kx {
namespace graph {

using classlib::TBitmap;

namespace {

// Decodes the file straight into a bitmap whose picture then goes to the target
// (a pf32bit picture; the target keeps its canvas and transparency settings).
bool LoadAs(ImageFileKind kind, const std::string& fileName, TBitmap& target, bool bestQuality,
            std::string& reason) {
    // Only the final swap touches the target, so a reader that throws midway leaves the target's
    // old picture in place.
    return GuardedLoad(target, reason, [&] {
        classlib::TBitmapSink sink;
        DecodeImageFile(fileName, kind, sink, bestQuality);
        target.SwapPicture(sink.Bitmap);
    });
}

}  // namespace

CGraphUtils& CGraphUtils::GetInstance() {
    static CGraphUtils instance;
    return instance;
}

bool CGraphUtils::LoadImageFile(const std::string& fileName, TBitmap& target, bool bestQuality) {
    const classlib::TStage stage("CGraphUtils::LoadImageFile", fileName);
    const ImageFileKind kind = ImageFileKindOf(fileName);
    // An unknown extension fails before any file is opened, and the reason is set here because
    // GuardedLoad is never reached.
    if (kind == ImageFileKind::Unsupported) {
        loadError_ = NoReaderText(fileName);
        return false;
    }
    return LoadAs(kind, fileName, target, bestQuality, loadError_);
}

bool CGraphUtils::LoadBitmapFile(const std::string& fileName, TBitmap& target) {
    return LoadAs(ImageFileKind::Bitmap, fileName, target, false, loadError_);
}

bool CGraphUtils::LoadJpegFile(const std::string& fileName, TBitmap& target, bool bestQuality) {
    return LoadAs(ImageFileKind::Jpeg, fileName, target, bestQuality, loadError_);
}

bool CGraphUtils::LoadMetafile(const std::string& fileName, TBitmap& target) {
    return LoadAs(ImageFileKind::Metafile, fileName, target, false, loadError_);
}

bool CGraphUtils::LoadGifFile(const std::string& fileName, TBitmap& target) {
    return LoadAs(ImageFileKind::Gif, fileName, target, false, loadError_);
}

bool CGraphUtils::LoadPcxFile(const std::string& fileName, TBitmap& target) {
    return LoadAs(ImageFileKind::Pcx, fileName, target, false, loadError_);
}

void CGraphUtils::CopyOut(const bitmap32::TBitmap32& working, classlib::TGraphic& target) {
    // A TBitmap target takes the pixels directly, and any other graphic gets them through a
    // temporary TBitmap it can Assign from.
    if (TBitmap* bitmap = dynamic_cast<TBitmap*>(&target)) {
        working.AssignTo(*bitmap);
        return;
    }
    TBitmap copy;
    working.AssignTo(copy);
    target.Assign(copy);
}

void CGraphUtils::BlendAlpha(const TBitmap& base, const classlib::TGraphic& overlay, classlib::TGraphic& result,
                             int alpha) {
    // Copies are made so that the caller's base and overlay keep their pixels while the 32-bit
    // blend rewrites the overlay's alpha and draw mode.
    base_.Assign(base);
    overlay_.Assign(overlay);
    CGr32Utils::GetInstance().BlendAlpha(base_, overlay_, result_, alpha);
    CopyOut(result_, result);
}

void CGraphUtils::BlendIntensityMask(const TBitmap& base, const classlib::TGraphic& overlay,
                                     classlib::TGraphic& result, int alpha) {
    const classlib::TStage stage("CGraphUtils::BlendIntensityMask");
    base_.Assign(base);
    overlay_.Assign(overlay);
    CGr32Utils::GetInstance().BlendIntensityMask(base_, overlay_, result_, alpha);
    CopyOut(result_, result);
}

void CGraphUtils::ToGrayscale(const classlib::TGraphic& source, classlib::TGraphic& destination) {
    // The source is copied into base_ before anything is written, and the grey goes to overlay_,
    // so source and destination may be one picture.
    base_.Assign(source);
    CGr32Utils::GetInstance().ToGrayscale(base_, overlay_);
    CopyOut(overlay_, destination);
}

}  // namespace graph
}  // namespace kx
