// The settings window's record lists at size: the installed zelvocfg.exe, started
// and worked from outside as a user would, on image and proverb schemes of growing
// length.
//   settingslists_bench --install DIR [--images 1000,10000,100000,250000] [--proverbs 1000,10000]
//                       [--drop 10000] [--scheme-files 10000] [--timeout SECONDS]
// DIR is an installed folder (scripts/install-suite.sh) that the benchmark may use
// as its own: it writes its pictures under bench\, its schemes (Bench<N>.ims,
// Bench<N>.pbs, Other.ims, Other.pbs) and the option files naming them, and puts
// the option files back to none (the shipped state) at the end. The user's
// start-up shortcut is made (empty) when missing, so that the window asks nothing,
// and removed again afterwards.
//
// Each size runs the window twice. The first run times: the open (process start to
// the window shown and answering, the list filled), a click on the first column's
// header (the sort and the repaint), a drop of --drop new pictures (images only), a
// scheme switch to "Other" and back (the list left stored and saved, the other
// loaded and shown), and Save & Exit (the button's click to the process's end).
// The second run times Remove all (the Yes of its question to the list repainted
// empty). The peak working set is the first run's when the window has opened and
// again before Save & Exit. The first line is the shipped data (6 images, 20
// proverbs), the figure the goals compare with; the table gives the open's time and
// peak per entry and ends with the growth of each time per tenfold size and of the
// time per entry from one size to the next (1.0: flat). The last row
// opens the shipped data with --scheme-files more (empty) image scheme files in
// config\, which the scheme box lists, and removes them again.
#include <windows.h>
#include <commctrl.h>
#include <psapi.h>
#include <shlobj.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Benchsupport.h"
#include "Outsidewindow.h"
#include "Imageoptions.h"
#include "Imageset.h"
#include "Proverboptions.h"
#include "Proverbset.h"

namespace {

const char kTitle[] = "Zelvo! config";
const char kShortcut[] = "Zelvo! changer.lnk";

HANDLE g_window = nullptr;  // the window's process while it runs: ended on a failure

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "settingslists_bench: %s\n", why.c_str());
    if (g_window) TerminateProcess(g_window, 1);
    std::exit(1);
}

double Now() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

using outsidewindow::ClassOf;
using outsidewindow::TextOf;

std::vector<HWND> Children(HWND parent, const std::function<bool(HWND)>& wanted) {
    struct Ctx {
        const std::function<bool(HWND)>* wanted;
        std::vector<HWND> found;
    } ctx{&wanted, {}};
    EnumChildWindows(
        parent,
        [](HWND w, LPARAM p) -> BOOL {
            auto* c = reinterpret_cast<Ctx*>(p);
            if ((*c->wanted)(w)) c->found.push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&ctx));
    return ctx.found;
}

// A visible box (#32770) of the process, or null.
HWND BoxOf(DWORD process) {
    struct Ctx {
        DWORD process;
        HWND found = nullptr;
    } ctx{process};
    EnumWindows(
        [](HWND w, LPARAM p) -> BOOL {
            auto* c = reinterpret_cast<Ctx*>(p);
            DWORD pid = 0;
            GetWindowThreadProcessId(w, &pid);
            if (pid == c->process && IsWindowVisible(w) && ClassOf(w) == "#32770") c->found = w;
            return c->found ? FALSE : TRUE;
        },
        reinterpret_cast<LPARAM>(&ctx));
    return ctx.found;
}

std::string BoxText(HWND box) {
    std::string text;
    for (HWND w : Children(box, [](HWND) { return true; }))
        if (!TextOf(w).empty()) text += "[" + TextOf(w) + "]";
    return text;
}

// One run of the installed window.
class Window {
public:
    Window(const std::string& folder, double timeoutMs) : folder_(folder), timeout_(timeoutMs) {}
    ~Window() {
        g_window = nullptr;
        if (process_.hProcess) {
            if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(process_.hProcess, 1);
            CloseHandle(process_.hProcess);
            CloseHandle(process_.hThread);
        }
    }

    // Process start to the window shown and answering.
    double Open() {
        std::string line = "\"" + folder_ + "zelvocfg.exe\"";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        const double start = Now();
        if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, folder_.c_str(), &startup,
                            &process_))
            Fail("cannot start " + line);
        g_window = process_.hProcess;
        Until("the window shows", [&] {
            HWND w = FindWindowA(nullptr, kTitle);
            DWORD pid = 0;
            if (w) GetWindowThreadProcessId(w, &pid);
            if (!w || pid != process_.dwProcessId || !IsWindowVisible(w)) return false;
            window_ = w;
            return true;
        });
        Idle();
        return Now() - start;
    }

    // SendMessage from a thread of its own, so that a box the window opens meanwhile
    // (which would hold the call) ends the run with its text.
    LRESULT Send(HWND to, UINT message, WPARAM wParam, LPARAM lParam) {
        struct Call {
            HWND to;
            UINT message;
            WPARAM wParam;
            LPARAM lParam;
            LRESULT result = 0;
        } call{to, message, wParam, lParam};
        HANDLE thread = CreateThread(
            nullptr, 0,
            [](void* p) -> DWORD {
                auto* c = static_cast<Call*>(p);
                c->result = SendMessageA(c->to, c->message, c->wParam, c->lParam);
                return 0;
            },
            &call, 0, nullptr);
        if (!thread) Fail("cannot make a sending thread");
        const double start = Now();
        while (WaitForSingleObject(thread, 5) == WAIT_TIMEOUT) {
            Refuse();
            if (Now() - start > timeout_) Fail("the window does not answer a message");
        }
        CloseHandle(thread);
        return call.result;
    }

    // Returns when the window's thread has handled everything sent before.
    void Idle() {
        DWORD_PTR result = 0;
        while (!SendMessageTimeoutA(window_, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &result)) {
            Refuse();
            if (Now() - started_ > timeout_) Fail("the window does not answer");
        }
        Refuse();
    }

    void Page(int page) {
        POINT at{};
        HWND panel = outsidewindow::PageButtonTarget(window_, page, at);
        if (!panel) Fail("no page button panel");
        const LPARAM where = MAKELPARAM(at.x, at.y);
        SendMessageA(panel, WM_MOUSEMOVE, 0, where);
        Send(panel, WM_LBUTTONDOWN, MK_LBUTTON, where);
        Send(panel, WM_LBUTTONUP, 0, where);
        Idle();
    }

    // The list view shown (the largest visible one).
    HWND List() const {
        HWND best = nullptr;
        long area = 0;
        for (HWND w : Children(window_, [](HWND c) { return IsWindowVisible(c) && ClassOf(c) == WC_LISTVIEWA; })) {
            RECT r;
            GetWindowRect(w, &r);
            if ((r.right - r.left) * (r.bottom - r.top) > area) area = (r.right - r.left) * (r.bottom - r.top), best = w;
        }
        if (!best) Fail("no list shown");
        return best;
    }

    double ClickFirstHeader() {
        HWND list = List();
        HWND header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
        if (!header) Fail("the list has no header");
        const LPARAM where = MAKELPARAM(12, 6);
        SendMessageA(header, WM_MOUSEMOVE, 0, where);
        Send(header, WM_LBUTTONDOWN, MK_LBUTTON, where);
        const double start = Now();
        Send(header, WM_LBUTTONUP, 0, where);
        UpdateWindow(list);
        Idle();
        return Now() - start;
    }

    // The files dropped as the shell drops them: a DROPFILES block in the window's
    // own memory, its address the handle.
    double Drop(const std::vector<std::string>& files) {
        std::string block(sizeof(DROPFILES), '\0');
        auto* header = reinterpret_cast<DROPFILES*>(&block[0]);
        header->pFiles = sizeof(DROPFILES);
        for (const std::string& f : files) block += f + '\0';
        block += '\0';
        void* remote = VirtualAllocEx(process_.hProcess, nullptr, block.size(), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        if (!remote || !WriteProcessMemory(process_.hProcess, remote, block.data(), block.size(), nullptr))
            Fail("cannot hand the drop to the window");
        const double start = Now();
        Send(window_, WM_DROPFILES, reinterpret_cast<WPARAM>(remote), 0);
        UpdateWindow(List());
        Idle();
        const double took = Now() - start;
        VirtualFreeEx(process_.hProcess, remote, 0, MEM_RELEASE);
        return took;
    }

    // Chooses the scheme in the page's scheme box as a user does. The box lists the
    // folder's files in the order the file system gives them, which this process
    // sees alike (the box's texts cannot be read from outside).
    double SwitchScheme(const std::string& folder, const std::string& ext, const std::string& name) {
        std::vector<std::string> files;
        WIN32_FIND_DATAA found;
        HANDLE find = FindFirstFileA((folder + "*" + ext).c_str(), &found);
        if (find != INVALID_HANDLE_VALUE) {
            do {
                const std::string file = found.cFileName;
                if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && file.size() > ext.size() &&
                    lstrcmpiA(file.substr(file.size() - ext.size()).c_str(), ext.c_str()) == 0)
                    files.push_back(file.substr(0, file.size() - ext.size()));
            } while (FindNextFileA(find, &found));
            FindClose(find);
        }
        const auto at = std::find(files.begin(), files.end(), name);
        if (at == files.end()) Fail("no scheme \"" + name + "\" in " + folder);
        const int index = static_cast<int>(at - files.begin());
        for (HWND combo : Children(window_, [](HWND c) { return IsWindowVisible(c) && ClassOf(c) == "ComboBox"; })) {
            if (SendMessageA(combo, CB_GETCOUNT, 0, 0) != static_cast<LRESULT>(files.size())) continue;
            const double start = Now();
            SendMessageA(combo, CB_SETCURSEL, index, 0);
            Send(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(combo));
            UpdateWindow(List());
            Idle();
            return Now() - start;
        }
        Fail("no scheme box of " + std::to_string(files.size()) + " entries shown");
    }

    HWND Button(const std::string& caption) const {
        for (HWND b : Children(window_, [](HWND c) { return IsWindowVisible(c) && ClassOf(c) == "Button"; }))
            if (TextOf(b) == caption) return b;
        Fail("no button \"" + caption + "\"");
    }

    // Remove all and its question's Yes, to the emptied list repainted.
    double RemoveAll() {
        PostMessageA(Button("All"), BM_CLICK, 0, 0);
        HWND box = nullptr;
        Until("the Remove all question", [&] { return (box = BoxOf(process_.dwProcessId)) != nullptr; });
        const double start = Now();
        PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDYES, BN_CLICKED), 0);
        Until("the question closes", [&] { return !IsWindow(box); });
        UpdateWindow(List());
        Idle();
        return Now() - start;
    }

    std::size_t PeakWorkingSet() const {
        PROCESS_MEMORY_COUNTERS counters{};
        counters.cb = sizeof counters;
        GetProcessMemoryInfo(process_.hProcess, &counters, sizeof counters);
        return counters.PeakWorkingSetSize;
    }

    // The button's click to the process's end.
    double SaveAndExit() {
        HWND button = Button("Save && E&xit");
        const double start = Now();
        PostMessageA(button, BM_CLICK, 0, 0);
        Until("the window ends", [&] {
            Refuse();
            return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0;
        });
        const double took = Now() - start;
        DWORD code = 1;
        GetExitCodeProcess(process_.hProcess, &code);
        if (code != 0) Fail("the window ended with " + std::to_string(code));
        return took;
    }

    void Close() {
        PostMessageA(window_, WM_CLOSE, 0, 0);
        Until("the window ends", [&] { return WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0; });
    }

private:
    void Until(const char* what, const std::function<bool()>& done) {
        started_ = Now();
        while (!done()) {
            if (Now() - started_ > timeout_) Fail(std::string("timed out waiting for ") + what);
            if (WaitForSingleObject(process_.hProcess, 0) == WAIT_OBJECT_0 && !done())
                Fail(std::string("the window ended before ") + what);
            Sleep(5);
        }
    }
    // A box the benchmark did not ask for means the run is not the one meant.
    void Refuse() {
        if (HWND box = BoxOf(process_.dwProcessId)) Fail("the window shows a box: " + BoxText(box));
    }

    std::string folder_;
    double timeout_;
    double started_ = Now();
    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
};

// 1 x 1 pixel, 24 bits.
std::string TinyBitmap() {
    std::string bytes(58, '\0');
    auto put = [&](size_t at, unsigned value, int size) {
        for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<char>((value >> (8 * i)) & 255);
    };
    bytes[0] = 'B', bytes[1] = 'M';
    put(2, 58, 4), put(10, 54, 4), put(14, 40, 4), put(18, 1, 4), put(22, 1, 4), put(26, 1, 2), put(28, 24, 2);
    put(34, 4, 4);
    bytes[54] = 0x40, bytes[55] = static_cast<char>(0x80), bytes[56] = static_cast<char>(0xC0);
    return bytes;
}

// count pictures name0.bmp ... in folder, made once.
std::vector<std::string> Pictures(const std::string& folder, const std::string& name, int count) {
    CreateDirectoryA(folder.c_str(), nullptr);
    std::vector<std::string> files;
    const std::string bytes = TinyBitmap();
    for (int i = 0; i < count; ++i) {
        files.push_back(folder + name + std::to_string(i) + ".bmp");
        if (GetFileAttributesA(files.back().c_str()) == INVALID_FILE_ATTRIBUTES) bench::WriteFileBytes(files.back(), bytes);
    }
    return files;
}

// The same order on every run, unsorted by name.
std::vector<int> Shuffled(int count) {
    std::vector<int> order(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) order[static_cast<size_t>(i)] = i;
    unsigned seed = 7;
    for (int i = count - 1; i > 0; --i) {
        seed = seed * 1103515245u + 12345u;
        std::swap(order[static_cast<size_t>(i)], order[(seed >> 8) % static_cast<unsigned>(i + 1)]);
    }
    return order;
}

struct Row {
    std::string label;
    int entries = 0;
    bool images = true;
    int schemeFiles = 0;
    std::map<std::string, double> ms;
    double openPeakMiB = 0, peakMiB = 0;
};

const char* const kColumns[] = {"open", "open2", "sort", "drop", "switch", "save_exit", "remove_all"};

class Bench {
public:
    Bench(std::string folder, double timeoutMs, int drop)
        : folder_(std::move(folder)), timeout_(timeoutMs), dropCount_(drop) {
        if (folder_.back() != '\\') folder_ += '\\';
        if (GetFileAttributesA((folder_ + "zelvocfg.exe").c_str()) == INVALID_FILE_ATTRIBUTES)
            Fail(folder_ + "zelvocfg.exe is missing: install the suite there first (scripts/install-suite.sh)");
        CreateDirectoryA((folder_ + "bench").c_str(), nullptr);
        // The shipped schemes as installed, kept before the first run changes them.
        CopyFileA((folder_ + "config\\Default.ims").c_str(), (folder_ + "bench\\Default.ims").c_str(), TRUE);
        CopyFileA((folder_ + "proverbs\\Default.pbs").c_str(), (folder_ + "bench\\Default.pbs").c_str(), TRUE);
        if (!shippedImages_.LoadFromXMLFile(folder_ + "bench\\Default.ims") ||
            !shippedProverbs_.LoadFromXMLFile(folder_ + "bench\\Default.pbs"))
            Fail("the shipped schemes do not load: is this an installed folder?");
        char startup[MAX_PATH] = "";
        if (SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_STARTUP, nullptr, 0, startup))) {
            shortcut_ = std::string(startup) + "\\" + kShortcut;
            if (GetFileAttributesA(shortcut_.c_str()) == INVALID_FILE_ATTRIBUTES) {
                SHCreateDirectoryExA(nullptr, startup, nullptr);
                bench::WriteFileBytes(shortcut_, "");
                madeShortcut_ = true;
            }
        }
    }
    ~Bench() {
        ResetOptions();
        if (madeShortcut_) DeleteFileA(shortcut_.c_str());
    }

    void EnsurePictures(int count) {
        if (count > static_cast<int>(pictures_.size())) pictures_ = Pictures(folder_ + "bench\\pics\\", "p", count);
        if (dropCount_ > 0 && drops_.empty()) drops_ = Pictures(folder_ + "bench\\drop\\", "d", dropCount_);
    }

    // The schemes and options of one size: images Bench<N> (or the shipped
    // Default), proverbs likewise; "Other" of each holds the shipped entries.
    void Prepare(const Row& row) {
        ResetOptions();
        bench::SaveXmlFile(shippedImages_, folder_ + "config\\Default.ims");
        bench::SaveXmlFile(shippedProverbs_, folder_ + "proverbs\\Default.pbs");
        bench::SaveXmlFile(shippedImages_, folder_ + "config\\Other.ims");
        bench::SaveXmlFile(shippedProverbs_, folder_ + "proverbs\\Other.pbs");
        CImageOptions imageOptions;
        CProverbOptions proverbOptions;
        const std::string name = "Bench" + std::to_string(row.entries);
        if (row.images && row.entries > 0) {
            CImageSet set;
            for (int i : Shuffled(row.entries)) set.AddOwned(std::make_unique<CImageRec>(pictures_[static_cast<size_t>(i)]));
            bench::SaveXmlFile(set, folder_ + "config\\" + name + ".ims");
            imageOptions.SchemeName = name;
        }
        if (!row.images) {
            CProverbSet set;
            for (int i : Shuffled(row.entries))
                set.AddOwned(std::make_unique<CProverbRec>("Proverb number " + std::to_string(i) +
                                                               ": many hands make light work, and more.",
                                                           "Origin " + std::to_string(i % 97)));
            bench::SaveXmlFile(set, folder_ + "proverbs\\" + name + ".pbs");
            proverbOptions.SchemeName = name;
        }
        bench::SaveXmlFile(imageOptions, folder_ + "config\\ImgOpts.xml");
        bench::SaveXmlFile(proverbOptions, folder_ + "config\\PvbOpts.xml");
    }

    void Run(Row& row) {
        const std::string scheme = row.entries == 0 ? "Default" : "Bench" + std::to_string(row.entries);
        const int page = row.images ? 0 : 1;
        std::vector<std::string> schemeFiles;
        for (int i = 0; i < row.schemeFiles; ++i) {
            schemeFiles.push_back(folder_ + "config\\Many" + std::to_string(i) + ".ims");
            bench::WriteFileBytes(schemeFiles.back(), "");
        }
        // Each step named as it starts (a run of a large size is long), then timed.
        const auto timed = [&row](const char* step, const std::function<double()>& run) {
            std::fprintf(stderr, "  %s: %s\n", row.label.c_str(), step);
            row.ms[step] = run();
        };
        const std::string schemes = folder_ + (row.images ? "config\\" : "proverbs\\");
        const std::string ext = row.images ? ".ims" : ".pbs";
        Prepare(row);
        {
            Window w(folder_, timeout_);
            timed("open", [&] { return w.Open(); });
            row.openPeakMiB = w.PeakWorkingSet() / 1048576.0;
            if (page) w.Page(page);
            timed("sort", [&] { return w.ClickFirstHeader(); });
            if (row.images && !drops_.empty()) timed("drop", [&] { return w.Drop(drops_); });
            timed("switch", [&] {
                return w.SwitchScheme(schemes, ext, "Other") + w.SwitchScheme(schemes, ext, scheme);
            });
            row.peakMiB = w.PeakWorkingSet() / 1048576.0;
            timed("save_exit", [&] { return w.SaveAndExit(); });
        }
        Prepare(row);
        {
            Window w(folder_, timeout_);
            timed("open2", [&] { return w.Open(); });
            if (page) w.Page(page);
            timed("remove_all", [&] { return w.RemoveAll(); });
            w.Close();
        }
        for (const std::string& f : schemeFiles) DeleteFileA(f.c_str());
        std::printf("%-22s", row.label.c_str());
        for (const char* c : kColumns)
            if (row.ms.count(c)) std::printf(" %s=%.0f", c, row.ms[c]);
        std::printf(" open_peak_mib=%.1f peak_mib=%.1f\n", row.openPeakMiB, row.peakMiB);
        std::fflush(stdout);
    }

private:
    void ResetOptions() {
        for (const char* file : {"ImgOpts.xml", "PvbOpts.xml", "CldOpts.xml", "EmlAcnts.xml", "EmlChkOpts.xml",
                                 "ZelvoOpts.xml"})
            DeleteFileA((folder_ + "config\\" + file).c_str());
    }

    std::string folder_;
    double timeout_;
    int dropCount_;
    CImageSet shippedImages_;
    CProverbSet shippedProverbs_;
    std::vector<std::string> pictures_, drops_;
    std::string shortcut_;
    bool madeShortcut_ = false;
};

std::vector<int> Sizes(const std::string& text) {
    std::vector<int> sizes;
    size_t from = 0;
    while (from < text.size()) {
        const size_t comma = std::min(text.find(',', from), text.size());
        const int n = std::atoi(text.substr(from, comma - from).c_str());
        if (n > 0) sizes.push_back(n);
        from = comma + 1;
    }
    return sizes;
}

void PrintTable(const std::vector<Row>& rows) {
    std::printf("\n| scheme | entries |");
    for (const char* c : kColumns) std::printf(" %s ms |", c);
    std::printf(" open us per entry | open peak MiB | open KiB per entry over shipped | peak WS MiB |"
                " KiB per entry over shipped |\n|---|---|");
    for (size_t i = 0; i < sizeof kColumns / sizeof *kColumns + 5; ++i) std::printf("---|");
    std::printf("\n");
    const double shippedOpenPeak = rows.empty() ? 0 : rows.front().openPeakMiB;
    const double shippedPeak = rows.empty() ? 0 : rows.front().peakMiB;
    const auto perEntry = [](const Row& r, double mib, double shipped) {
        if (r.entries > 0) std::printf(" %.2f |", (mib - shipped) * 1024.0 / r.entries);
        else std::printf(" - |");
    };
    for (const Row& r : rows) {
        std::printf("| %s | %d |", r.label.c_str(), r.entries);
        for (const char* c : kColumns)
            if (r.ms.count(c)) std::printf(" %.0f |", r.ms.at(c));
            else std::printf(" - |");
        if (r.entries > 0 && r.ms.count("open")) std::printf(" %.1f |", r.ms.at("open") * 1000.0 / r.entries);
        else std::printf(" - |");
        std::printf(" %.1f |", r.openPeakMiB);
        perEntry(r, r.openPeakMiB, shippedOpenPeak);
        std::printf(" %.1f |", r.peakMiB);
        perEntry(r, r.peakMiB, shippedPeak);
        std::printf("\n");
    }
    std::printf("\nGrowth per tenfold size (time at 10 N / time at N):\n");
    for (const Row& big : rows)
        for (const Row& small : rows) {
            if (small.entries == 0 || big.images != small.images || big.entries != small.entries * 10) continue;
            std::printf("  %s %d -> %d:", big.images ? "images" : "proverbs", small.entries, big.entries);
            for (const char* c : kColumns)
                if (big.ms.count(c) && small.ms.count(c) && small.ms.at(c) > 0)
                    std::printf(" %s x%.1f", c, big.ms.at(c) / small.ms.at(c));
            std::printf("\n");
        }
    // The drop's batch is the same at every size: its time is not per entry.
    std::printf("\nTime per entry from one size to the next (at the larger / at the smaller; 1.0 is flat):\n");
    for (size_t i = 1; i < rows.size(); ++i) {
        const Row& small = rows[i - 1];
        const Row& big = rows[i];
        if (small.entries == 0 || big.images != small.images || big.entries <= small.entries || big.schemeFiles)
            continue;
        std::printf("  %s %d -> %d:", big.images ? "images" : "proverbs", small.entries, big.entries);
        for (const char* c : kColumns)
            if (std::string(c) != "drop" && big.ms.count(c) && small.ms.count(c) && small.ms.at(c) > 0)
                std::printf(" %s x%.2f", c, (big.ms.at(c) / big.entries) / (small.ms.at(c) / small.entries));
        std::printf("\n");
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string install, images = "1000,10000,100000,250000", proverbs = "1000,10000";
    double timeoutS = 900;
    int drop = 10000, schemeFiles = 10000;
    bench::TArgs args(argc, argv, Fail);
    while (args.Next()) {
        if (args.Is("--install")) install = args.Value();
        else if (args.Is("--images")) images = args.Value();
        else if (args.Is("--proverbs")) proverbs = args.Value();
        else if (args.Is("--drop")) drop = std::atoi(args.Value().c_str());
        else if (args.Is("--scheme-files")) schemeFiles = std::atoi(args.Value().c_str());
        else if (args.Is("--timeout")) timeoutS = std::atof(args.Value().c_str());
        else args.Unknown();
    }
    if (install.empty()) Fail("--install DIR is needed (an installed folder: scripts/install-suite.sh DIR)");
    if (install.size() > 1 && install[0] == '/') {
        // A path of the host: Wine's Z: drive.
        std::replace(install.begin(), install.end(), '/', '\\');
        install = "Z:" + install;
    }
    std::vector<Row> rows;
    rows.push_back({"shipped data", 0, true, 0, {}, 0});
    for (int n : Sizes(images)) rows.push_back({std::to_string(n) + " images", n, true, 0, {}, 0});
    for (int n : Sizes(proverbs)) rows.push_back({std::to_string(n) + " proverbs", n, false, 0, {}, 0});
    if (schemeFiles > 0) rows.push_back({"+" + std::to_string(schemeFiles) + " scheme files", 0, true, schemeFiles, {}, 0});
    Bench bench(install, timeoutS * 1000, drop);
    int most = 0;
    for (const Row& r : rows)
        if (r.images) most = std::max(most, r.entries);
    std::printf("making %d pictures and %d to drop (kept for later runs)...\n", most, drop);
    std::fflush(stdout);
    bench.EnsurePictures(most);
    for (Row& r : rows) bench.Run(r);
    PrintTable(rows);
    return 0;
}
