#pragma once
// A windowed program started by a benchmark and watched from outside, as a user
// meets it: its main window shown, the moment it is idle for input, its child
// windows, its peak working set, its end.
#include <windows.h>

#include <map>
#include <string>

namespace bench {

class TWindowProgram {
public:
    // Starts the command line in the folder; with a stage log file the program
    // writes its stage log there (ZELVO_STAGE_LOG). Ends the benchmark with a
    // message when the program does not start.
    TWindowProgram(const std::string& commandLine, const std::string& folder, const std::string& stageLog = "");
    // Ends a program still running (a benchmark that failed half-way).
    ~TWindowProgram();
    TWindowProgram(const TWindowProgram&) = delete;
    TWindowProgram& operator=(const TWindowProgram&) = delete;

    // Milliseconds since the start call.
    double Elapsed() const;
    // Waits until a visible top-level window of the program with that title shows
    // (and no box of the program does); false with the reason (a box's texts, the
    // program's end, the time out).
    bool WaitForWindow(const std::string& title, DWORD timeoutMs, std::string& error);
    // Waits until the program is idle for input with nothing left to paint: Windows'
    // own input-idle wait, then (as that wait under Wine ends once the program first
    // waited for input, even before its window showed) until the window's thread
    // answers and no visible window of the program's window has anything to paint,
    // twice in a row.
    bool WaitUntilIdle(DWORD timeoutMs, std::string& error);
    HWND Window() const { return window_; }
    // The window's descendants by class name.
    std::map<std::string, int> ChildWindowClasses() const;
    double PeakWorkingSetMiB() const;
    // WM_CLOSE to the window, then waits for the program's end.
    bool Close(DWORD timeoutMs, std::string& error);

private:
    PROCESS_INFORMATION process_{};
    LARGE_INTEGER started_{};
    HWND window_ = nullptr;
};

}  // namespace bench
