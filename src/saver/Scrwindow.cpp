/*
 * Runs the saver's window. ScrWndProc turns messages into changes on the session, and the timer's
 * ticks drive CPaintPacer, which starts one paint thread at a time on the kernel. The window's
 * thread and the paint thread meet only through CPaintState's atomic flags, reached via the
 * CPaintJob that the session owns. Closing, destroying and the session's destruction each stop the
 * paint through EndPaintForExit first. When the thread will not stop in time the process ends,
 * since the thread would otherwise go on using a kernel that is freed. CreateSaverWindow owns the
 * message loop and the system's running flag.
 */
#include "Scrwindow.h"

#include <process.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

#include "Exceptions.h"
#include "Functions.h"
#include "OSError.h"
#include "Timeunit.h"

namespace {

const char kWindowClass[] = "ScrClass";
const UINT_PTR kTimerId = 0;    // the id passed is the one to kill (SetTimer answers 1)
const UINT kFirstTickMs = 300;  // the first picture comes this long after the start

void SetScreenSaverRunning(bool running) {
    BOOL previous = FALSE;
    SystemParametersInfoA(SPI_SETSCREENSAVERRUNNING, running ? TRUE : FALSE, &previous, 0);
}

// WM_CLOSE after input: the password when the delay has passed, then the end.
void CloseCheck(HWND window, CSaverSession& session) {
    ScrSettings& settings = session.Settings;
    bool ok = true;
    // Before the delay has passed, the saver closes without asking for the password.
    if (settings.PasswordDelayPassed(GetTickCount())) {
        settings.EnterPasswordDialog();
        ok = VerifySaverPassword(window);
        settings.LeavePasswordDialog();
    }
    // Not ok: the saver goes on; the request stays, so the next input asks again.
    if (!ok) return;
    // EndPaintForExit returns only once the paint has stopped, so clearing the target afterwards
    // cannot pull the window from under a running paint.
    session.EndPaintForExit();
    session.Paint.TargetWindow = nullptr;
    // DestroyWindow brings WM_DESTROY, which kills the timer and posts the quit that ends
    // CreateSaverWindow's loop.
    DestroyWindow(window);
}

}  // namespace

LRESULT ScrWndProc(HWND window, CSaverSession& session, UINT message, WPARAM wParam, LPARAM lParam) {
    ScrSettings& settings = session.Settings;
    const bool saverMode = session.Mode == smSaver;
    switch (message) {
        case WM_CREATE:
            settings.Window = window;
            GetCursorPos(&settings.StartCursor);
            settings.StartTick = GetTickCount();
            // A later SetTimer with the same window and id replaces this timer, so TimerId only
            // marks whether one runs.
            settings.TimerId = SetTimer(window, kTimerId, kFirstTickMs, nullptr);
            // The target is set before the first tick, so the first paint thread already has its
            // window.
            session.Paint.TargetWindow = window;
            break;
        case WM_DESTROY:
            if (settings.TimerId) KillTimer(window, kTimerId);
            settings.TimerId = 0;
            // This also covers a window destroyed without CloseCheck; a paint that is already
            // stopped makes StopPaint return at once.
            session.EndPaintForExit();
            PostQuitMessage(0);
            break;
        case WM_ACTIVATE:
        case WM_ACTIVATEAPP:
        case WM_NCACTIVATE:
            // Another window takes the activation.
            if (session.SaverActive() && LOWORD(wParam) == 0) settings.RequestClose();
            break;
        case WM_KEYDOWN:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
        case WM_MBUTTONDOWN:
            if (session.SaverActive()) settings.RequestClose();
            break;
        case WM_MOUSEMOVE:
            if (session.SaverActive()) {
                POINT at{};
                GetCursorPos(&at);
                // The distance is measured from StartCursor, not from the last move, so slow drift
                // adds up. For example, a start of (100,100) and a cursor at (151,100) give dx 51
                // > 50, and the saver ends.
                const long long dx = std::llabs(static_cast<long long>(at.x) - settings.StartCursor.x);
                const long long dy = std::llabs(static_cast<long long>(at.y) - settings.StartCursor.y);
                if (dx > settings.MouseThreshold || dy > settings.MouseThreshold) settings.RequestClose();
            }
            break;
        case WM_SETCURSOR:
            SetCursor(session.SaverActive() ? nullptr : LoadCursorA(nullptr, IDC_ARROW));
            break;
        case WM_SYSCOMMAND: {
            // No second saver starts, and the system's close does nothing.
            const WPARAM command = wParam & 0xFFF0;
            if (saverMode && (command == SC_SCREENSAVE || command == SC_CLOSE)) return 0;
            break;
        }
        case WM_CLOSE:
            // Outside saver mode, WM_CLOSE goes to the default procedure, which destroys the
            // window.
            if (!saverMode) break;
            // Only a close that input asked for counts.
            if (settings.CloseRequested && !settings.InPasswordDialog) CloseCheck(window, session);
            return 0;
        case WM_TIMER:
            if (session.Mode == smPreview) {
                // In preview mode the timer is never set again, so the preview repaints every 300
                // ms.
                session.Kernel.PaintPreview(window);
            } else if (const UINT interval = session.Pacer.Tick(session.Kernel.ZelvoOptions.ScrWaitTime)) {
                // The password delay counts from the first picture on.
                settings.StartTick = GetTickCount();
                // Tick answers nonzero only on its first call, so the interval changes just once,
                // from 300 ms to the wait time.
                settings.TimerId = SetTimer(window, kTimerId, interval, nullptr);
            }
            return 0;
        default:
            break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

UINT ScrWaitMilliseconds(const CTimePeriod& waitTime) {
    // Amount 5 in MINUTE gives 300 s, which is 300000 ms; Amount 0 gives 1000 ms; any amount is
    // capped at 86400000 ms, which fits a UINT.
    long long seconds = waitTime.Amount;
    if (waitTime.Unit.Value == CTimeUnit::tuMinute) seconds *= 60;
    seconds = std::min(std::max(seconds, 1LL), 24LL * 60 * 60);
    return static_cast<UINT>(seconds * 1000);
}

CPaintPacer::CPaintPacer(CPaintState& state, TPaintStarter start, DWORD stopBoundMs)
    : state_(state), start_(std::move(start)), stopBoundMs_(stopBoundMs) {}

CPaintPacer::~CPaintPacer() { StopPaint(stopBoundMs_); }

UINT CPaintPacer::Tick(const CTimePeriod& waitTime) {
    UINT interval = 0;
    if (firstTick_) {
        firstTick_ = false;
        // The first tick also goes on to start the first paint below.
        interval = ScrWaitMilliseconds(waitTime);
    }
    if (running_) {
        if (state_.Done) {
            // The handle of a finished paint is released, and a new paint starts further down in
            // the same tick.
            thread_.reset();
            running_ = false;
        } else {
            // The count holds the ticks since this paint started, and it is capped so it cannot
            // overflow. With kWatchdogTicks 10, the 11th tick is the first to ask for a stop.
            if (counter_ < INT_MAX) ++counter_;
            if (counter_ <= kWatchdogTicks) return interval;
            // A paint that will not stop is asked again at the next tick.
            if (!StopPaint(stopBoundMs_)) return interval;
            // A paint stopped within the bound has left running_ false, so a new one starts below
            // in the same tick.
            counter_ = 0;
        }
    }
    if (!running_ && state_.Done && !thread_) {
        counter_ = 0;
        running_ = true;
        // Both flags are cleared before start_, so the new thread sees neither an earlier stop
        // request nor an early Done.
        state_.Done = false;
        state_.Stop = false;
        thread_ = start_(state_);
        if (!thread_) {
            // The next tick tries again.
            running_ = false;
            state_.Done = true;
        }
    }
    return interval;
}

bool CPaintPacer::StopPaint(DWORD boundMs) {
    if (!running_) return true;
    // Stop is set only for a paint still at work; one that has already set Done needs only its
    // thread to end.
    if (!state_.Done) state_.Stop = true;
    // On a timeout the handle and running_ stay as they are, so the watchdog or the exit can ask
    // again.
    if (WaitForSingleObject(thread_.get(), boundMs) != WAIT_OBJECT_0) return false;
    thread_.reset();
    running_ = false;
    return true;
}

unsigned __stdcall PaintThreadProc(void* context) {
    CPaintJob& job = *static_cast<CPaintJob*>(context);
    CPaintState& state = *job.State;
    try {
        job.Kernel->PaintNext(state.TargetWindow, [&state](unsigned waitMs) {
            // Each wait is capped at 999 ms before it is narrowed to unsigned short.
            if (waitMs) Wait(static_cast<unsigned short>(std::min(waitMs, 999u)));
            // The stop request is seen between steps; answering false ends PaintNext.
            return !state.Stop;
        });
    } catch (...) {
        // A paint that fails leaves the screen as it is; the next tick tries the next picture.
    }
    // Done is set after the catch, so the pacer sees the end even when PaintNext threw.
    state.Done = true;
    return 0;
}

classlib::KernelHandle StartPaintThread(CPaintJob& job) {
    return classlib::KernelHandle(
        reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, PaintThreadProc, &job, 0, nullptr)));
}

// Members are initialized in declaration order, so Job takes the addresses of the kernel and Paint
// once they exist, and the starter reaches Job through this.
CSaverSession::CSaverSession(TSaverMode mode, ScrSettings& settings, CScrKernel& kernel)
    : Mode(mode), Settings(settings), Kernel(kernel), Job{&kernel, &Paint},
      Pacer(Paint, [this](CPaintState&) { return StartPaintThread(Job); }, kWatchdogStopBoundMs) {}

// Running before the members are destroyed, this leaves the pacer's own destructor finding no
// paint.
CSaverSession::~CSaverSession() { EndPaintForExit(); }

void CSaverSession::EndPaintForExit() {
    if (Pacer.StopPaint(kExitStopBoundMs)) return;
    // The system is told that the saver stopped, because the reset after the message loop is never
    // reached once the process is terminated.
    if (Mode == smSaver) SetScreenSaverRunning(false);
    TerminateProcess(GetCurrentProcess(), 0);
}

CSaverWindow::CSaverWindow(CSaverSession& session) : session_(session) {}

void CSaverWindow::Create(HWND parent) {
    // The class erases to black and shows no cursor of its own: the procedure sets it.
    classlib::TWindowClassLook look;
    look.Style = CS_HREDRAW | CS_VREDRAW;
    look.Background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    look.ArrowCursor = false;
    classlib::RegisterWindowClass(kWindowClass, look);
    if (session_.Mode == smPreview) {
        RECT r{};
        // The cleared error makes a failure that sets no code give an empty reason and the text
        // saying it is no window.
        SetLastError(0);
        if (!GetWindowRect(parent, &r)) {
            const std::string reason = classlib::SystemErrorMessage(GetLastError());
            throw classlib::EOutOfResources("Cannot show the preview in window " +
                                            std::to_string(reinterpret_cast<std::uintptr_t>(parent)) +
                                            (reason.empty() ? ": it is no window" : ": " + reason));
        }
        // The child is placed at (0,0) in the parent's client area, with the parent's outer size.
        window_.Create(*this, kWindowClass, "SaverPreview", WS_CHILD | WS_VISIBLE, 0, 0, 0, r.right - r.left,
                       r.bottom - r.top, parent, nullptr);
    } else {
        window_.Create(*this, kWindowClass, "SaverWindow", WS_POPUP | WS_VISIBLE, WS_EX_TOPMOST, 0, 0,
                       GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr);
    }
}

LRESULT CSaverWindow::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return ScrWndProc(window_.Handle(), session_, message, wParam, lParam);
}

void CreateSaverWindow(HWND parent, CSaverSession& session) {
    CSaverWindow window(session);
    window.Create(parent);
    const bool saverMode = session.Mode == smSaver;
    // The flag goes on only after Create has succeeded, so a Create that throws leaves it off.
    if (saverMode) SetScreenSaverRunning(true);
    MSG msg;
    // GetMessageA answers 0 on WM_QUIT and -1 on an error; both end the loop.
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (saverMode) SetScreenSaverRunning(false);
}
