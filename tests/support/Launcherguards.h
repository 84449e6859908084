/*
 * Guards that capture outside state when built and put it back when destroyed. LauncherStateGuard
 * keeps one SavedRegistryValue per name in kStateNames under kStateKey. WallpaperGuard saves the
 * bytes of the file at the wallpaper utility's target path, or notes that no file was there, plus
 * three values of the per-user desktop key. Both rely on SavedRegistryValue's destructor for the
 * registry part.
 */
#pragma once
// What a launcher run changes outside the test and the test puts back: the
// launcher's registry state and the desktop wallpaper (its values and the Windows
// folder's Wallpaper.BMP).
#include <windows.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Files.h"
#include "Registryguard.h"
#include "Wallpaperutils.h"

namespace launchertest {

constexpr const char* kStateKey = "Software\\Brenlow\\Zelvo\\CommandLauncher";
constexpr const char* kStateNames[] = {"LastImgChgDateTime", "LastPvbChgDateTime", "LastChgImgIndex",
                                       "LastChgPvbIndex"};

class LauncherStateGuard {
public:
    // Each value is saved as it is constructed and is restored when values_ is destroyed with the
    // guard.
    LauncherStateGuard() {
        for (const char* name : kStateNames)
            values_.emplace_back(new testsupport::SavedRegistryValue(HKEY_CURRENT_USER, kStateKey, name));
    }
    // 0 to 3 in the order of kStateNames.
    const testsupport::SavedRegistryValue& Value(int index) const { return *values_[index]; }

private:
    std::vector<std::unique_ptr<testsupport::SavedRegistryValue>> values_;
};

class WallpaperGuard {
public:
    WallpaperGuard() : target_(kx::win::CWallpaperUtils::GetInstance().TargetPath()) {
        had_ = classlib::FileExists(target_);
        if (had_) bytes_ = classlib::ReadFileBytes(target_);
        for (const char* name : {"TileWallpaper", "WallpaperStyle", "Wallpaper"})
            values_.emplace_back(new testsupport::SavedRegistryValue(HKEY_CURRENT_USER, "Control Panel\\Desktop", name));
    }
    // The file comes back first: the saved bytes are rewritten, or the file a test created is
    // deleted when none existed before. Clearing values_ then restores the three desktop values
    // right after the file.
    ~WallpaperGuard() {
        if (had_)
            Write(target_, bytes_);
        else
            classlib::DeleteFile(target_);
        values_.clear();
    }
    WallpaperGuard(const WallpaperGuard&) = delete;
    WallpaperGuard& operator=(const WallpaperGuard&) = delete;

    const std::string& Target() const { return target_; }
    // Truncating first means shorter saved bytes leave no tail of the test's longer file.
    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

private:
    std::string target_;
    bool had_ = false;
    std::string bytes_;
    std::vector<std::unique_ptr<testsupport::SavedRegistryValue>> values_;
};

}  // namespace launchertest
