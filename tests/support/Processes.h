#pragma once
// Starting programs from tests: the folder of the test program (where the programs
// under test and the helper programs are built), child processes with time-outs,
// environment variables set for a scope, and windows looked for by title.
#include <windows.h>

#include <functional>
#include <string>

#include "Handles.h"
#include "ScratchDir.h"

namespace testsupport {

std::string TestProgramFolder();                       // with its trailing backslash
std::string ProgramPath(const std::string& fileName);  // TestProgramFolder() + fileName
std::string Quote(const std::string& text);            // in double quotes

class ChildProcess {
public:
    ChildProcess() = default;
    // Starts the command line (in currentDir when given); Started() tells whether it ran.
    static ChildProcess Start(const std::string& commandLine, const std::string& currentDir = "");
    ChildProcess(ChildProcess&&) = default;
    ChildProcess& operator=(ChildProcess&&) = default;
    ~ChildProcess();  // kills the process when it still runs

    bool Started() const { return static_cast<bool>(process_); }
    DWORD Id() const { return id_; }
    HANDLE Handle() const { return process_.get(); }
    bool Wait(DWORD timeoutMs);         // true when it ended in time
    bool WaitPumping(DWORD timeoutMs);  // the same, handling this thread's messages meanwhile
    DWORD ExitCode() const;             // STILL_ACTIVE while it runs
    void Kill();

private:
    classlib::KernelHandle process_;
    DWORD id_ = 0;
};

// Runs the command line and waits for it: its exit code, or -1 when it did not start
// or did not end within the time-out (it is then killed).
int RunProgram(const std::string& commandLine, DWORD timeoutMs = 30000, const std::string& currentDir = "");

// Handles this thread's messages until done() holds or the time-out passes; done()'s last value.
bool PumpUntil(const std::function<bool()>& done, DWORD timeoutMs);

// A top-level window with exactly this title, waited for; null after the time-out.
HWND WaitForWindow(const std::string& title, DWORD timeoutMs = 10000);

class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::string& value);
    ~ScopedEnvironment();
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_, old_;
    bool had_ = false;
};

// The instance_holder helper: holds a named mutex and a top-level window with the
// title (hidden, shown or minimised), as another running instance would. It logs
// what its window hears ("activate", "show", "restore", "close"), one line each.
// Given hangMs, it plays a hung instance: once ready, its window answers nothing for
// that long; then it logs "awake" and handles what was sent to it meanwhile.
enum class HolderWindow { Hidden, Shown, Minimised };

class InstanceHolder {
public:
    InstanceHolder(const std::string& mutexName, const std::string& title,
                   HolderWindow window = HolderWindow::Hidden, DWORD hangMs = 0);
    ~InstanceHolder();  // closes the window and waits for the helper to end
    InstanceHolder(const InstanceHolder&) = delete;
    InstanceHolder& operator=(const InstanceHolder&) = delete;

    bool Ready() const { return window_ != nullptr; }
    HWND Window() const { return window_; }
    std::string Log() const;
    bool WaitForLog(const std::string& line, DWORD timeoutMs = 10000) const;

private:
    ScratchDir dir_;
    std::string logFile_ = dir_.File("log.txt");
    ChildProcess process_;
    HWND window_ = nullptr;
    DWORD hangMs_ = 0;
};

// The file_holder helper: another program holding a file without sharing it for
// holdMs, or until Release.
class FileHolder {
public:
    FileHolder(const std::string& file, DWORD holdMs);
    ~FileHolder();  // lets go and waits for the helper to end
    FileHolder(const FileHolder&) = delete;
    FileHolder& operator=(const FileHolder&) = delete;

    bool Holding() const { return holding_; }  // the helper took the file
    void Release();                             // lets go now; the helper has ended

private:
    std::string events_;
    classlib::KernelHandle ready_, stop_;
    ChildProcess process_;
    bool holding_ = false;
};

// The command_recorder helper appends its command line to the file named by this
// environment variable (or by a first argument --record-to=FILE).
constexpr const char* kRecorderFileVariable = "ZELVO_RECORDER_FILE";
inline std::string RecorderPath() { return ProgramPath("command_recorder.exe"); }

}  // namespace testsupport
