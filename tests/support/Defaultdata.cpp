/*
 * Finds the shipped data folder from a build-time path and copies its subfolders recursively into
 * a test's install folder.
 */
#include "Defaultdata.h"

#include <windows.h>

namespace testsupport {

namespace {

std::string WithBackslash(std::string path) {
    if (!path.empty() && path.back() != '\\') path += '\\';
    return path;
}

}  // namespace

std::string DefaultDataFolder() {
    // Given by the build as a path on Wine's drive Z:, the Unix root.
    std::string path = ZELVO_DATA_DIR;
    // Forward slashes become backslashes, so a path such as "/a/b" becomes "\a\b\" once the
    // backslash is added.
    for (char& c : path)
        if (c == '/') c = '\\';
    return WithBackslash(path);
}

bool CopyTree(const std::string& from, const std::string& to) {
    const std::string src = WithBackslash(from), dst = WithBackslash(to);
    // An existing target folder is reused; any other failure to create it stops the copy before
    // anything is read.
    if (!CreateDirectoryA(dst.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS) return false;
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((src + "*").c_str(), &fd);
    if (h == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    do {
        const std::string name = fd.cFileName;
        if (name == "." || name == "..") continue;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ok = CopyTree(src + name, dst + name) && ok;
        else
            ok = CopyFileA((src + name).c_str(), (dst + name).c_str(), FALSE) && ok;
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    return ok;
}

bool InstallDefaultData(const std::string& installFolder) {
    bool ok = true;
    for (const char* folder : {"config", "proverbs", "images", "glasspanes", "sound"})
        ok = CopyTree(DefaultDataFolder() + folder, WithBackslash(installFolder) + folder) && ok;
    return ok;
}

}  // namespace testsupport
