/*
 * Helpers that let tests run and watch other programs. ChildProcess owns a process handle and
 * kills the process if it is still running when the object goes. RunProgram, InstanceHolder and
 * FileHolder build on ChildProcess. InstanceHolder and FileHolder drive helper executables from
 * the test program's folder and keep in step with them through a log file or a pair of named
 * events. PumpUntil keeps this thread's message queue moving while a test waits.
 */
#include "Processes.h"

#include <vector>

#include "Application.h"
#include "CommandLine.h"
#include "Files.h"

namespace testsupport {

std::string TestProgramFolder() { return classlib::ExtractFilePath(classlib::ModuleFileName()); }

std::string ProgramPath(const std::string& fileName) { return TestProgramFolder() + fileName; }

std::string Quote(const std::string& text) { return "\"" + text + "\""; }

ChildProcess ChildProcess::Start(const std::string& commandLine, const std::string& currentDir) {
    ChildProcess child;
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // CreateProcessA may write into the command-line buffer, so it gets a writable NUL-terminated
    // copy.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    if (CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                       currentDir.empty() ? nullptr : currentDir.c_str(), &si, &pi)) {
        // Only the process handle is kept. If creation failed it stays empty, and Started()
        // reports false.
        CloseHandle(pi.hThread);
        child.process_.reset(pi.hProcess);
        child.id_ = pi.dwProcessId;
    }
    return child;
}

ChildProcess::~ChildProcess() {
    // A process that has ended is left alone. One whose exit code is still STILL_ACTIVE is
    // terminated, so the test leaves no child running.
    if (Started() && ExitCode() == STILL_ACTIVE) Kill();
}

bool ChildProcess::Wait(DWORD timeoutMs) {
    return Started() && WaitForSingleObject(process_.get(), timeoutMs) == WAIT_OBJECT_0;
}

bool ChildProcess::WaitPumping(DWORD timeoutMs) {
    if (!Started()) return false;
    // Polling with a zero timeout means the wait never blocks message handling.
    return PumpUntil([this] { return WaitForSingleObject(process_.get(), 0) == WAIT_OBJECT_0; }, timeoutMs);
}

DWORD ChildProcess::ExitCode() const {
    DWORD code = STILL_ACTIVE;
    if (Started()) GetExitCodeProcess(process_.get(), &code);
    return code;
}

void ChildProcess::Kill() {
    if (!Started()) return;
    TerminateProcess(process_.get(), 1);
    // Termination is asynchronous, so waiting up to 5 s lets the process actually end before its
    // handle is used or closed.
    WaitForSingleObject(process_.get(), 5000);
}

int RunProgram(const std::string& commandLine, DWORD timeoutMs, const std::string& currentDir) {
    ChildProcess child = ChildProcess::Start(commandLine, currentDir);
    // On a time-out or a failed start this returns -1, and child's destructor kills a process that
    // is still running.
    if (!child.Wait(timeoutMs)) return -1;
    return static_cast<int>(child.ExitCode());
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        // done() is checked after the messages are handled, so a condition set by one of them is
        // seen at once.
        classlib::Application->ProcessMessages();
        if (done()) return true;
        // The unsigned subtraction keeps the elapsed time right when GetTickCount wraps around.
        if (GetTickCount() - start >= timeoutMs) return false;
        // This sleeps up to 10 ms but wakes early when input or messages arrive.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

HWND WaitForWindow(const std::string& title, DWORD timeoutMs) {
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND w = FindWindowA(nullptr, title.c_str())) return w;
        if (GetTickCount() - start >= timeoutMs) return nullptr;
        Sleep(20);
    }
}

ScopedEnvironment::ScopedEnvironment(std::string name, const std::string& value) : name_(std::move(name)) {
    char buffer[32768];
    const DWORD n = GetEnvironmentVariableA(name_.c_str(), buffer, sizeof buffer);
    // n is 0 for an unset variable, and at least the buffer size when the value does not fit. Both
    // cases count as not had, so the destructor then deletes the variable.
    had_ = n > 0 && n < sizeof buffer;
    if (had_) old_.assign(buffer, n);
    SetEnvironmentVariableA(name_.c_str(), value.c_str());
}

ScopedEnvironment::~ScopedEnvironment() {
    // Passing a null value removes the variable.
    SetEnvironmentVariableA(name_.c_str(), had_ ? old_.c_str() : nullptr);
}

InstanceHolder::InstanceHolder(const std::string& mutexName, const std::string& title, HolderWindow window,
                               DWORD hangMs)
    : hangMs_(hangMs) {
    // logFile_ is already set here, because dir_ and logFile_ are declared before process_ and are
    // initialised first.
    process_ = ChildProcess::Start(Quote(ProgramPath("instance_holder.exe")) + " --mutex " + Quote(mutexName) +
                                   " --title " + Quote(title) + " --log " + Quote(logFile_) +
                                   (window == HolderWindow::Shown       ? " --visible"
                                    : window == HolderWindow::Minimised ? " --minimised"
                                                                        : "") +
                                   (hangMs ? " --hang " + std::to_string(hangMs) : std::string()));
    // When the helper did not start, or did not log "ready" within 15 s, window_ stays null and
    // Ready() is false.
    if (process_.Started() && WaitForLog("ready", 15000)) window_ = FindWindowA(nullptr, title.c_str());
}

InstanceHolder::~InstanceHolder() {
    // WM_CLOSE lets the helper end on its own; it is killed only if it has not ended within the
    // wait.
    if (window_ && IsWindow(window_)) PostMessageA(window_, WM_CLOSE, 0, 0);
    // A hung holder reads its close only once it is awake again.
    if (!process_.Wait(10000 + hangMs_)) process_.Kill();
}

std::string InstanceHolder::Log() const {
    try {
        // The file may not exist yet or may be in use, and any failure reads as an empty log.
        return classlib::ReadFileBytes(logFile_);
    } catch (...) {
        return "";
    }
}

bool InstanceHolder::WaitForLog(const std::string& line, DWORD timeoutMs) const {
    const DWORD start = GetTickCount();
    for (;;) {
        // The leading newline lets the first line match too. The line must be whole: "ready" does
        // not match "ready2", and a last line without its newline is not found yet.
        if (("\n" + Log()).find("\n" + line + "\n") != std::string::npos) return true;
        if (GetTickCount() - start >= timeoutMs) return false;
        Sleep(20);
    }
}

FileHolder::FileHolder(const std::string& file, DWORD holdMs) {
    static int made = 0;
    // The process id plus a per-process counter keeps event names apart across concurrent test
    // processes and holders.
    events_ = "zelvo-file-holder-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++made);
    ready_.reset(CreateEventA(nullptr, TRUE, FALSE, (events_ + "-ready").c_str()));
    stop_.reset(CreateEventA(nullptr, TRUE, FALSE, (events_ + "-stop").c_str()));
    if (!ready_ || !stop_) return;
    process_ = ChildProcess::Start(Quote(ProgramPath("file_holder.exe")) + " " + Quote(file) +
                                   " " + events_ + " " + std::to_string(holdMs));
    if (!process_.Started()) return;
    const HANDLE either[] = {ready_.get(), process_.Handle()};
    // This waits for either the ready event or the helper's exit. Only index 0, the ready event,
    // counts as holding, so a helper that quits early, or a 20 s timeout, gives false.
    holding_ = WaitForMultipleObjects(2, either, FALSE, 20000) == WAIT_OBJECT_0;
}

FileHolder::~FileHolder() { Release(); }

void FileHolder::Release() {
    if (stop_) SetEvent(stop_.get());
    // Setting stop_ asks the helper to let go of the file; it is killed if it has not ended after
    // 10 s.
    if (process_.Started() && !process_.Wait(10000)) process_.Kill();
    holding_ = false;
}

}  // namespace testsupport
