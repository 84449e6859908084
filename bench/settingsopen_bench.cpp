// Times the opening of the installed settings window as a user meets it, beside a
// floor program that makes the same kinds and counts of child windows at start and
// shows them (settings_floor.exe, built beside this program):
//
//   settingsopen_bench --install DIR [--rounds N] [--stage-rounds N] [--timeout MS]
//
// Each round starts both programs, one after the other (the order alternates from
// round to round), and times each from its start call until its window is seen shown
// and until it is idle for input with nothing left to paint; the ratio is the settings
// window's idle time over the floor's of the same round. The settings window then turns to each of its
// pages for the first time, clicked as the settings driver clicks (Proverbs,
// Calendar, EMail CHK, Options, About, then back to Images), each timed from the
// click until its title shows the page and the window is idle again. Both programs'
// peak working sets are read before they are closed (the settings window's at its
// opening and after every page was shown). The medians close the table; then the
// child windows of both, by kind, counted in the running windows.
//
// DIR is an installed folder (scripts/install-suite.sh); nothing in it is written
// (the window is closed as by its close box). The settings window's start-up
// shortcut question must not show: a missing shortcut is made for the run and
// removed afterwards. With --stage-rounds N, N more openings run with the window's
// stage log on (ZELVO_STAGE_LOG) and their stages' medians are printed: when each
// begins after the process's start, how long it takes and the process's peak working
// set at its end, nested as they ran.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "Benchsupport.h"
#include "CommandLine.h"
#include "Directories.h"
#include "Files.h"
#include "Framelayout.h"
#include "Functions.h"
#include "Outsidewindow.h"
#include "Settingsfloor.h"
#include "Stagelogreader.h"
#include "Strings.h"
#include "Windowprogram.h"

namespace {

using bench::Median;
using bench::TStageLine;
using bench::TWindowProgram;

const char kSettingsTitle[] = "Zelvo! config";
const char kShortcutName[] = "Zelvo! changer.lnk";
// The page turns, in the order clicked: every page but the first, then the first.
const int kTurns[] = {1, 2, 3, 4, 5, 0};
const int kTurnCount = sizeof kTurns / sizeof kTurns[0];

[[noreturn]] void Fail(const std::string& text) {
    std::fprintf(stderr, "settingsopen_bench: %s\n", text.c_str());
    std::exit(2);
}

struct Settings {
    std::string install;
    int rounds = 5;
    int stageRounds = 0;
    DWORD timeout = 60000;
};

// The kinds of child windows the floor makes, by window class.
std::string KindOf(const std::string& windowClass) {
    static const std::map<std::string, std::string> kinds = {
        {"BUTTON", "buttons"},
        {"EDIT", "edits"},
        {"COMBOBOX", "combo boxes"},
        {"LISTBOX", "list boxes"},
        {"SYSLISTVIEW32", "report list views"},
        {"SYSTABCONTROL32", "tab controls"},
        {"MSCTLS_UPDOWN32", "up-downs"},
        {"MSCTLS_TRACKBAR32", "track bars"},
        {"SYSMONTHCAL32", "month calendars"},
        {"TPANEL", "panels, group boxes, tab sheets"},
        {"TGROUPBOX", "panels, group boxes, tab sheets"},
        {"TTABSHEET", "panels, group boxes, tab sheets"},
        {"ZELVOFLOORPANEL", "panels, group boxes, tab sheets"},
    };
    const auto found = kinds.find(classlib::UpperCase(windowClass));
    return found != kinds.end() ? found->second : "other: " + windowClass;
}

std::map<std::string, int> Kinds(const std::map<std::string, int>& classes) {
    std::map<std::string, int> kinds;
    for (const auto& c : classes) kinds[KindOf(c.first)] += c.second;
    return kinds;
}

int Total(const std::map<std::string, int>& kinds) {
    int total = 0;
    for (const auto& k : kinds) total += k.second;
    return total;
}

struct FloorRun {
    double shownMs = 0, openMs = 0, peakMiB = 0;
    std::map<std::string, int> kinds;
};

struct SettingsRun {
    double shownMs = 0, openMs = 0, openPeakMiB = 0, allPeakMiB = 0;
    double turnMs[kTurnCount] = {};
    std::map<std::string, int> openKinds, allKinds;
};

std::string ProgramFolder() { return classlib::ExtractFilePath(classlib::ModuleFileName()); }

void Check(bool ok, const std::string& what, const std::string& error) {
    if (!ok) Fail(what + ": " + error);
}

FloorRun RunFloor(const Settings& s) {
    TWindowProgram program("\"" + ProgramFolder() + "settings_floor.exe\"", "");
    std::string error;
    FloorRun run;
    Check(program.WaitForWindow(settingsfloor::kTitle, s.timeout, error), "the floor program", error);
    run.shownMs = program.Elapsed();
    Check(program.WaitUntilIdle(s.timeout, error), "the floor program", error);
    run.openMs = program.Elapsed();
    run.kinds = Kinds(program.ChildWindowClasses());
    run.peakMiB = program.PeakWorkingSetMiB();
    Check(program.Close(s.timeout, error), "the floor program", error);
    return run;
}

// Turns the window to the page by its button; the time from the click until the
// title shows the page and the window is idle.
double TurnTo(TWindowProgram& program, int page, const Settings& s) {
    POINT at;
    HWND panel = outsidewindow::PageButtonTarget(program.Window(), page, at);
    HWND title = outsidewindow::TitleOf(program.Window());
    if (!panel || !title) Fail("the settings window has no page buttons or title where the frame puts them");
    const double from = program.Elapsed();
    outsidewindow::Click(panel, at);
    const std::string wanted = framelayout::kPageCaptions[page];
    while (outsidewindow::TextOf(title) != wanted) {
        if (program.Elapsed() - from > s.timeout) Fail("the title did not turn to \"" + wanted + "\"");
        Sleep(1);
    }
    std::string error;
    Check(program.WaitUntilIdle(s.timeout, error), "the settings window after the turn to " + wanted, error);
    return program.Elapsed() - from;
}

SettingsRun RunSettings(const Settings& s, const std::string& stageLog = "") {
    TWindowProgram program("\"" + s.install + "zelvocfg.exe\"", s.install, stageLog);
    std::string error;
    SettingsRun run;
    Check(program.WaitForWindow(kSettingsTitle, s.timeout, error), "the settings window", error);
    run.shownMs = program.Elapsed();
    Check(program.WaitUntilIdle(s.timeout, error), "the settings window", error);
    run.openMs = program.Elapsed();
    run.openKinds = Kinds(program.ChildWindowClasses());
    run.openPeakMiB = program.PeakWorkingSetMiB();
    for (int i = 0; i < kTurnCount; ++i) run.turnMs[i] = TurnTo(program, kTurns[i], s);
    run.allKinds = Kinds(program.ChildWindowClasses());
    run.allPeakMiB = program.PeakWorkingSetMiB();
    Check(program.Close(s.timeout, error), "the settings window", error);
    return run;
}

// The changer's start-up shortcut, made for the run when the window would ask for
// it, and removed again.
class StartupShortcut {
public:
    explicit StartupShortcut(const std::string& install) {
        const std::string common = GetCommonStartupFolder(), user = GetStartupFolder();
        if (user.empty()) Fail("no Startup folder");
        if ((!common.empty() && classlib::FileExists(common + kShortcutName)) ||
            classlib::FileExists(user + kShortcutName))
            return;
        made_ = user + kShortcutName;
        if (!CreateShortcut(install + "zelvo.exe", made_, "Zelvo! changer"))
            Fail("cannot make the start-up shortcut " + made_);
    }
    ~StartupShortcut() {
        if (!made_.empty()) DeleteFileA(made_.c_str());
    }
    StartupShortcut(const StartupShortcut&) = delete;
    StartupShortcut& operator=(const StartupShortcut&) = delete;

private:
    std::string made_;
};

void PrintRounds(const std::vector<FloorRun>& floors, const std::vector<SettingsRun>& windows) {
    std::printf("Opening: window shown and idle for input (ms from the start call), peak working sets (MiB), first "
                "turn to each page (ms):\n");
    std::printf("%-7s %8s %8s %9s %9s %6s %9s %9s %9s", "round", "f. shown", "floor", "s. shown", "settings",
                "ratio", "floor WS", "open WS", "pages WS");
    for (int page : kTurns) std::printf(" %9.9s", framelayout::kPageButtonCaptions[page]);
    std::printf("\n");
    std::vector<double> floorShown, windowShown, floorMs, openMs, ratios, floorWs, openWs, allWs, turns[kTurnCount];
    for (size_t r = 0; r < windows.size(); ++r) {
        const FloorRun& f = floors[r];
        const SettingsRun& w = windows[r];
        floorShown.push_back(f.shownMs);
        windowShown.push_back(w.shownMs);
        floorMs.push_back(f.openMs);
        openMs.push_back(w.openMs);
        ratios.push_back(w.openMs / f.openMs);
        floorWs.push_back(f.peakMiB);
        openWs.push_back(w.openPeakMiB);
        allWs.push_back(w.allPeakMiB);
        std::printf("%-7zu %8.0f %8.0f %9.0f %9.0f %6.2f %9.1f %9.1f %9.1f", r + 1, f.shownMs, f.openMs, w.shownMs,
                    w.openMs, ratios.back(), f.peakMiB, w.openPeakMiB, w.allPeakMiB);
        for (int i = 0; i < kTurnCount; ++i) {
            turns[i].push_back(w.turnMs[i]);
            std::printf(" %9.0f", w.turnMs[i]);
        }
        std::printf("\n");
    }
    std::printf("%-7s %8.0f %8.0f %9.0f %9.0f %6.2f %9.1f %9.1f %9.1f", "median", Median(floorShown), Median(floorMs),
                Median(windowShown), Median(openMs), Median(ratios), Median(floorWs), Median(openWs), Median(allWs));
    for (int i = 0; i < kTurnCount; ++i) std::printf(" %9.0f", Median(turns[i]));
    std::printf("\n");
    const double floorOpen = Median(floorMs);
    std::printf("first turns over the floor's opening:");
    for (int i = 0; i < kTurnCount; ++i)
        std::printf(" %s %.2f", framelayout::kPageButtonCaptions[kTurns[i]], Median(turns[i]) / floorOpen);
    std::printf("\nRESULT settings_open_ms=%.0f floor_open_ms=%.0f ratio=%.2f settings_peak_mib=%.1f "
                "floor_peak_mib=%.1f\n",
                Median(openMs), floorOpen, Median(ratios), Median(openWs), Median(floorWs));
}

void PrintKinds(const FloorRun& floor, const SettingsRun& window) {
    std::printf("\nChild windows by kind (counted in the running windows):\n");
    std::printf("%-34s %16s %16s %8s\n", "kind", "settings, open", "every page seen", "floor");
    std::map<std::string, int> all;
    for (const auto* kinds : {&window.openKinds, &window.allKinds, &floor.kinds})
        for (const auto& k : *kinds) all[k.first];
    const auto count = [](const std::map<std::string, int>& kinds, const std::string& kind) {
        const auto found = kinds.find(kind);
        return found == kinds.end() ? 0 : found->second;
    };
    for (const auto& k : all)
        std::printf("%-34s %16d %16d %8d\n", k.first.c_str(), count(window.openKinds, k.first),
                    count(window.allKinds, k.first), count(floor.kinds, k.first));
    std::printf("%-34s %16d %16d %8d\n", "all", Total(window.openKinds), Total(window.allKinds), Total(floor.kinds));
}

// --- The stage log.

void RunStages(const Settings& s) {
    char temp[MAX_PATH];
    GetTempPathA(MAX_PATH, temp);
    const std::string log = std::string(temp) + "zelvo-stages-" + std::to_string(GetCurrentProcessId()) + ".log";
    // The nth stage of a run is the same stage in every run: its medians by place.
    std::vector<TStageLine> first;
    std::vector<std::vector<double>> starts, durations, peaks;
    std::vector<double> shown, idle;
    for (int r = 0; r < s.stageRounds; ++r) {
        DeleteFileA(log.c_str());
        const SettingsRun run = RunSettings(s, log);
        shown.push_back(run.shownMs);
        idle.push_back(run.openMs);
        const std::vector<TStageLine> lines = bench::ReadStageLog(log);
        if (r == 0) {
            first = lines;
            starts.resize(lines.size());
            durations.resize(lines.size());
            peaks.resize(lines.size());
        }
        for (size_t i = 0; i < lines.size() && i < first.size(); ++i) {
            if (lines[i].name != first[i].name) {
                std::printf("(stage round %d ran other stages from stage %zu on; its rest is left out)\n", r + 1, i);
                break;
            }
            starts[i].push_back(lines[i].start);
            durations[i].push_back(lines[i].duration);
            peaks[i].push_back(lines[i].peakMiB);
        }
    }
    DeleteFileA(log.c_str());
    std::printf("\nStages of the opening and the page turns (medians of %d runs with the stage log on; ms from the "
                "process's start):\n",
                s.stageRounds);
    std::printf("%9s %9s %9s  %s\n", "start", "ms", "peak MiB", "stage (peak: the working set's at its end)");
    for (size_t i = 0; i < first.size(); ++i) {
        const TStageLine& line = first[i];
        std::string name = std::string(static_cast<size_t>(line.depth) * 2, ' ') + line.name;
        if (!line.detail.empty()) name += "  " + bench::ShortFileName(line.detail);
        if (line.mark)
            std::printf("%9.1f %9s %9.1f  %s\n", Median(starts[i]), "-", Median(peaks[i]), name.c_str());
        else
            std::printf("%9.1f %9.1f %9.1f  %s\n", Median(starts[i]), Median(durations[i]), Median(peaks[i]),
                        name.c_str());
    }
    std::printf("%9.1f %9s %9s  window seen shown (from outside, from the start call)\n", Median(shown), "-", "");
    std::printf("%9.1f %9s %9s  input idle (from outside, from the start call)\n", Median(idle), "-", "");
}

}  // namespace

int main(int argc, char** argv) {
    Settings s;
    bench::TArgs args(argc, argv, Fail);
    while (args.Next()) {
        if (args.Is("--install"))
            s.install = args.Value();
        else if (args.Is("--rounds"))
            s.rounds = args.Number(1);
        else if (args.Is("--stage-rounds"))
            s.stageRounds = args.Number(0);
        else if (args.Is("--timeout"))
            s.timeout = static_cast<DWORD>(args.Number(1000));
        else
            args.Unknown();
    }
    if (s.install.empty()) Fail("usage: settingsopen_bench --install DIR [--rounds N] [--stage-rounds N]");
    if (s.install.back() != '\\' && s.install.back() != '/') s.install += '\\';
    if (!classlib::FileExists(s.install + "zelvocfg.exe")) Fail("no zelvocfg.exe in " + s.install);
    if (FindWindowA(nullptr, kSettingsTitle)) Fail("a settings window is open already; close it first");

    const StartupShortcut shortcut(s.install);
    std::vector<FloorRun> floors;
    std::vector<SettingsRun> windows;
    for (int r = 0; r < s.rounds; ++r) {
        if (r % 2 == 0) {
            floors.push_back(RunFloor(s));
            windows.push_back(RunSettings(s));
        } else {
            windows.push_back(RunSettings(s));
            floors.push_back(RunFloor(s));
        }
        std::fprintf(stderr, "round %d of %d done\n", r + 1, s.rounds);
    }
    PrintRounds(floors, windows);
    PrintKinds(floors.back(), windows.back());
    if (s.stageRounds > 0) RunStages(s);
    return 0;
}
