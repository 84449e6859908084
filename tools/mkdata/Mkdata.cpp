// zelvo-mkdata OUTDIR: makes the suite's default data into OUTDIR, laid out as the
// install folder holds it (config\, proverbs\, images\, glasspanes\, sound\).
// zelvo-mkdata --saver-art DIR: makes the screen saver's preview picture and icon
// (ScrPreview.jpg, Zelvoscr.ico), which its program carries as resources.
// Every file comes from formulas in this program; the same program makes the same
// bytes on every run.
#include <windows.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "Chime.h"
#include "Defaultschemes.h"
#include "Emailchkoptions.h"
#include "Encoders.h"
#include "Glasspanes.h"
#include "Imageoptions.h"
#include "Proverboptions.h"
#include "Saverart.h"
#include "Wallpapers.h"

using namespace mkdata;

namespace {

struct Output {
    std::string file;  // relative to the output folder
    std::function<bool(const std::string& path, std::string& error)> make;
};

std::function<bool(const std::string&, std::string&)> Jpeg(std::function<Raster()> paint, int quality) {
    return [=](const std::string& path, std::string& error) { return WriteJpeg(paint(), quality, path, error); };
}

long long FileSize(const std::string& path) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data)) return -1;
    return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

// Makes each file below root and lists it with its size; 1 at the first failure.
int WriteOutputs(const std::string& root, const std::vector<Output>& outputs) {
    for (const Output& o : outputs) {
        const std::string path = root + o.file;
        std::string error;
        if (!o.make(path, error)) {
            std::fprintf(stderr, "zelvo-mkdata: %s\n", error.c_str());
            return 1;
        }
        std::printf("%9lld  %s\n", FileSize(path), o.file.c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool saverArt = argc == 3 && std::string(argv[1]) == "--saver-art";
    if (argc != 2 && !saverArt) {
        std::fprintf(stderr, "usage: zelvo-mkdata OUTDIR | zelvo-mkdata --saver-art DIR\n");
        return 2;
    }
    std::string root = argv[argc - 1];
    if (root.back() != '\\' && root.back() != '/') root += '\\';
    if (saverArt) {
        const std::vector<Output> art = {
            {"ScrPreview.jpg", Jpeg([] { return PaintScrPreview(kScrPreviewWidth, kScrPreviewHeight); }, 90)},
            {"Zelvoscr.ico", WriteSaverIcon},
        };
        if (!CreateDirectoryA(root.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            std::fprintf(stderr, "zelvo-mkdata: cannot create %s\n", root.c_str());
            return 1;
        }
        return WriteOutputs(root, art);
    }

    // The images in the order of the default scheme. A first change takes the
    // third, so the widest landscape comes first to the eye.
    const std::vector<Output> images = {
        {"images\\Tidal Plasma.jpg", Jpeg([] { return PaintTidalPlasma(1680, 1050); }, 88)},
        {"images\\Rose Window.jpg", Jpeg([] { return PaintRoseWindow(720, 540); }, 90)},
        {"images\\Dusk Hills.jpg", Jpeg([] { return PaintDuskHills(1920, 1200); }, 88)},
        {"images\\Tumbling Blocks.gif",
         [](const std::string& path, std::string& error) {
             return WriteGif(PaintTumblingBlocks(800, 600), path, error);
         }},
        {"images\\Aurora.jpg", Jpeg([] { return PaintAurora(1280, 800); }, 88)},
        {"images\\Marble.bmp",
         [](const std::string& path, std::string& error) { return WriteBmp(PaintMarble(640, 480), path, error); }},
    };
    std::vector<std::string> schemeImages;
    for (const Output& o : images) schemeImages.push_back(o.file);

    const int paneW = 1024, paneH = 768;
    std::vector<Output> outputs = images;
    const std::vector<Output> rest = {
        {std::string("glasspanes\\") + CImageOptions::kDefaultGlassPaneName + ".jpg",
         Jpeg([=] { return PaintRoundedFrame(paneW, paneH, FromHex(0x2A3F8F), FromHex(0x0A1240), 200); }, 90)},
        {"glasspanes\\Rnd - Maroon.jpg",
         Jpeg([=] { return PaintRoundedFrame(paneW, paneH, FromHex(0x8A2A3E), FromHex(0x2E0812), 201); }, 90)},
        {"glasspanes\\Oval - Forest.jpg",
         Jpeg([=] { return PaintOvalVignette(paneW, paneH, FromHex(0x2F6B3A), FromHex(0x0D2A14), 202); }, 90)},
        {"glasspanes\\Frost - Slate.jpg",
         Jpeg([=] { return PaintFrost(paneW, paneH, FromHex(0x4A5A6C), FromHex(0xB8C6D4), 203); }, 90)},
        {std::string("sound\\") + CEmailChkOptions::kDefaultSoundName + ".wav",
         [](const std::string& path, std::string& error) {
             return WriteWav(SynthesiseChime(), kChimeRate, path, error);
         }},
        {std::string("config\\") + CImageOptions::kDefaultSchemeName + ".ims",
         [=](const std::string& path, std::string& error) { return WriteImageScheme(schemeImages, path, error); }},
        {std::string("proverbs\\") + CProverbOptions::kDefaultSchemeName + ".pbs", WriteProverbScheme},
    };
    outputs.insert(outputs.end(), rest.begin(), rest.end());

    for (const char* folder : {"", "config", "proverbs", "images", "glasspanes", "sound"}) {
        const std::string path = root + folder;
        if (!CreateDirectoryA(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) {
            std::fprintf(stderr, "zelvo-mkdata: cannot create %s\n", path.c_str());
            return 1;
        }
    }
    return WriteOutputs(root, outputs);
}
