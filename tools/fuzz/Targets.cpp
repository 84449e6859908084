#include "Targets.h"

#include <windows.h>

#include <algorithm>
#include <exception>

#include "BmpCodec.h"
#include "Exceptions.h"
#include "GifImage.h"
#include "JpegImage.h"
#include "Metafile.h"
#include "PcxImage.h"

namespace fuzz {

namespace {

// A raster reader decoding into the capped sink.
template <typename Decode>
Outcome RunRaster(const std::string& input, long long capBytes, Decode decode) {
    Outcome outcome;
    CappedSink sink(capBytes);
    try {
        decode(input, sink);
    } catch (const AllocationRefused& refused) {
        outcome.kind = Outcome::OverCap;
        outcome.askedBytes = refused.bytes;
        return outcome;
    } catch (const std::exception& e) {
        outcome.kind = Outcome::Refused;
        outcome.text = e.what();
    }
    outcome.askedBytes = sink.AskedBytes();
    return outcome;
}

Target Raster(const std::string& name, std::vector<Seed> (*seeds)(const std::string&),
              std::function<void(const std::string&, classlib::TPixelSink&)> decode) {
    Target t;
    t.name = name;
    t.seeds = seeds;
    t.run = [decode](const std::string& input, long long capBytes) { return RunRaster(input, capBytes, decode); };
    return t;
}

void DecodeJpeg(const std::string& input, classlib::TPixelSink& sink, imagereaders::TJPEGPerformance mode) {
    imagereaders::TJPEGImage jpeg;
    jpeg.Performance = mode;
    jpeg.Decode(input, sink);
}

// A metafile is loaded, then played into a small bitmap (every record is played
// whatever the size); the loaders would ask for a bitmap of its size.
Outcome RunMetafile(const std::string& input, long long capBytes) {
    Outcome outcome;
    try {
        imagereaders::TMetafile metafile;
        metafile.LoadFromBytes(input);
        outcome.askedBytes = 4LL * metafile.Width() * metafile.Height();
        if (outcome.askedBytes > capBytes) {
            outcome.kind = Outcome::OverCap;
            return outcome;
        }
        const int w = std::max(1, std::min(metafile.Width(), 64)), h = std::max(1, std::min(metafile.Height(), 64));
        classlib::TBitmap target(w, h, classlib::pf32bit);
        metafile.Draw(target.Canvas(), classlib::TRect{0, 0, w, h});
        GdiFlush();
    } catch (const std::exception& e) {
        outcome.kind = Outcome::Refused;
        outcome.text = e.what();
    }
    return outcome;
}

Target Metafile(const std::string& name, std::vector<Seed> (*seeds)(const std::string&)) {
    Target t;
    t.name = name;
    t.seeds = seeds;
    t.run = RunMetafile;
    return t;
}

}  // namespace

std::uint32_t* CappedSink::Allocate(int width, int height) {
    const long long bytes = 4LL * width * height;
    asked_ = std::max(asked_, bytes);
    if (bytes > cap_) throw AllocationRefused{bytes};
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
    return pixels_.data();
}

const std::vector<Target>& AllTargets() {
    // Loader targets (option, scheme, account and command files) join this list as
    // XmlLoaderTarget<Class>(name, seeds) entries (XmlTargets.h).
    static const std::vector<Target> targets = {
        Raster("jpeg-best", JpegSeeds,
               [](const std::string& in, classlib::TPixelSink& s) { DecodeJpeg(in, s, imagereaders::jpBestQuality); }),
        Raster("jpeg-fast", JpegSeeds,
               [](const std::string& in, classlib::TPixelSink& s) { DecodeJpeg(in, s, imagereaders::jpBestSpeed); }),
        Raster("bmp", BmpSeeds,
               [](const std::string& in, classlib::TPixelSink& s) {
                   // The class library's bitmap gives this text for every refusal.
                   if (!classlib::DecodeBmp(in, s)) throw classlib::EInvalidGraphic("Bitmap image is not valid");
               }),
        Raster("pcx", PcxSeeds, [](const std::string& in, classlib::TPixelSink& s) { imagereaders::TSPCXBitmap().Decode(in, s); }),
        Raster("gif", GifSeeds, [](const std::string& in, classlib::TPixelSink& s) { imagereaders::TGIFImage().Decode(in, s); }),
        Metafile("emf", EmfSeeds),
        Metafile("wmf", WmfSeeds),
    };
    return targets;
}

const Target* FindTarget(const std::string& name) {
    for (const Target& t : AllTargets())
        if (t.name == name) return &t;
    return nullptr;
}

}  // namespace fuzz
