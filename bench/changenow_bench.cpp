// Times the launcher's ChangeNow on a realistic photo with every effect (the style
// asked, grey, a glass pane, a two-line proverb with its origin, the calendar), the
// BMP written and set as the wallpaper.
//
//   changenow_bench [--photo WxH|FILE] [--style STYLE] [--desktop WxH] [--repeats N] [--install DIR]
//     In process: a fresh launcher form per run, as a launcher process makes it;
//     each step between its progress texts, the whole run (form made to form freed),
//     the setting of the wallpaper taken apart, and the peak working set.
//   changenow_bench --process --install DIR [--photo WxH|FILE] [--style STYLE] [--repeats N] [--stages]
//     The whole program as a user runs it: "zelvocfg.exe -f" on a ChangeNow command
//     file in an installed folder (scripts/install-suite.sh), timed from
//     CreateProcess to its end, each run beside a start of an empty program
//     (bench_empty.exe) so that the launcher's own share shows. The desktop is the
//     screen's. With --stages, the launcher's stage log (ZELVO_STAGE_LOG) of the
//     runs: when each stage came after the process was created, what it took and the
//     process's peak working set by then.
//   --entries N (either way) makes the image scheme N entries long, each the photo,
//     so that a long scheme's share shows beside the same drawing (default 1).
//   --proverb-bytes N [--one-word] (either way) makes the proverb's text and origin
//     N bytes each: words with a line break after every ninth, or one long word, as a
//     scheme written by another program may hold (the renderer lays out only its
//     start), so that such a proverb's share of the run shows.
//   changenow_bench --make-photo WxH FILE
//     Writes the photo alone (the comparison script gives the same file to
//     ImageMagick).
//
// The photo (default 4000x3000) is made with the suite's JPEG encoder at quality 90
// with 4:2:0 chroma, textured like a camera's photo, in a process of its own, so that
// the encoder's memory stays out of the peak. Defaults: BESTFIT on 1920x1080, 5 runs.
// The launcher's registry state and the wallpaper are put back afterwards. Lines
// starting with "RESULT" are for bench/changenow_vs_imagemagick.sh.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "Benchsupport.h"
#include "CommandLine.h"
#include "Commandlauncher.h"
#include "Commandlist.h"
#include "Files.h"
#include "Prjenv.h"
#include "Stagelogreader.h"
#include "Wallpaperstyle.h"
#include "Wallpaperutils.h"

namespace {

using bench::Median;
using bench::PeakWorkingSet;
using bench::WorkingSet;
using bench::WriteFileBytes;
using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
double MiB(std::size_t bytes) { return bytes / (1024.0 * 1024.0); }

[[noreturn]] void Fail(const std::string& text) {
    std::fprintf(stderr, "changenow_bench: %s\n", text.c_str());
    std::exit(2);
}

bool ParseSize(const std::string& text, int& w, int& h) {
    return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

struct Settings {
    std::string photo = "4000x3000";
    std::string style = "BESTFIT";
    int desktopWidth = 1920, desktopHeight = 1080;
    int repeats = 5;
    std::string install;  // the installed folder; empty: a temporary one (in process only)
    bool process = false;
    bool stages = false;  // with --process: the launcher's stage log
    int entries = 1;      // the image scheme's length, every entry the photo
    int proverbBytes = 0;  // 0: the two-line proverb; else text and origin this long
    bool oneWord = false;  // with proverbBytes: one word instead of words and line breaks
};

// About bytes of words with a line break after every ninth, or one word of that length.
std::string LongProverbText(int bytes, bool oneWord) {
    if (oneWord) return std::string(static_cast<size_t>(bytes), 'w');
    const char* const words[] = {"patience", "is", "bitter", "but", "its", "fruit", "is", "sweet", "always"};
    std::string text;
    for (size_t i = 0; text.size() < static_cast<size_t>(bytes); ++i)
        text += std::string(words[i % 9]) + (i % 9 == 8 ? "\r\n" : " ");
    return text;
}

// One registry value as it was (or its absence), put back at the end.
class SavedValue {
public:
    SavedValue(const char* key, const char* name) : key_(key), name_(name) {
        HKEY h = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, key, 0, KEY_READ, &h) != ERROR_SUCCESS) return;
        DWORD size = 0;
        if (RegQueryValueExA(h, name, nullptr, &type_, nullptr, &size) == ERROR_SUCCESS) {
            bytes_.assign(size, '\0');
            had_ = RegQueryValueExA(h, name, nullptr, &type_, reinterpret_cast<BYTE*>(&bytes_[0]), &size) ==
                   ERROR_SUCCESS;
            bytes_.resize(size);
        }
        RegCloseKey(h);
    }
    ~SavedValue() {
        HKEY h = nullptr;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, key_.c_str(), 0, KEY_ALL_ACCESS, &h) != ERROR_SUCCESS) return;
        if (had_)
            RegSetValueExA(h, name_.c_str(), 0, type_, reinterpret_cast<const BYTE*>(bytes_.data()),
                           static_cast<DWORD>(bytes_.size()));
        else
            RegDeleteValueA(h, name_.c_str());
        RegCloseKey(h);
    }
    SavedValue(const SavedValue&) = delete;
    SavedValue& operator=(const SavedValue&) = delete;

private:
    std::string key_, name_;
    bool had_ = false;
    DWORD type_ = REG_NONE;
    std::string bytes_;
};

// What the runs change outside the install folder: the launcher's state, the
// desktop's wallpaper values and the wallpaper file; all put back when it goes.
class SavedDesktop {
public:
    SavedDesktop() : target_(kx::win::CWallpaperUtils::GetInstance().TargetPath()) {
        hadTarget_ = classlib::FileExists(target_);
        if (hadTarget_) targetBytes_ = classlib::ReadFileBytes(target_);
        HKEY key = nullptr;
        hadStateKey_ = RegOpenKeyExA(HKEY_CURRENT_USER, TCommandLauncherForm::kStateKey, 0, KEY_READ, &key) ==
                       ERROR_SUCCESS;
        if (key) RegCloseKey(key);
        for (const char* name : {"LastImgChgDateTime", "LastPvbChgDateTime", "LastChgImgIndex", "LastChgPvbIndex"})
            values_.emplace_back(new SavedValue(TCommandLauncherForm::kStateKey, name));
        for (const char* name : {"TileWallpaper", "WallpaperStyle", "Wallpaper"})
            values_.emplace_back(new SavedValue("Control Panel\\Desktop", name));
    }
    ~SavedDesktop() {
        values_.clear();
        if (!hadStateKey_) RegDeleteKeyA(HKEY_CURRENT_USER, TCommandLauncherForm::kStateKey);
        if (hadTarget_)
            WriteFileBytes(target_, targetBytes_);
        else
            DeleteFileA(target_.c_str());
    }

private:
    std::string target_;
    bool hadTarget_ = false, hadStateKey_ = false;
    std::string targetBytes_;
    std::vector<std::unique_ptr<SavedValue>> values_;
};

std::string ProgramFolder() { return classlib::ExtractFilePath(classlib::ModuleFileName()); }

// Runs the command line and waits for its end; the time from the start call on.
double RunProcess(const std::string& commandLine, const std::string& folder) {
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const auto start = Clock::now();
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder.empty() ? nullptr : folder.c_str(), &startup, &process))
        Fail("cannot start " + commandLine);
    WaitForSingleObject(process.hProcess, INFINITE);
    const double ms = Ms(Clock::now() - start);
    DWORD code = 0;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (code != 0) Fail(commandLine + " ended with " + std::to_string(code));
    return ms;
}

// The photo file: as given, or made by this program in a process of its own.
std::string PhotoFile(const std::string& photo, const std::string& folder, bool& made) {
    int w = 0, h = 0;
    made = false;
    if (!ParseSize(photo, w, h)) {
        if (!classlib::FileExists(photo)) Fail("no photo " + photo);
        return photo;
    }
    const std::string file = folder + "images\\bench-photo-" + photo + ".jpg";
    RunProcess("\"" + classlib::ModuleFileName() + "\" --make-photo " + photo + " \"" + file + "\"", "");
    made = true;
    return file;
}

// The options and schemes of the case in the folder: the photo in the style, grey,
// the pane, a two-line proverb with its origin, the default calendar; no desktop
// icon options, no mail check.
void WriteCase(const std::string& folder, const std::string& photoFile, const std::string& style,
               const std::string& paneName, int entries, int proverbBytes, bool oneWord) {
    CZelvoOptions zelvo;
    zelvo.EnableDesktopOptions = false;
    zelvo.EnableEmailChecker = false;
    bench::SaveXmlFile(zelvo, PrjEnv->GetZelvoOptionsFile());
    CImageOptions image;
    image.SchemeName = "Bench";
    if (!image.WallpaperStyle.FromString(style)) Fail("no style " + style);
    image.EnableGrayScale = true;
    image.GlassPaneName = paneName;
    bench::SaveXmlFile(image, PrjEnv->GetImageOptionsFile());
    CImageSet images;
    for (int i = 0; i < entries; ++i) images.Add(CImageRec(photoFile));
    bench::SaveXmlFile(images, folder + "config\\Bench.ims");
    CProverbOptions proverb;
    proverb.SchemeName = "Bench";
    bench::SaveXmlFile(proverb, PrjEnv->GetProverbOptionsFile());
    CProverbSet proverbs;
    if (proverbBytes > 0) {
        const std::string text = LongProverbText(proverbBytes, oneWord);
        proverbs.Add(CProverbRec(text, text));
    } else {
        proverbs.Add(CProverbRec("A journey of a thousand miles\r\nbegins with a single step.", "Lao Tzu"));
    }
    bench::SaveXmlFile(proverbs, folder + "proverbs\\Bench.pbs");
    CCalendarOptions calendar;
    bench::SaveXmlFile(calendar, PrjEnv->GetCalendarOptionsFile());
}

// The launcher on the desktop size asked, timing the steps between its progress calls.
class BenchLauncher : public TCommandLauncherForm {
public:
    BenchLauncher(classlib::TComponent* owner, SIZE desktop) : TCommandLauncherForm(owner), desktop_(desktop) {}
    std::vector<std::pair<std::string, Clock::time_point>> marks;
    std::vector<double> peaks;  // the peak working set when each step began, MiB

    void ShowProgress(const std::string& text, int percent) override {
        marks.emplace_back(text, Clock::now());
        peaks.push_back(MiB(PeakWorkingSet()));
        TCommandLauncherForm::ShowProgress(text, percent);
    }

protected:
    SIZE DesktopSize() const override { return desktop_; }

private:
    SIZE desktop_;
};

CCommandList ChangeNowList() {
    CCommandList list;
    CCommandObject command;
    command.SetCommand("ChangeNow");
    list.Add(command);
    return list;
}

void PrintPhoto(const std::string& file) {
    const std::string bytes = classlib::ReadFileBytes(file);
    std::printf("photo: %s, %.2f MB\n", file.c_str(), bytes.size() / 1e6);
}

void RunInProcess(const Settings& s, const std::string& folder) {
    const SIZE desktop{s.desktopWidth, s.desktopHeight};
    const CCommandList list = ChangeNowList();
    std::printf("working set before the first run: %.1f MiB\n", MiB(WorkingSet()));
    std::vector<std::string> order;
    std::vector<double> stepPeaks;  // the peak working set after each step of the first run
    std::map<std::string, std::vector<double>> times;
    std::vector<double> totals;
    const std::string current = classlib::GetCurrentDir();
    for (int run = 0; run < s.repeats; ++run) {
        const auto start = Clock::now();
        {
            auto form = classlib::MakeOwned<BenchLauncher>(classlib::Application, desktop);
            form->RunCommands(list);
            form->marks.emplace_back("(state written)", Clock::now());
            form->peaks.push_back(MiB(PeakWorkingSet()));
            for (size_t i = 0; i + 1 < form->marks.size(); ++i) {
                const std::string& step = form->marks[i].first;
                if (run == 0) order.push_back(step);
                if (run == 0) stepPeaks.push_back(form->peaks[i + 1]);
                times[step].push_back(Ms(form->marks[i + 1].second - form->marks[i].second));
            }
        }
        totals.push_back(Ms(Clock::now() - start));
    }
    classlib::SetCurrentDir(current);

    std::printf("%-46s %9s %9s %9s   (%d runs, %s on %dx%d)\n", "step of ChangeNow", "first ms", "median ms",
                "peak MiB", s.repeats, s.style.c_str(), s.desktopWidth, s.desktopHeight);
    const auto print = [](const std::string& name, const std::vector<double>& values, double peak = -1) {
        std::printf("%-46s %9.1f %9.1f", name.c_str(), values.front(), Median(values));
        if (peak >= 0) std::printf(" %9.1f", peak);
        std::printf("\n");
    };
    // Each row is the time from its progress text to the next one, and the peak
    // working set at its end in the first run; after "Done!" comes only the state's write.
    for (size_t i = 0; i < order.size(); ++i)
        print(order[i] == "Done!" ? "Done!, state written" : order[i], times[order[i]], stepPeaks[i]);
    print("whole run (form made to form freed)", totals);
    const double peak = MiB(PeakWorkingSet());
    // The setting step taken apart: the copy into the Windows folder and the system
    // call, each alone on the wallpaper the runs left; the rest is the BMP's write.
    const std::string target = kx::win::CWallpaperUtils::GetInstance().TargetPath();
    const std::string copy = folder + "bench-copy.bmp";
    std::vector<double> copies, calls;
    for (int run = 0; run < s.repeats; ++run) {
        auto start = Clock::now();
        CopyFileA(target.c_str(), copy.c_str(), FALSE);
        copies.push_back(Ms(Clock::now() - start));
        start = Clock::now();
        SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, const_cast<char*>(target.c_str()),
                              SPIF_UPDATEINIFILE | SPIF_SENDCHANGE);
        calls.push_back(Ms(Clock::now() - start));
    }
    DeleteFileA(copy.c_str());
    print("  setting: the copy into the Windows folder", copies);
    print("  setting: SystemParametersInfoA", calls);
    std::printf("peak working set of the runs: %.1f MiB\n", peak);
    // The DLLs that only some commands need, loaded at their first call.
    std::string loaded;
    for (const char* dll : {"ole32.dll", "shell32.dll", "comdlg32.dll", "winmm.dll", "ws2_32.dll"})
        if (GetModuleHandleA(dll)) loaded += std::string(" ") + dll;
    std::printf("loaded by the runs of those loaded on demand:%s\n", loaded.empty() ? " none" : loaded.c_str());
    std::vector<double> later(totals.begin() + (totals.size() > 1 ? 1 : 0), totals.end());
    std::printf("RESULT inprocess first_ms=%.1f median_ms=%.1f later_median_ms=%.1f peak_mib=%.1f\n", totals.front(),
                Median(totals), Median(later), peak);
}

// The launcher's stage log of the runs (ZELVO_STAGE_LOG, one file a run), medians of
// its lines by place: when each mark came after the process was created, how long it
// lasted (until the next mark, the last until the process ended) and the processor
// time it took (until the next mark); the stages timed inside them (a picture's
// decode, say) each with its own duration, under the mark they ran in.
class StageTable {
public:
    void AddRun(const std::string& logFile, double processMs) {
        const std::vector<bench::TStageLine> lines = bench::ReadStageLog(logFile);
        std::vector<Row> rows;
        for (size_t i = 0; i < lines.size(); ++i) {
            const bench::TStageLine& line = lines[i];
            Row row{line.name + (line.detail.empty() ? "" : "  " + bench::ShortFileName(line.detail)), line.depth, line.mark, line.start,
                    line.duration, -1, line.peakMiB};
            if (line.mark) {
                size_t next = i + 1;
                while (next < lines.size() && !lines[next].mark) ++next;
                row.lasts = (next < lines.size() ? lines[next].start : processMs) - line.start;
                row.cpu = next < lines.size() ? lines[next].cpuMs - line.cpuMs : 0;
            }
            rows.push_back(row);
        }
        if (rows.empty()) return;
        ++runs_;
        loadingCpu_.push_back(lines.front().cpuMs);
        if (first_.empty()) {
            first_ = rows;
            values_.resize(rows.size());
        }
        // The nth line of a run is the same stage in every run.
        for (size_t i = 0; i < rows.size() && i < first_.size(); ++i) {
            if (rows[i].name != first_[i].name) {
                std::printf("(run %d ran other stages from line %zu on; its rest is left out of the stages)\n", runs_,
                            i + 1);
                break;
            }
            values_[i].begins.push_back(rows[i].begins);
            values_[i].lasts.push_back(rows[i].lasts);
            values_[i].cpu.push_back(rows[i].cpu);
            values_[i].peak.push_back(rows[i].peak);
        }
    }

    void Print() const {
        std::printf("\n%-44s %10s %10s %10s %9s   (the launcher's stage log, medians of %d runs)\n",
                    "stage of zelvocfg -f", "begins ms", "lasts ms", "cpu ms", "peak MiB", runs_);
        if (first_.empty()) return;
        std::printf("%-44s %10.1f %10.1f %10.1f\n", "(process made, program loading)", 0.0,
                    Median(values_.front().begins), Median(loadingCpu_));
        for (size_t i = 0; i < first_.size(); ++i) {
            const Row& row = first_[i];
            const std::string name = std::string(static_cast<size_t>(row.depth + (row.mark ? 0 : 1)) * 2, ' ') + row.name;
            std::printf("%-44s %10.1f %10.1f", name.c_str(), Median(values_[i].begins), Median(values_[i].lasts));
            if (row.mark)
                std::printf(" %10.1f", Median(values_[i].cpu));
            else
                std::printf(" %10s", "-");
            std::printf(" %9.1f\n", Median(values_[i].peak));
        }
    }

private:
    struct Row {
        std::string name;
        int depth;
        bool mark;
        double begins, lasts, cpu;  // cpu: marks only
        double peak;                // the process's peak working set when the line was written
    };
    struct Values {
        std::vector<double> begins, lasts, cpu, peak;
    };
    int runs_ = 0;
    std::vector<Row> first_;
    std::vector<Values> values_;
    std::vector<double> loadingCpu_;  // the processor time spent before the first line
};

void RunProcesses(const Settings& s, const std::string& folder) {
    const std::string stageLog = folder + "zelvo-stages.log";
    if (s.stages) SetEnvironmentVariableA("ZELVO_STAGE_LOG", stageLog.c_str());
    StageTable stages;
    const std::string launcher = "\"" + folder + "zelvocfg.exe\" -f zelvocmd.xml";
    const std::string empty = "\"" + ProgramFolder() + "bench_empty.exe\"";
    CCommandList list = ChangeNowList();
    std::vector<double> launcherTimes, emptyTimes;
    std::printf("%-6s %12s %12s\n", "run", "empty ms", "zelvocfg ms");
    for (int run = 0; run < s.repeats; ++run) {
        emptyTimes.push_back(RunProcess(empty, folder));
        // zelvocfg deletes the command file it read: one for every run.
        if (!list.SaveToXMLFile(PrjEnv->CommandFilePath())) Fail("cannot write the command file");
        DeleteFileA(stageLog.c_str());
        launcherTimes.push_back(RunProcess(launcher, folder));
        if (s.stages) stages.AddRun(stageLog, launcherTimes.back());
        if (classlib::FileExists(PrjEnv->CommandFilePath())) Fail("zelvocfg left its command file");
        std::printf("%-6d %12.1f %12.1f\n", run + 1, emptyTimes.back(), launcherTimes.back());
    }
    std::printf("%-6s %12.1f %12.1f\n", "median", Median(emptyTimes), Median(launcherTimes));
    if (s.stages) {
        SetEnvironmentVariableA("ZELVO_STAGE_LOG", nullptr);
        DeleteFileA(stageLog.c_str());
        stages.Print();
    }
    std::printf("RESULT process zelvocfg_ms=%.1f empty_ms=%.1f\n", Median(launcherTimes), Median(emptyTimes));
}

int MakePhoto(const std::string& size, const std::string& file) {
    int w = 0, h = 0;
    if (!ParseSize(size, w, h)) Fail("no size " + size);
    const std::string bytes = bench::MakePhotoJpeg(w, h, 90);
    WriteFileBytes(file, bytes);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    bench::TArgs args(argc, argv, Fail);
    while (args.Next()) {
        if (args.Is("--make-photo")) {
            const std::string size = args.Value();
            return MakePhoto(size, args.Value());
        } else if (args.Is("--photo")) {
            s.photo = args.Value();
        } else if (args.Is("--style")) {
            s.style = args.Value();
        } else if (args.Is("--desktop")) {
            if (!ParseSize(args.Value(), s.desktopWidth, s.desktopHeight)) Fail("--desktop WIDTHxHEIGHT");
        } else if (args.Is("--repeats")) {
            s.repeats = args.Number(1);
        } else if (args.Is("--install")) {
            s.install = args.Value();
        } else if (args.Is("--process")) {
            s.process = true;
        } else if (args.Is("--stages")) {
            s.stages = true;
        } else if (args.Is("--entries")) {
            s.entries = args.Number(1);
        } else if (args.Is("--proverb-bytes")) {
            s.proverbBytes = args.Number(1);
        } else if (args.Is("--one-word")) {
            s.oneWord = true;
        } else {
            args.Unknown();
        }
    }
    if (s.process && s.install.empty()) Fail("--process needs --install DIR");

    std::string folder = s.install;
    bool temporary = folder.empty();
    if (temporary) {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        folder = std::string(temp) + "zelvo-changenow-" + std::to_string(GetCurrentProcessId());
    }
    if (folder.back() != '\\') folder += '\\';
    for (const char* sub : {"", "config", "images", "glasspanes", "proverbs"})
        CreateDirectoryA((folder + sub).c_str(), nullptr);
    CPrjEnv::SetModuleFileNameForTesting(folder + "zelvocfg.exe");

    // The shipped pane when the folder is an installed one, else one made here.
    std::string paneName = "Frost - Slate";
    const bool madePane = !classlib::FileExists(folder + "glasspanes\\" + paneName + ".jpg");
    if (madePane) {
        paneName = "Bench";
        WriteFileBytes(folder + "glasspanes\\Bench.jpg", bench::MakeJpeg(1024, 768, 85));
    }
    bool madePhoto = false;
    const std::string photoFile = PhotoFile(s.photo, folder, madePhoto);
    PrintPhoto(photoFile);
    WriteCase(folder, photoFile, s.style, paneName, s.entries, s.proverbBytes, s.oneWord);
    {
        SavedDesktop saved;
        if (s.process)
            RunProcesses(s, folder);
        else
            RunInProcess(s, folder);
    }

    if (madePhoto) DeleteFileA(photoFile.c_str());
    if (madePane) DeleteFileA((folder + "glasspanes\\Bench.jpg").c_str());
    DeleteFileA((folder + "config\\Bench.ims").c_str());
    DeleteFileA((folder + "proverbs\\Bench.pbs").c_str());
    if (temporary) {
        for (const char* file : {"config\\ZelvoOpts.xml", "config\\ImgOpts.xml", "config\\PvbOpts.xml",
                                 "config\\CldOpts.xml"})
            DeleteFileA((folder + file).c_str());
        for (const char* sub : {"config", "images", "glasspanes", "proverbs", ""})
            RemoveDirectoryA((folder + sub).c_str());
    }
    return 0;
}
