/*
 * Holds one process-wide StageLog, created on first use. Its constructor reads the environment
 * variable and the process's creation time once, and it is switched on only when both succeed.
 * MarkStage stores the wall time since creation and the processor time so far. FlushStageLog
 * formats the stored marks, clears them and appends them to the file.
 */
#include "Stagelog.h"

#include <windows.h>

#include <cstdio>
#include <utility>
#include <vector>

#include "Handles.h"

namespace {

struct StageLog {
    bool on = false;
    std::string file;
    ULONGLONG created = 0;  // the process's creation, in 100 ns units
    struct Mark {
        double wallMs, cpuMs;
        std::string stage;
    };
    std::vector<Mark> marks;

    StageLog() {
        char buffer[MAX_PATH] = "";
        const DWORD length = GetEnvironmentVariableA("ZELVO_STAGE_LOG", buffer, sizeof buffer);
        // A length of 0 means the variable is unset or empty. A length of at least the buffer size
        // means the name did not fit. In both cases the log stays off.
        if (length == 0 || length >= sizeof buffer) return;
        FILETIME creation{}, exited{}, kernel{}, user{};
        // Without the creation time there is nothing to measure from, so the log stays off.
        if (!GetProcessTimes(GetCurrentProcess(), &creation, &exited, &kernel, &user)) return;
        created = Ticks(creation);
        file = buffer;
        on = true;
    }
    // The process's processor time so far (user and kernel), in ms: steadier than the
    // clock on a busy machine.
    static double CpuMs() {
        FILETIME creation{}, exited{}, kernel{}, user{};
        if (!GetProcessTimes(GetCurrentProcess(), &creation, &exited, &kernel, &user)) return 0;
        // Ticks are 100 ns units, so dividing by 10,000 gives ms. For example, 25,000,000 ticks
        // are 2500.0 ms.
        return static_cast<double>(Ticks(kernel) + Ticks(user)) / 10000.0;
    }
    static ULONGLONG Ticks(const FILETIME& t) { return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime; }
    static ULONGLONG Now() {
        // The precise clock where the system has one (Windows 8 on).
        using Precise = VOID(WINAPI*)(LPFILETIME);
        // The function is looked up once and kept in a static, and it is null on systems without
        // it.
        static const auto precise = reinterpret_cast<Precise>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetSystemTimePreciseAsFileTime")));
        FILETIME now{};
        if (precise)
            precise(&now);
        else
            GetSystemTimeAsFileTime(&now);
        return Ticks(now);
    }
};

StageLog& Log() {
    static StageLog log;
    return log;
}

}  // namespace

void MarkStage(const std::string& stage) {
    StageLog& log = Log();
    if (!log.on) return;
    // Wall time is the current system time minus the creation time, both in ticks, then converted
    // to ms.
    log.marks.push_back({static_cast<double>(StageLog::Now() - log.created) / 10000.0, StageLog::CpuMs(), stage});
}

void FlushStageLog() {
    StageLog& log = Log();
    if (!log.on || log.marks.empty()) return;
    std::string text;
    char line[64];
    for (const auto& mark : log.marks) {
        std::snprintf(line, sizeof line, "%.1f %.1f ", mark.wallMs, mark.cpuMs);
        text += line + mark.stage + "\r\n";
    }
    // The empty line separates one flush from the next in the file.
    text += "\r\n";
    // The marks are cleared before the file is opened, so marks are never written twice, but they
    // are dropped if the write fails.
    log.marks.clear();
    // OPEN_ALWAYS creates the file when it is missing, and FILE_APPEND_DATA writes at its end.
    classlib::FileHandle out(CreateFileA(log.file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!out) return;
    DWORD written = 0;
    WriteFile(out.get(), text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}
