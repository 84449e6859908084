/*
 * Turns a scratch folder into an install folder with the five data subfolders. Writes, reads and
 * existence checks all take paths relative to it, and a built program can be copied in.
 */
#include "InstallFolder.h"

#include <windows.h>

#include "Files.h"
#include "Handles.h"
#include "Processes.h"
#include "Strings.h"

namespace testsupport {

// path_ ends in a backslash, so path_ + sub names a subfolder; a folder that cannot be made is not
// reported.
TempInstallFolder::TempInstallFolder() {
    for (const char* sub : {"config", "proverbs", "images", "glasspanes", "sound"})
        CreateDirectoryA((path_ + sub).c_str(), nullptr);
}

bool TempInstallFolder::Write(const std::string& relative, const std::string& bytes) const {
    const std::string path = path_ + relative;
    // Makes missing parent folders, so "config\sub\x.xml" can be written; CREATE_ALWAYS then
    // truncates any existing file.
    classlib::ForceDirectories(classlib::ExtractFileDir(path));
    classlib::FileHandle f(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f) return false;
    DWORD written = 0;
    // A short write counts as failure even when WriteFile succeeds.
    return WriteFile(f.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

std::string TempInstallFolder::Read(const std::string& relative) const {
    try {
        return classlib::ReadFileBytes(path_ + relative);
    } catch (...) {
        return "";
    }
}

bool TempInstallFolder::Exists(const std::string& relative) const {
    return GetFileAttributesA((path_ + relative).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string TempInstallFolder::CopyProgram(const std::string& fileName) const {
    const std::string target = path_ + fileName;
    // FALSE lets the copy overwrite an existing target.
    return CopyFileA(ProgramPath(fileName).c_str(), target.c_str(), FALSE) ? target : std::string();
}

}  // namespace testsupport
