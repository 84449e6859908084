#pragma once
// Shared by the start-up changer's tests: waiting for a started program to end, and
// putting back what a launcher run changes outside the test.
#include <windows.h>
#include <tlhelp32.h>

#include <memory>
#include <string>
#include <vector>

#include "Files.h"
#include "Handles.h"
#include "Registryguard.h"
#include "ScratchDir.h"
#include "Strings.h"

namespace changertest {

constexpr const char* kStateKey = "Software\\Brenlow\\Zelvo\\CommandLauncher";
constexpr const char* kDesktopKey = "Control Panel\\Desktop";

inline std::string WindowsWallpaper() {
    char folder[MAX_PATH] = "";
    GetWindowsDirectoryA(folder, MAX_PATH);
    return classlib::IncludeTrailingBackslash(folder) + "Wallpaper.BMP";
}

// Processes whose program file is exactly this one.
inline std::vector<classlib::KernelHandle> ProcessesOf(const std::string& programPath) {
    std::vector<classlib::KernelHandle> found;
    classlib::KernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    if (!snapshot) return found;
    PROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    const std::string name = classlib::ExtractFileName(programPath);
    for (BOOL more = Process32First(snapshot.get(), &entry); more; more = Process32Next(snapshot.get(), &entry)) {
        if (!classlib::SameText(classlib::ExtractFileName(entry.szExeFile), name)) continue;
        classlib::KernelHandle process(
            OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, entry.th32ProcessID));
        if (!process) continue;
        char path[MAX_PATH * 2] = "";
        DWORD size = sizeof path;
        if (QueryFullProcessImageNameA(process.get(), 0, path, &size) && classlib::SameText(path, programPath))
            found.push_back(std::move(process));
    }
    return found;
}

// Waits until no process of the program runs; false after the time-out.
inline bool WaitForProgramToEnd(const std::string& programPath, DWORD timeoutMs = 120000) {
    const DWORD start = GetTickCount();
    for (;;) {
        const auto running = ProcessesOf(programPath);
        if (running.empty()) return true;
        const DWORD spent = GetTickCount() - start;
        if (spent >= timeoutMs) return false;
        WaitForSingleObject(running.front().get(), timeoutMs - spent);
    }
}

// Waits until the file is gone: the launcher deletes its command file as it reads
// it, which a loaded machine may let happen after the changer has already ended
// and before the launcher's process can be seen.
inline bool WaitForFileToGo(const std::string& file, DWORD timeoutMs = 30000) {
    for (const DWORD start = GetTickCount(); classlib::FileExists(file); Sleep(20))
        if (GetTickCount() - start >= timeoutMs) return false;
    return true;
}

// Puts back what a launcher run changes outside the test: its state, the desktop
// wallpaper values and the Windows folder's Wallpaper.BMP.
class ChangeGuard {
public:
    ChangeGuard() : target_(WindowsWallpaper()) {
        for (const char* name : {"LastImgChgDateTime", "LastPvbChgDateTime", "LastChgImgIndex", "LastChgPvbIndex"})
            values_.emplace_back(new testsupport::SavedRegistryValue(HKEY_CURRENT_USER, kStateKey, name));
        for (const char* name : {"TileWallpaper", "WallpaperStyle", "Wallpaper"})
            values_.emplace_back(new testsupport::SavedRegistryValue(HKEY_CURRENT_USER, kDesktopKey, name));
        had_ = classlib::FileExists(target_);
        if (had_) bytes_ = classlib::ReadFileBytes(target_);
    }
    ~ChangeGuard() {
        if (had_) {
            testsupport::ScratchDir dir;
            dir.Write("w.bmp", bytes_);
            CopyFileA(dir.File("w.bmp").c_str(), target_.c_str(), FALSE);
        } else {
            DeleteFileA(target_.c_str());
        }
    }
    ChangeGuard(const ChangeGuard&) = delete;
    ChangeGuard& operator=(const ChangeGuard&) = delete;

private:
    std::vector<std::unique_ptr<testsupport::SavedRegistryValue>> values_;
    std::string target_;
    bool had_ = false;
    std::string bytes_;
};

}  // namespace changertest
