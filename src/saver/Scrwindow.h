#pragma once
// The saver's own window: the window class "ScrClass" with its procedure and plain
// message loop, full screen (it ends on input) or as a preview child, the timer
// that paces the pictures, and the one paint thread at a time with its watchdog.
#include <windows.h>

#include <atomic>
#include <functional>

#include "Handles.h"
#include "ObjectWindow.h"
#include "Scrcommandline.h"
#include "Scrkernel.h"
#include "Scrsettings.h"
#include "Timeperiod.h"

// What the window's thread and a paint thread share. The window's thread clears
// Done before a paint starts and sets Stop; the paint thread reads Stop and sets Done
// at its end. TargetWindow is set before the first paint, cleared only once the
// paint has stopped.
struct CPaintState {
    HWND TargetWindow = nullptr;
    std::atomic<bool> Done{true};
    std::atomic<bool> Stop{false};
};

// How long a picture stays: ScrWaitTime's Amount in seconds (x 60 for MINUTE, any
// other unit counts as seconds) within 1 s and 24 h, in milliseconds.
UINT ScrWaitMilliseconds(const CTimePeriod& waitTime);

// The pacing and its watchdog, driven by the timer's ticks on the window's thread:
// one paint thread at most at any time, a new one on each tick once the last has
// ended, and a paint still running at the 11th tick after its start asked to stop.
class CPaintPacer {
public:
    // Starts a paint thread on the state; an empty handle when none could be made.
    using TPaintStarter = std::function<classlib::KernelHandle(CPaintState& state)>;

    // stopBoundMs: how long the watchdog waits for a paint it asked to stop.
    CPaintPacer(CPaintState& state, TPaintStarter start, DWORD stopBoundMs);
    // Stops a paint that still runs (within the bound) before it goes.
    ~CPaintPacer();
    CPaintPacer(const CPaintPacer&) = delete;
    CPaintPacer& operator=(const CPaintPacer&) = delete;

    // One tick. The first one answers the wait time in milliseconds, which the
    // timer is to take from now on; the others answer 0.
    UINT Tick(const CTimePeriod& waitTime);
    // Asks a paint that runs to stop and waits up to the bound for its thread to
    // end; true when no paint thread is left (its handle is then closed).
    bool StopPaint(DWORD boundMs);

    bool PaintRunning() const { return running_; }
    int WatchdogCount() const { return counter_; }

    static constexpr int kWatchdogTicks = 10;

private:
    CPaintState& state_;
    TPaintStarter start_;
    DWORD stopBoundMs_;
    bool running_ = false;
    classlib::KernelHandle thread_;
    int counter_ = 0;
    bool firstTick_ = true;
};

// A paint thread's entry: kernel's PaintNext on the state's target window, waiting
// after each step and ending at a stop request; then Done, whatever happened.
struct CPaintJob {
    CScrKernel* Kernel = nullptr;
    CPaintState* State = nullptr;
};
unsigned __stdcall PaintThreadProc(void* job);
classlib::KernelHandle StartPaintThread(CPaintJob& job);

// One saver or preview run: its mode, settings, kernel and paint.
class CSaverSession {
public:
    CSaverSession(TSaverMode mode, ScrSettings& settings, CScrKernel& kernel);
    // A paint that does not stop within the bound ends the process (it would use
    // the kernel while that is freed).
    ~CSaverSession();
    CSaverSession(const CSaverSession&) = delete;
    CSaverSession& operator=(const CSaverSession&) = delete;

    // Whether input ends the saver now: full screen and no password dialog up.
    bool SaverActive() const { return Mode == smSaver && !Settings.InPasswordDialog; }
    // Stops the paint before the window goes; when it will not stop within 3 s the
    // running flag is switched off and the process ends (exit code 0).
    void EndPaintForExit();

    const TSaverMode Mode;
    ScrSettings& Settings;
    CScrKernel& Kernel;
    CPaintState Paint;
    CPaintJob Job;
    CPaintPacer Pacer;

    static constexpr DWORD kExitStopBoundMs = 3000;
    // A load of a large picture takes about half a second; a step 30 ms and a copy.
    static constexpr DWORD kWatchdogStopBoundMs = 1000;
};

// The saver's window procedure: what each message of the saver's window does for
// its session (the default procedure where the window's class decides).
LRESULT ScrWndProc(HWND window, CSaverSession& session, UINT message, WPARAM wParam, LPARAM lParam);

// The window of class "ScrClass" (black background, no cursor of its own) on the
// class library's window plumbing: preview mode a visible child "SaverPreview"
// filling the parent, saver mode a visible top-most pop-up "SaverWindow" over the
// primary screen. Its messages go to ScrWndProc.
class CSaverWindow : public classlib::MessageTarget {
public:
    explicit CSaverWindow(CSaverSession& session);
    CSaverWindow(const CSaverWindow&) = delete;
    CSaverWindow& operator=(const CSaverWindow&) = delete;

    // Raises EOutOfResources saying why when the window cannot be made (a preview
    // parent that is no window, a refused class or window).
    void Create(HWND parent);
    HWND Handle() const { return window_.Handle(); }
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CSaverSession& session_;
    classlib::ObjectWindow window_;
};

// Makes the saver's window (CSaverWindow::Create, which raises saying why it
// cannot) and runs the message loop until the window is gone, with the system's
// running flag on meanwhile in saver mode.
void CreateSaverWindow(HWND parent, CSaverSession& session);
