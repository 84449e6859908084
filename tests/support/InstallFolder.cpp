#include "InstallFolder.h"

#include <windows.h>

#include "Files.h"
#include "Handles.h"
#include "Processes.h"
#include "Strings.h"

namespace testsupport {

std::string MakeTempFolder(const std::string& prefix) {
    static unsigned counter = 0;
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    for (;;) {
        const std::string path = classlib::IncludeTrailingBackslash(temp) + "zelvo-" + prefix + "-" +
                                 classlib::IntToStr(GetCurrentProcessId()) + "-" +
                                 classlib::IntToStr(++counter) + "-" + classlib::IntToStr(GetTickCount()) + "\\";
        if (CreateDirectoryA(path.c_str(), nullptr)) return path;
        if (GetLastError() != ERROR_ALREADY_EXISTS) return path;  // the caller's writes will fail visibly
    }
}

bool RemoveTree(const std::string& folder) {
    const std::string base = classlib::IncludeTrailingBackslash(folder);
    WIN32_FIND_DATAA fd;
    HANDLE find = FindFirstFileA((base + "*").c_str(), &fd);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = fd.cFileName;
            if (name == "." || name == "..") continue;
            const std::string path = base + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(path);
            } else {
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(path.c_str());
            }
        } while (FindNextFileA(find, &fd));
        FindClose(find);
    }
    RemoveDirectoryA(base.c_str());
    return !classlib::DirectoryExists(base);
}

TempInstallFolder::TempInstallFolder() : path_(MakeTempFolder("install")) {
    for (const char* sub : {"config", "proverbs", "images", "glasspanes", "sound"})
        CreateDirectoryA((path_ + sub).c_str(), nullptr);
}

TempInstallFolder::~TempInstallFolder() { RemoveTree(path_); }

bool TempInstallFolder::Write(const std::string& relative, const std::string& bytes) const {
    const std::string path = path_ + relative;
    classlib::ForceDirectories(classlib::ExtractFileDir(path));
    classlib::FileHandle f(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f) return false;
    DWORD written = 0;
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
    return CopyFileA(ProgramPath(fileName).c_str(), target.c_str(), FALSE) ? target : std::string();
}

}  // namespace testsupport
