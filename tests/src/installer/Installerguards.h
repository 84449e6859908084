#pragma once
// What the installer's tests change and put back: the "SCRNSAVE.EXE" entry of
// system.ini, the screen-saving switch and a file of the Windows folder.
#include <windows.h>

#include <fstream>
#include <string>

#include "Files.h"
#include "Registryguard.h"

namespace installertest {

constexpr const char* kDesktopKey = "Control Panel\\Desktop";

// The entry's text; "" when there is none.
inline std::string SaverEntry() {
    char text[MAX_PATH * 2] = {};
    GetPrivateProfileStringA("boot", "SCRNSAVE.EXE", "", text, sizeof text, "system.ini");
    return text;
}

// Writes the entry, or removes it for "".
inline void SetSaverEntry(const std::string& entry) {
    WritePrivateProfileStringA("boot", "SCRNSAVE.EXE", entry.empty() ? nullptr : entry.c_str(), "system.ini");
}

inline std::string ScreenSaveActive() {
    return testsupport::ReadRegistryString(HKEY_CURRENT_USER, kDesktopKey, "ScreenSaveActive");
}

inline std::string WindowsFolder() {
    char folder[MAX_PATH] = {};
    GetWindowsDirectoryA(folder, MAX_PATH);
    return folder;
}

// Keeps the entry and the switch as they were.
class SavedSaverSettings {
public:
    SavedSaverSettings() : entry_(SaverEntry()) {}
    ~SavedSaverSettings() { SetSaverEntry(entry_); }
    SavedSaverSettings(const SavedSaverSettings&) = delete;
    SavedSaverSettings& operator=(const SavedSaverSettings&) = delete;
    void SetActive(const std::string& value) const { active_.SetString(value); }

private:
    std::string entry_;
    testsupport::SavedRegistryValue active_{HKEY_CURRENT_USER, kDesktopKey, "ScreenSaveActive"};
};

// A file the test puts in place or takes away, restored to what was there.
class SavedFile {
public:
    explicit SavedFile(std::string path) : path_(std::move(path)), existed_(classlib::FileExists(path_)) {
        if (existed_) bytes_ = classlib::ReadFileBytes(path_);
    }
    ~SavedFile() {
        if (existed_)
            Write(bytes_);
        else
            Remove();
    }
    SavedFile(const SavedFile&) = delete;
    SavedFile& operator=(const SavedFile&) = delete;
    const std::string& Path() const { return path_; }
    void Write(const std::string& bytes) const {
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    void Remove() const { DeleteFileA(path_.c_str()); }

private:
    std::string path_;
    bool existed_;
    std::string bytes_;
};

}  // namespace installertest
