/*
 * Creates a uniquely named folder under the system temp path for each ScratchDir, reads and writes
 * whole files in it as binary, and deletes the folder and everything in it when the object is
 * destroyed. Folder names combine the process id with a counter shared by every instance in the
 * process, and the constructor moves on to the next number when a name is taken.
 */
#include "ScratchDir.h"

#include <windows.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testsupport {

ScratchDir::ScratchDir() {
    char base[MAX_PATH];
    GetTempPathA(MAX_PATH, base);
    static unsigned counter = 0;
    for (;;) {
        // Names look like "<temp>zelvo-<pid>-<n>\"; the counter only grows, so a folder left by an
        // earlier process with the same id is passed over by trying the next n.
        path_ = std::string(base) + "zelvo-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(++counter) + "\\";
        if (CreateDirectoryA(path_.c_str(), nullptr)) return;
        // Any failure other than an existing name throws, so construction never ends with a path
        // the object did not create.
        if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("cannot create " + path_);
    }
}

ScratchDir::~ScratchDir() { RemoveTree(path_); }

void ScratchDir::Write(const std::string& name, const std::string& bytes) const {
    // trunc replaces earlier content; the stream state checked after writing catches both a failed
    // open and a failed write.
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + File(name));
}

std::string ScratchDir::Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + File(name));
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Works depth first: each file loses its attributes so that a read-only one can still be deleted,
// each subfolder recurses, and the folder itself is removed last, once empty. Failures are
// ignored.
void RemoveTree(const std::string& path) {
    std::string dir = path;
    // The trailing backslash lets dir + "*" and dir + name form paths whether or not the caller
    // ended the path with one.
    if (!dir.empty() && dir.back() != '\\') dir += '\\';
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA((dir + "*").c_str(), &fd);
    if (h != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = fd.cFileName;
            // Without this skip, the recursion would climb into the folder itself and its parent.
            if (name == "." || name == "..") continue;
            const std::string full = dir + name;
            if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                RemoveTree(full);
            } else {
                SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(full.c_str());
            }
        } while (FindNextFileA(h, &fd));
        FindClose(h);
    }
    RemoveDirectoryA(dir.c_str());
}

}  // namespace testsupport
