/*
 * Starts a windowed program and watches it from outside, through the window system only. The
 * constructor launches it and takes the start time, and WaitForWindow finds its main window.
 * WaitUntilIdle waits until the program is idle and fully painted, and the other members read its
 * child windows, memory and end. Members that use the window need a successful WaitForWindow
 * first; the destructor ends a program still running and closes both handles.
 */
#include "Windowprogram.h"

#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "Outsidewindow.h"

namespace bench {

namespace {

// Between two looks at the program: short against the times taken, long enough that
// the looks do not crowd the window system the program waits on.
const DWORD kPollMs = 5;

LARGE_INTEGER Now() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now;
}

double MsBetween(LARGE_INTEGER from, LARGE_INTEGER to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    // Converts performance-counter ticks into milliseconds.
    return (to.QuadPart - from.QuadPart) * 1000.0 / frequency.QuadPart;
}

std::vector<HWND> TopWindowsOf(DWORD processId) {
    struct Ctx {
        DWORD processId;
        std::vector<HWND> found;
    } ctx{processId, {}};
    EnumWindows(
        [](HWND w, LPARAM p) -> BOOL {
            auto* c = reinterpret_cast<Ctx*>(p);
            DWORD pid = 0;
            GetWindowThreadProcessId(w, &pid);
            // Hidden top-level windows of the program are left out, and the enumeration always
            // continues.
            if (pid == c->processId && IsWindowVisible(w)) c->found.push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&ctx));
    return ctx.found;
}

std::vector<HWND> Descendants(HWND window) {
    std::vector<HWND> found;
    EnumChildWindows(
        window,
        [](HWND w, LPARAM p) -> BOOL {
            // EnumChildWindows reaches every depth, so grandchildren are included.
            reinterpret_cast<std::vector<HWND>*>(p)->push_back(w);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// A box's texts, one line each.
std::string BoxTexts(HWND box) {
    std::string text = outsidewindow::TextOf(box);
    for (HWND child : Descendants(box)) {
        const std::string t = outsidewindow::TextOf(child);
        if (!t.empty()) text += "\n    " + t;
    }
    return text;
}

// Whether the window or a visible window below it has something to paint; hidden
// windows (the pages not shown) are not walked, as each look is a call to the
// window system that the program being timed waits on too.
bool PaintPending(HWND window) {
    // Tests the window's own style bit rather than calling IsWindowVisible, since the parents were
    // already checked on the way down. GetUpdateRect with no rectangle only reports whether an
    // update region exists.
    if (!(GetWindowLongA(window, GWL_STYLE) & WS_VISIBLE)) return false;
    if (GetUpdateRect(window, nullptr, FALSE)) return true;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (PaintPending(child)) return true;
    return false;
}

}  // namespace

TWindowProgram::TWindowProgram(const std::string& commandLine, const std::string& folder,
                               const std::string& stageLog) {
    // A writable copy with its terminator, because CreateProcessA may change the command line it
    // is given.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    // The child takes the variable from this process's environment at its start.
    SetEnvironmentVariableA("ZELVO_STAGE_LOG", stageLog.empty() ? nullptr : stageLog.c_str());
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    started_ = Now();
    const BOOL made = CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                     folder.empty() ? nullptr : folder.c_str(), &startup, &process_);
    // Clearing the variable again keeps it out of later children this process starts.
    SetEnvironmentVariableA("ZELVO_STAGE_LOG", nullptr);
    if (!made) {
        std::fprintf(stderr, "cannot start %s (error %lu)\n", commandLine.c_str(), GetLastError());
        std::exit(2);
    }
}

TWindowProgram::~TWindowProgram() {
    // A zero wait only polls: WAIT_TIMEOUT means the program still runs, so it is ended with exit
    // code 1.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

double TWindowProgram::Elapsed() const { return MsBetween(started_, Now()); }

bool TWindowProgram::WaitForWindow(const std::string& title, DWORD timeoutMs, std::string& error) {
    // The time out counts from the program's start, not from this call.
    while (Elapsed() < timeoutMs) {
        for (HWND w : TopWindowsOf(process_.dwProcessId)) {
            // #32770 is the dialog box class, so any dialog or message box of the program ends the
            // wait.
            if (outsidewindow::ClassOf(w) == "#32770") {
                error = "a box showed: " + BoxTexts(w);
                return false;
            }
            // Minimized windows do not count, and with several matches the last one in enumeration
            // order stays.
            if (outsidewindow::TextOf(w) == title && !IsIconic(w)) window_ = w;
        }
        if (window_) return true;
        // The short wait on the process handle serves both as the pause between looks and as the
        // test for the program's end.
        if (WaitForSingleObject(process_.hProcess, kPollMs) == WAIT_OBJECT_0) {
            error = "the program ended before its window \"" + title + "\" showed";
            return false;
        }
    }
    error = "the window \"" + title + "\" did not show";
    return false;
}

bool TWindowProgram::WaitUntilIdle(DWORD timeoutMs, std::string& error) {
    const LARGE_INTEGER from = Now();
    const auto left = [&]() -> DWORD {
        const double spent = MsBetween(from, Now());
        return spent >= timeoutMs ? 0 : static_cast<DWORD>(timeoutMs - spent);
    };
    if (WaitForInputIdle(process_.hProcess, timeoutMs) != 0) {
        error = "the program did not become idle for input";
        return false;
    }
    int clean = 0;
    while (clean < 2) {
        DWORD_PTR answer = 0;
        // left() is asked again for the timeout itself. WM_NULL comes back only after the window's
        // thread has handled the messages queued before it.
        if (!left() || !SendMessageTimeoutA(window_, WM_NULL, 0, 0, SMTO_NORMAL, left(), &answer)) {
            error = "the window did not answer";
            return false;
        }
        // A pending paint resets the count. Example: dirty, clean, clean needs three answers and
        // ends after the second clean pass.
        clean = PaintPending(window_) ? 0 : clean + 1;
        if (clean < 2) Sleep(clean ? 1 : kPollMs);
    }
    return true;
}

std::map<std::string, int> TWindowProgram::ChildWindowClasses() const {
    std::map<std::string, int> counts;
    for (HWND child : Descendants(window_)) ++counts[outsidewindow::ClassOf(child)];
    return counts;
}

double TWindowProgram::PeakWorkingSetMiB() const {
    PROCESS_MEMORY_COUNTERS pmc{};
    pmc.cb = sizeof pmc;
    if (!GetProcessMemoryInfo(process_.hProcess, &pmc, sizeof pmc)) return 0;
    return pmc.PeakWorkingSetSize / (1024.0 * 1024.0);
}

bool TWindowProgram::Close(DWORD timeoutMs, std::string& error) {
    PostMessageA(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, timeoutMs) == WAIT_OBJECT_0) return true;
    error = "the program did not end after WM_CLOSE";
    return false;
}

}  // namespace bench
