// Times the launcher's picture steps on a large photo, stage by stage, and the
// peak working set: a 4000 x 3000 JPEG (made here with libjpeg's encoder) loaded
// in both decoder modes, fitted to 1920 x 1080 and 3840 x 2160, turned grey, a
// glass pane blended over it, the proverb and the month calendar drawn on it (the
// calendar in each of its three effects), and the result saved as a 24-bit BMP file.
//   imaging_bench [repeats]
#include <windows.h>
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Benchsupport.h"
#include "Bitmap32.h"
#include "Bmp32calendarrender.h"
#include "Bmp32proverbrender.h"
#include "Component.h"
#include "Forms.h"
#include "Graphics.h"
#include "Gr32utils.h"

using bitmap32::TBitmap32;
using kx::graph::CGr32Utils;

namespace {

using bench::MakeJpeg;
using bench::PeakWorkingSet;
using bench::WriteFileBytes;

struct Context {
    std::string folder, photo, pane, output;
    TBitmap32 source;
    TBitmap32 wallpaper;
    classlib::TForm* host = nullptr;  // the calendar's host, as the launcher form is
    CProverbOptions proverbOptions;
    CCalendarOptions calendarOptions;
};

// The launcher's stretch step: desktop-sized, background first, nearest-neighbour copy.
void Fit(Context& c, int w, int h) {
    c.wallpaper.SetSize(w, h);
    c.wallpaper.Clear(bitmap32::Color32(0, 0, 0));
    c.source.SetDrawMode(bitmap32::dmOpaque);
    c.source.SetStretchFilter(bitmap32::sfNearest);
    c.wallpaper.Draw(c.wallpaper.BoundsRect(), c.source.BoundsRect(), c.source);
}

void Pane(Context& c) {
    TBitmap32 pane;
    if (!CGr32Utils::GetInstance().LoadImageFile(c.pane, pane, true)) std::exit(2);
    CGr32Utils::GetInstance().BlendIntensityMask(c.wallpaper, pane, c.wallpaper, 128);
}

// The launcher's proverb step with the default options.
void Proverb(Context& c) {
    static const CProverbRec proverb(
        "A journey of a thousand miles begins with a single step; the longest way home is the "
        "one you never started.",
        "Lao Tzu");
    RenderProverb(nullptr, c.wallpaper, proverb, c.proverbOptions);
}

std::function<void(Context&)> Calendar(int effect) {
    return [effect](Context& c) {
        c.calendarOptions.CalendarEffect.Type = effect;
        CBmp32CalendarRender(c.host).Render(c.wallpaper, c.calendarOptions);
    };
}

void Save(Context& c) {
    classlib::TBitmap bitmap;
    c.wallpaper.AssignTo(bitmap);
    bitmap.SaveToFile(c.output);
}

struct Stage {
    std::string name;
    std::function<void(Context&)> run;
};

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    Context c;
    classlib::Owned<classlib::TForm> host = classlib::MakeOwned<classlib::TForm>(nullptr);
    c.host = host.get();
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    c.folder = std::string(temp) + "zelvo-bench-" + std::to_string(GetCurrentProcessId()) + "\\";
    CreateDirectoryA(c.folder.c_str(), nullptr);
    c.photo = c.folder + "photo.jpg";
    c.pane = c.folder + "pane.jpg";
    c.output = c.folder + "TmpWPImg.BMP";

    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    const std::string photo = MakeJpeg(4000, 3000, 90);
    WriteFileBytes(c.photo, photo);
    WriteFileBytes(c.pane, MakeJpeg(800, 600, 85));
    std::printf("setup: 4000x3000 JPEG of %zu bytes made in %.0f ms\n", photo.size(),
                std::chrono::duration<double, std::milli>(Clock::now() - t0).count());

    auto load = [](bool best) {
        return [best](Context& x) {
            if (!CGr32Utils::GetInstance().LoadImageFile(x.photo, x.source, best)) std::exit(2);
        };
    };
    // Each wallpaper size runs the launcher's steps in their order.
    std::vector<Stage> stages = {
        {"load JPEG 4000x3000, fastest", load(false)},
        {"load JPEG 4000x3000, best quality", load(true)},
    };
    for (const auto& size : {std::pair<int, int>{1920, 1080}, std::pair<int, int>{3840, 2160}}) {
        const int w = size.first, h = size.second;
        const std::string tag = std::to_string(w) + "x" + std::to_string(h);
        stages.push_back({"fit (stretch) to " + tag, [w, h](Context& x) { Fit(x, w, h); }});
        stages.push_back({"grey in place " + tag,
                          [](Context& x) { CGr32Utils::GetInstance().ToGrayscale(x.wallpaper, x.wallpaper); }});
        stages.push_back({"glass pane 800x600 over " + tag, Pane});
        stages.push_back({"proverb (shadow) on " + tag, Proverb});
        stages.push_back({"calendar (none) on " + tag, Calendar(CCalendarEffect::ceNone)});
        stages.push_back({"calendar (shadow) on " + tag, Calendar(CCalendarEffect::ceShadow)});
        stages.push_back({"calendar (blend) on " + tag, Calendar(CCalendarEffect::ceBlend)});
        stages.push_back({"save 24-bit BMP " + tag, Save});
    }

    std::printf("%-44s %10s %10s   (%d runs)\n", "stage", "best ms", "mean ms", repeats);
    for (const Stage& s : stages) {
        double best = 1e300, total = 0;
        for (int i = 0; i < repeats; ++i) {
            const auto start = Clock::now();
            s.run(c);
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            best = std::min(best, ms);
            total += ms;
        }
        std::printf("%-44s %10.1f %10.1f\n", s.name.c_str(), best, total / repeats);
    }
    std::printf("peak working set: %.1f MiB\n", PeakWorkingSet() / (1024.0 * 1024.0));

    DeleteFileA(c.photo.c_str());
    DeleteFileA(c.pane.c_str());
    DeleteFileA(c.output.c_str());
    RemoveDirectoryA(c.folder.c_str());
    return 0;
}
