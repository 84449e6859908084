#include "Graphutils.h"

#include <exception>

#include "Exceptions.h"
#include "Files.h"
#include "Imagefilekind.h"
#include "GifImage.h"
#include "Gr32utils.h"
#include "JpegImage.h"
#include "Metafile.h"
#include "PcxImage.h"
#include "Strings.h"

namespace kx {
namespace graph {

using classlib::TBitmap;

namespace {

// Decodes the file straight into a bitmap whose picture then goes to the target.
template <typename Reader>
void LoadPixels(const std::string& fileName, const Reader& reader, TBitmap& target) {
    classlib::TBitmapSink sink;
    reader.Decode(classlib::ReadFileBytes(fileName), sink);
    target.SwapPicture(sink.Bitmap);
}

}  // namespace

CGraphUtils& CGraphUtils::GetInstance() {
    static CGraphUtils instance;
    return instance;
}

bool CGraphUtils::LoadImageFile(const std::string& fileName, TBitmap& target, bool bestQuality) {
    switch (ImageFileKindOf(fileName)) {
        case ImageFileKind::Bitmap: return LoadBitmapFile(fileName, target);
        case ImageFileKind::Jpeg: return LoadJpegFile(fileName, target, bestQuality);
        case ImageFileKind::Metafile: return LoadMetafile(fileName, target);
        case ImageFileKind::Gif: return LoadGifFile(fileName, target);
        case ImageFileKind::Pcx: return LoadPcxFile(fileName, target);
        case ImageFileKind::Unsupported: break;
    }
    return false;
}

bool CGraphUtils::LoadBitmapFile(const std::string& fileName, TBitmap& target) {
    return GuardedLoad(target, [&] { target.LoadFromFile(fileName); });
}

bool CGraphUtils::LoadJpegFile(const std::string& fileName, TBitmap& target, bool bestQuality) {
    return GuardedLoad(target, [&] {
        imagereaders::TJPEGImage jpeg;
        jpeg.Performance = bestQuality ? imagereaders::jpBestQuality : imagereaders::jpBestSpeed;
        LoadPixels(fileName, jpeg, target);
    });
}

bool CGraphUtils::LoadMetafile(const std::string& fileName, TBitmap& target) {
    return GuardedLoad(target, [&] {
        imagereaders::TMetafile metafile;
        metafile.LoadFromFile(fileName);
        target.SetSize(metafile.Width(), metafile.Height());
        target.Assign(metafile);
    });
}

bool CGraphUtils::LoadGifFile(const std::string& fileName, TBitmap& target) {
    return GuardedLoad(target, [&] {
        imagereaders::TGIFImage gif;
        LoadPixels(fileName, gif, target);
    });
}

bool CGraphUtils::LoadPcxFile(const std::string& fileName, TBitmap& target) {
    return GuardedLoad(target, [&] {
        imagereaders::TSPCXBitmap pcx;
        LoadPixels(fileName, pcx, target);
    });
}

void CGraphUtils::CopyOut(const bitmap32::TBitmap32& working, classlib::TGraphic& target) {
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
    base_.Assign(base);
    overlay_.Assign(overlay);
    CGr32Utils::GetInstance().BlendAlpha(base_, overlay_, result_, alpha);
    CopyOut(result_, result);
}

void CGraphUtils::BlendIntensityMask(const TBitmap& base, const classlib::TGraphic& overlay,
                                     classlib::TGraphic& result, int alpha) {
    base_.Assign(base);
    overlay_.Assign(overlay);
    CGr32Utils::GetInstance().BlendIntensityMask(base_, overlay_, result_, alpha);
    CopyOut(result_, result);
}

void CGraphUtils::ToGrayscale(const classlib::TGraphic& source, classlib::TGraphic& destination) {
    base_.Assign(source);
    CGr32Utils::GetInstance().ToGrayscale(base_, overlay_);
    CopyOut(overlay_, destination);
}

}  // namespace graph
}  // namespace kx
