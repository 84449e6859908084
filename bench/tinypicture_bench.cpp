// What tiny picture files that claim huge pictures cost the loaders: each file is
// loaded by each image helper in a process of its own, which reports its time and
// its peak private memory above what it had before the load (the loaded picture
// included).
//   tinypicture_bench                   (makes the files, runs one process per load)
//   tinypicture_bench --load 32|vcl FILE
#include <windows.h>
#include <psapi.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "Bitmap32.h"
#include "Files.h"
#include "Gr32utils.h"
#include "Graphics.h"
#include "Graphutils.h"

namespace {

// An enhanced metafile of the given frame in pixels at 96 dpi, one rectangle filled.
std::string MakeMetafile(const std::string& name, long width, long height) {
    // The frame is in hundredths of a millimetre, so pixels at 96 dpi are scaled by 2540 / 96 with
    // integer division: for example, 800 pixels become 21166.
    RECT frame{0, 0, width * 2540 / 96, height * 2540 / 96};
    HDC dc = CreateEnhMetaFileA(nullptr, name.c_str(), &frame, nullptr);
    // An empty name marks a file that could not be recorded, and main skips that picture.
    if (!dc) return std::string();
    HBRUSH brush = CreateSolidBrush(RGB(0x20, 0x60, 0xC0));
    RECT all{0, 0, 100, 100};
    FillRect(dc, &all, brush);
    DeleteObject(brush);
    // Closing the recording finishes the file on disk, and the returned handle is only freed.
    DeleteEnhMetaFile(CloseEnhMetaFile(dc));
    return name;
}

// PeakPagefileUsage is the highest private commit over the process's whole life, which is why each
// load runs in a fresh process.
size_t PrivateBytes(bool peak) {
    PROCESS_MEMORY_COUNTERS pmc{};
    pmc.cb = sizeof(pmc);
    GetProcessMemoryInfo(GetCurrentProcess(), &pmc, sizeof(pmc));
    return peak ? pmc.PeakPagefileUsage : pmc.PagefileUsage;
}

int LoadOne(const std::string& helper, const std::string& file) {
    // This is read before either bitmap is constructed, so the reported peak growth includes the
    // helper's work and the picture it produced.
    const size_t before = PrivateBytes(false);
    const auto start = std::chrono::steady_clock::now();
    bitmap32::TBitmap32 bitmap32;
    classlib::TBitmap bitmap;
    const bool twin32 = helper == "32";
    const bool loaded = twin32 ? kx::graph::CGr32Utils::GetInstance().LoadImageFile(file, bitmap32, true)
                               : kx::graph::CGraphUtils::GetInstance().LoadImageFile(file, bitmap, true);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // The sizes are read even after a failure, but the printf shows them only when the load
    // succeeded and shows LoadError's reason otherwise.
    const int w = twin32 ? bitmap32.Width() : bitmap.Width(), h = twin32 ? bitmap32.Height() : bitmap.Height();
    const std::string why = twin32 ? kx::graph::CGr32Utils::GetInstance().LoadError()
                                   : kx::graph::CGraphUtils::GetInstance().LoadError();
    std::printf("%-11s %10.1f %12.1f  %s\n", twin32 ? "CGr32Utils" : "CGraphUtils", ms,
                (PrivateBytes(true) - before) / 1048576.0,
                loaded ? (std::to_string(w) + " x " + std::to_string(h)).c_str() : why.c_str());
    // The parent reads no exit code, so the printed line is the only result.
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // This is the child run that the parent's command below builds: --load, then the helper, then
    // the file.
    if (argc > 3 && std::string(argv[1]) == "--load") return LoadOne(argv[2], argv[3]);
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "zelvo-tinypicture-bench\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    struct Picture {
        const char* what;
        std::string file;
    };
    const std::vector<Picture> pictures = {
        {"EMF frame 800 x 600", MakeMetafile(folder + "small.emf", 800, 600)},
        {"EMF frame 4000 x 4000", MakeMetafile(folder + "square.emf", 4000, 4000)},
        {"EMF frame 16384 x 16384", MakeMetafile(folder + "huge.emf", 16384, 16384)},
        {"EMF frame 65535 x 256", MakeMetafile(folder + "wide.emf", 65535, 256)},
    };
    std::printf("%-26s %6s %-11s %10s %12s  %s\n", "picture", "bytes", "helper", "ms", "peak MiB", "loaded as");
    for (const Picture& p : pictures) {
        if (p.file.empty()) continue;
        // LoadOne gives "32" to CGr32Utils and any other helper name to CGraphUtils.
        for (const char* helper : {"32", "vcl"}) {
            // The parent prints and flushes the first columns, and then the child, which inherits
            // the console, finishes the same line.
            std::printf("%-26s %6zu ", p.what, classlib::ReadFileBytes(p.file).size());
            std::fflush(stdout);
            // Both paths are quoted so that spaces in the temp folder survive.
            std::string command = "\"" + std::string(argv[0]) + "\" --load " + helper + " \"" + p.file + "\"";
            STARTUPINFOA si{};
            si.cb = sizeof si;
            PROCESS_INFORMATION pi{};
            if (!CreateProcessA(nullptr, &command[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
                // The row ends with the error code, and the next helper still runs.
                std::printf("could not start: %lu\n", GetLastError());
                continue;
            }
            // Waiting runs one load at a time and keeps each row whole.
            WaitForSingleObject(pi.hProcess, INFINITE);
            CloseHandle(pi.hThread);
            CloseHandle(pi.hProcess);
        }
        // The file is deleted only after both helpers have loaded it.
        DeleteFileA(p.file.c_str());
    }
    RemoveDirectoryA(folder.c_str());
    return 0;
}
