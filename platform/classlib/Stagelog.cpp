#include "Stagelog.h"

#include <windows.h>
#include <psapi.h>

#include <cstdio>
#include <fstream>

namespace classlib {

namespace {

struct StageLog {
    bool on = false;
    std::string file;
    std::int64_t processStart = 0;  // 100 ns units, as the system clock counts
    int depth = 0;
};

std::int64_t Ticks(const FILETIME& t) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(t.dwHighDateTime) << 32) | t.dwLowDateTime);
}

std::int64_t Now() {
    // The precise clock where the system has one (Windows 8 on); linked by name, so
    // that the programs still start on Windows 7.
    using Precise = VOID(WINAPI*)(LPFILETIME);
    static const auto precise = reinterpret_cast<Precise>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "GetSystemTimePreciseAsFileTime")));
    FILETIME now{};
    if (precise)
        precise(&now);
    else
        GetSystemTimeAsFileTime(&now);
    return Ticks(now);
}

// The process's processor time so far (user and kernel), 100 ns units.
std::int64_t ProcessorTime() {
    FILETIME creation, exit, kernel, user;
    if (!GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user)) return 0;
    return Ticks(kernel) + Ticks(user);
}

StageLog ReadSetting() {
    StageLog made;
    char file[MAX_PATH];
    const DWORD n = GetEnvironmentVariableA("ZELVO_STAGE_LOG", file, sizeof file);
    FILETIME creation, exit, kernel, user;
    if (n == 0 || n >= sizeof file || !GetProcessTimes(GetCurrentProcess(), &creation, &exit, &kernel, &user))
        return made;
    made.on = true;
    made.file = file;
    made.processStart = Ticks(creation);
    return made;
}

StageLog& Log() {
    static StageLog log = ReadSetting();
    return log;
}

// One line; a log that cannot be written loses it (the run itself goes on).
void Write(const char* kind, int depth, std::int64_t start, std::int64_t end, const char* name,
           const std::string& detail) {
    StageLog& log = Log();
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    char times[128];
    std::snprintf(times, sizeof times, "%d\t%.3f\t%.3f\t%.1f\t%.1f", depth, (start - log.processStart) / 1e4,
                  (end - start) / 1e4, ProcessorTime() / 1e4, memory.PeakWorkingSetSize / (1024.0 * 1024.0));
    std::ofstream out(log.file, std::ios::app | std::ios::binary);
    out << kind << '\t' << times << '\t' << name << '\t' << detail << '\n';
}

}  // namespace

TStage::TStage(const char* name, const std::string& detail) : name_(name) {
    StageLog& log = Log();
    if (!log.on) return;
    detail_ = detail;
    ++log.depth;
    start_ = Now();
}

TStage::~TStage() {
    if (start_ < 0) return;
    StageLog& log = Log();
    const std::int64_t end = Now();
    --log.depth;
    Write("stage", log.depth, start_, end, name_, detail_);
}

void StageMark(const char* name) {
    StageLog& log = Log();
    if (!log.on) return;
    const std::int64_t now = Now();
    Write("mark", log.depth, now, now, name, std::string());
}

bool StageLogOn() { return Log().on; }

void RestartStageLogForTesting() { Log() = ReadSetting(); }

}  // namespace classlib
