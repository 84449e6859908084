// Times the screen saver's work on the screen it runs on (1920 x 1080 is the goal:
// ZELVO_SCREEN=1920x1080x24 scripts/wine-run.sh build/bin/saver_bench.exe):
// - each of the fifteen transitions, as the saver runs them, from a worker thread
//   into a full-screen top-most window: the steps, the copy time of a step (mean
//   and worst), the frames per second without waits, and the whole run with the
//   transition's own waits;
// - the picture-ready time of a paint: a 4000 x 3000 JPEG photo (made here with
//   libjpeg's encoder) fitted to the screen from its file by the kernel, the peak
//   working set after it, and beside it the whole picture loaded first and fitted.
// The display's frame takes about 16 ms: every step should stay well below it.
//   saver_bench [repeats]
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Benchsupport.h"
#include "Functions.h"
#include "Gr32utils.h"
#include "Graphics.h"
#include "Imageoptions.h"
#include "Imageset.h"
#include "Prjenv.h"
#include "Scrkernel.h"
#include "Zelvooptions.h"

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The processor time this thread has taken (user and kernel), in ms: on a busy
// machine steadier than the clock, though under Wine counted in ticks of 10 ms (a
// mean of many runs evens them out).
double ThreadCpuMs() {
    FILETIME created, ended, kernel, user;
    if (!GetThreadTimes(GetCurrentThread(), &created, &ended, &kernel, &user)) return 0;
    const auto ms = [](const FILETIME& t) {
        return (static_cast<unsigned long long>(t.dwHighDateTime) << 32 | t.dwLowDateTime) / 10000.0;
    };
    return ms(kernel) + ms(user);
}

struct StepTimes {
    int steps = 0;
    double mean = 0, worst = 0, total = 0;
};

// One run of a transition on a worker thread; with waits as the saver waits.
StepTimes RunTransition(HWND window, const classlib::TBitmap& picture, int index, bool waits) {
    StepTimes times;
    std::atomic<bool> finished{false};
    std::thread worker([&] {
        HDC dc = GetDC(window);
        classlib::TCanvas canvas(dc);
        const auto start = Clock::now();
        auto last = start;
        double copying = 0;
        kScrTransitions[index].Run(canvas, picture, [&](unsigned waitMs) {
            const auto now = Clock::now();
            const double step = Ms(now - last);
            copying += step;
            times.worst = std::max(times.worst, step);
            ++times.steps;
            if (waits && waitMs) Wait(static_cast<unsigned short>(waitMs));
            last = Clock::now();
            return true;
        });
        times.total = Ms(Clock::now() - start);
        times.mean = times.steps ? copying / times.steps : 0;
        ReleaseDC(window, dc);
        finished = true;
    });
    // The window's thread goes on handling its messages meanwhile.
    while (!finished) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        Sleep(1);
    }
    worker.join();
    return times;
}

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const int W = GetSystemMetrics(SM_CXSCREEN), H = GetSystemMetrics(SM_CYSCREEN);
    std::printf("screen %d x %d%s\n", W, H, W == 1920 && H == 1080 ? "" : " (the goal is for 1920 x 1080)");

    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    wc.lpszClassName = "ZelvoSaverBench";
    RegisterClassA(&wc);
    HWND window = CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "saver bench", WS_POPUP | WS_VISIBLE, 0, 0, W, H,
                                  nullptr, nullptr, wc.hInstance, nullptr);
    if (!window) {
        std::fprintf(stderr, "cannot make the window\n");
        return 1;
    }
    // A picture of the screen's size with detail everywhere.
    classlib::TBitmap picture;
    picture.SetPixelFormat(classlib::pf32bit);
    picture.SetSize(W, H);
    for (int y = 0; y < H; ++y) {
        auto* row = static_cast<std::uint32_t*>(picture.ScanLine(y));
        for (int x = 0; x < W; ++x) row[x] = 0xFF000000u | ((x * 255 / W) << 16) | ((y * 255 / H) << 8) | ((x ^ y) & 0xFF);
    }

    std::printf("%-16s %6s %13s %10s %16s %16s\n", "transition", "steps", "copy mean ms", "worst ms",
                "fps (no waits)", "with waits ms");
    double worstOfAll = 0;
    for (int i = 0; i < kScrTransitionCount; ++i) {
        StepTimes best;
        for (int run = 0; run < repeats; ++run) {
            const StepTimes t = RunTransition(window, picture, i, false);
            if (run == 0 || t.total < best.total) best = t;
        }
        const StepTimes paced = RunTransition(window, picture, i, true);
        worstOfAll = std::max(worstOfAll, best.worst);
        std::printf("%-16s %6d %13.3f %10.3f %16.0f %16.0f\n", kScrTransitions[i].Name, best.steps, best.mean,
                    best.worst, best.total > 0 ? best.steps * 1000.0 / best.total : 0.0, paced.total);
    }
    std::printf("worst step of all: %.3f ms (a frame of the display: 16.7 ms)\n", worstOfAll);
    DestroyWindow(window);

    // The picture-ready time: what a paint does before its transition.
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "zelvo-saverbench-" + std::to_string(GetCurrentProcessId()) + "\\";
    for (const char* sub : {"", "config", "images"}) CreateDirectoryA((folder + sub).c_str(), nullptr);
    CPrjEnv::SetModuleFileNameForTesting(folder + "zelvoscr.exe");
    bench::WriteFileBytes(folder + "images\\photo.jpg", bench::MakeJpeg(4000, 3000, 90));
    CImageOptions image;
    image.SchemeName = "Bench";
    image.WallpaperStyle.Value = CWallpaperStyleEx::wsStretch;
    bench::SaveXmlFile(image, PrjEnv->GetImageOptionsFile());
    CImageSet images;
    images.Add(CImageRec("images\\photo.jpg"));
    bench::SaveXmlFile(images, folder + "config\\Bench.ims");
    {
        std::printf("peak working set before the picture step: %.1f MiB\n",
                    bench::PeakWorkingSet() / (1024.0 * 1024.0));
        CScrKernel kernel;
        kernel.ScreenBitmap->SetSize(W, H);
        // The kernel's step first, so that the peak is the saver's own: the photo
        // fitted straight from its file, as a paint does it.
        double bestReady = 1e300, firstReady = 0, cpuTotal = 0;
        for (int run = 0; run < repeats; ++run) {
            const double cpuStart = ThreadCpuMs();
            const auto start = Clock::now();
            if (!kernel.LoadNextImage()) {
                std::fprintf(stderr, "the kernel found no picture: %s\n", kernel.LoadError.c_str());
                return 1;
            }
            const double ms = Ms(Clock::now() - start);
            if (run == 0) firstReady = ms;
            bestReady = std::min(bestReady, ms);
            cpuTotal += ThreadCpuMs() - cpuStart;
        }
        const double peak = bench::PeakWorkingSet() / (1024.0 * 1024.0);
        // The first picture of a run also has the memory of its frame to fault in.
        std::printf("picture ready, 4000x3000 JPEG to %d x %d (best of %d): the kernel's whole step %.0f ms "
                    "(the first %.0f ms; processor time, mean of the runs: %.0f ms)\n",
                    W, H, repeats, bestReady, firstReady, cpuTotal / repeats);
        std::printf("peak working set: %.1f MiB\n", peak);
        // For comparison, the whole picture loaded first and fitted afterwards (its
        // memory comes after the peak above).
        double bestLoad = 1e300, bestFit = 1e300;
        for (int run = 0; run < repeats; ++run) {
            auto start = Clock::now();
            bitmap32::TBitmap32 photo;
            kx::graph::CGr32Utils::GetInstance().LoadImageFile(folder + "images\\photo.jpg", photo, true);
            bestLoad = std::min(bestLoad, Ms(Clock::now() - start));
            start = Clock::now();
            kernel.DrawImageByStyle(*kernel.ScreenBitmap, photo);
            bestFit = std::min(bestFit, Ms(Clock::now() - start));
        }
        std::printf("whole picture loaded first: load %.0f ms, fit %.0f ms; peak working set then %.1f MiB\n",
                    bestLoad, bestFit, bench::PeakWorkingSet() / (1024.0 * 1024.0));
    }

    for (const char* file : {"images\\photo.jpg", "config\\Bench.ims", "config\\ImgOpts.xml"})
        DeleteFileA((folder + file).c_str());
    for (const char* sub : {"images", "config", ""}) RemoveDirectoryA((folder + sub).c_str());
    return 0;
}
