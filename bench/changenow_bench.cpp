// Times one whole ChangeNow run of the launcher in process, step by step, and the
// peak working set: a 4000 x 3000 JPEG (made here with libjpeg's encoder) chosen
// from its scheme, stretched to a 1920 x 1080 desktop, turned grey, a glass pane
// blended over it, the proverb and the month calendar drawn, the BMP written and set
// as the wallpaper. Each run is a fresh launcher form on a temporary install folder,
// as a launcher process would make it; the launcher's registry state and the
// wallpaper are put back afterwards.
//   changenow_bench [repeats]
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Application.h"
#include "Benchsupport.h"
#include "Commandlauncher.h"
#include "Commandlist.h"
#include "Files.h"
#include "Prjenv.h"
#include "Wallpaperutils.h"

namespace {

using bench::MakeJpeg;
using bench::PeakWorkingSet;
using bench::WriteFileBytes;

using Clock = std::chrono::steady_clock;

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

// The launcher on a 1920 x 1080 desktop, timing the steps between its progress calls.
class BenchLauncher : public TCommandLauncherForm {
public:
    using TCommandLauncherForm::TCommandLauncherForm;
    std::vector<std::pair<std::string, Clock::time_point>> marks;

    void ShowProgress(const std::string& text, int percent) override {
        marks.emplace_back(text, Clock::now());
        TCommandLauncherForm::ShowProgress(text, percent);
    }

protected:
    SIZE DesktopSize() const override { return SIZE{1920, 1080}; }
};

}  // namespace

int main(int argc, char** argv) {
    const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string folder = std::string(temp) + "zelvo-changenow-" + std::to_string(GetCurrentProcessId()) + "\\";
    for (const char* sub : {"", "config", "images", "glasspanes", "proverbs"})
        CreateDirectoryA((folder + sub).c_str(), nullptr);
    CPrjEnv::SetModuleFileNameForTesting(folder + "zelvocfg.exe");

    const auto t0 = Clock::now();
    const std::string photo = MakeJpeg(4000, 3000, 90);
    WriteFileBytes(folder + "images\\photo.jpg", photo);
    WriteFileBytes(folder + "glasspanes\\Bench.jpg", MakeJpeg(1024, 768, 85));
    std::printf("setup: 4000x3000 JPEG of %zu bytes made in %.0f ms\n", photo.size(),
                std::chrono::duration<double, std::milli>(Clock::now() - t0).count());

    CZelvoOptions zelvo;
    zelvo.EnableDesktopOptions = false;
    zelvo.EnableEmailChecker = false;
    bench::SaveXmlFile(zelvo, PrjEnv->GetZelvoOptionsFile());
    CImageOptions image;
    image.SchemeName = "Bench";
    image.WallpaperStyle.Value = CWallpaperStyleEx::wsStretch;
    image.EnableGrayScale = true;
    image.GlassPaneName = "Bench";
    bench::SaveXmlFile(image, PrjEnv->GetImageOptionsFile());
    CImageSet images;
    images.Add(CImageRec("images\\photo.jpg"));
    bench::SaveXmlFile(images, folder + "config\\Bench.ims");
    CProverbOptions proverb;
    proverb.SchemeName = "Bench";
    bench::SaveXmlFile(proverb, PrjEnv->GetProverbOptionsFile());
    CProverbSet proverbs;
    proverbs.Add(CProverbRec("A journey of a thousand miles begins with a single step; the longest way home is "
                             "the one you never started.",
                             "Lao Tzu"));
    bench::SaveXmlFile(proverbs, folder + "proverbs\\Bench.pbs");
    CCalendarOptions calendar;
    bench::SaveXmlFile(calendar, PrjEnv->GetCalendarOptionsFile());

    const std::string target = kx::win::CWallpaperUtils::GetInstance().TargetPath();
    const bool hadTarget = classlib::FileExists(target);
    const std::string targetBytes = hadTarget ? classlib::ReadFileBytes(target) : std::string();
    HKEY stateKey = nullptr;
    const bool hadStateKey =
        RegOpenKeyExA(HKEY_CURRENT_USER, TCommandLauncherForm::kStateKey, 0, KEY_READ, &stateKey) == ERROR_SUCCESS;
    if (stateKey) RegCloseKey(stateKey);
    std::vector<std::unique_ptr<SavedValue>> saved;
    for (const char* name : {"LastImgChgDateTime", "LastPvbChgDateTime", "LastChgImgIndex", "LastChgPvbIndex"})
        saved.emplace_back(new SavedValue(TCommandLauncherForm::kStateKey, name));
    for (const char* name : {"TileWallpaper", "WallpaperStyle", "Wallpaper"})
        saved.emplace_back(new SavedValue("Control Panel\\Desktop", name));

    CCommandList list;
    CCommandObject command;
    command.SetCommand("ChangeNow");
    list.Add(command);

    // Every step's time by its progress text, in the order of the first run.
    std::vector<std::string> order;
    std::map<std::string, std::vector<double>> times;
    std::vector<double> totals;
    const std::string current = classlib::GetCurrentDir();
    for (int run = 0; run < repeats; ++run) {
        const auto start = Clock::now();
        {
            auto form = classlib::MakeOwned<BenchLauncher>(classlib::Application);
            form->RunCommands(list);
            form->marks.emplace_back("(state written)", Clock::now());
            for (size_t i = 0; i + 1 < form->marks.size(); ++i) {
                const std::string& step = form->marks[i].first;
                if (run == 0) order.push_back(step);
                times[step].push_back(
                    std::chrono::duration<double, std::milli>(form->marks[i + 1].second - form->marks[i].second).count());
            }
        }
        totals.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    classlib::SetCurrentDir(current);

    std::printf("%-44s %10s %10s   (%d runs, 1920x1080)\n", "step of ChangeNow", "best ms", "mean ms", repeats);
    const auto print = [](const std::string& name, const std::vector<double>& values) {
        double best = 1e300, total = 0;
        for (double v : values) {
            best = std::min(best, v);
            total += v;
        }
        std::printf("%-44s %10.1f %10.1f\n", name.c_str(), best, total / values.size());
    };
    // Each row is the time from its progress text to the next one; after "Done!"
    // comes only the state's write.
    for (const std::string& step : order) print(step == "Done!" ? "Done!, state written" : step, times[step]);
    print("whole run (form made to form freed)", totals);
    std::printf("peak working set: %.1f MiB\n", PeakWorkingSet() / (1024.0 * 1024.0));

    saved.clear();
    if (!hadStateKey) RegDeleteKeyA(HKEY_CURRENT_USER, TCommandLauncherForm::kStateKey);
    if (hadTarget)
        WriteFileBytes(target, targetBytes);
    else
        DeleteFileA(target.c_str());
    for (const char* file : {"images\\photo.jpg", "glasspanes\\Bench.jpg", "config\\Bench.ims", "config\\ZelvoOpts.xml",
                             "config\\ImgOpts.xml", "config\\PvbOpts.xml", "config\\CldOpts.xml", "proverbs\\Bench.pbs"})
        DeleteFileA((folder + file).c_str());
    for (const char* sub : {"config", "images", "glasspanes", "proverbs", ""})
        RemoveDirectoryA((folder + sub).c_str());
    return 0;
}
