#include "Safewrite.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "Files.h"
#include "Handles.h"
#include "OSError.h"
#include "Strings.h"

namespace safewrite {

namespace {

// The calling thread's last error; a failed call always has a code here, also where
// the system left none.
DWORD LastErrorCode() {
    const DWORD code = GetLastError();
    return code != ERROR_SUCCESS ? code : ERROR_GEN_FAILURE;
}

bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

// Whether the process that wrote a temporary at the given time may still be writing
// it: it runs and was started before. A process that cannot be asked counts as
// running.
bool WriterMayRun(DWORD processId, const FILETIME& written) {
    classlib::KernelHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
    if (!process) return GetLastError() != ERROR_INVALID_PARAMETER;  // no such process
    DWORD exitCode = 0;
    if (GetExitCodeProcess(process.get(), &exitCode) && exitCode != STILL_ACTIVE) return false;
    FILETIME created, exited, kernel, user;
    if (!GetProcessTimes(process.get(), &created, &exited, &kernel, &user)) return true;
    return CompareFileTime(&created, &written) <= 0;  // started later: the id was used again
}

// Creates a new temporary of this process in the folder and opens it for writing;
// its name, or "" with the error in code.
std::string CreateTemporary(const std::string& folder, classlib::FileHandle& file, DWORD& code) {
    static std::atomic<unsigned> sequence{0};
    for (int attempt = 0; attempt < 64; ++attempt) {
        const std::string name = folder + TemporaryName(GetCurrentProcessId(), sequence++ & 0xFFFFu);
        file.reset(CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (file) return name;
        code = LastErrorCode();
        if (code != ERROR_FILE_EXISTS && code != ERROR_ALREADY_EXISTS) return std::string();
    }
    return std::string();
}

// Moves the temporary over the target. A file that is open cannot be replaced,
// however it was opened: a reader (another program of the suite, an indexer, a
// backup, a virus scanner) holds the target for a moment, so the move is tried
// again, with growing waits, for about kReplaceRetryMs before its failure counts.
DWORD ReplaceTarget(const std::string& temp, const std::string& fileName) {
    THeldFileWait wait;
    for (;;) {
        if (MoveFileExA(temp.c_str(), fileName.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            return ERROR_SUCCESS;
        const DWORD code = LastErrorCode();
        if (code != ERROR_SHARING_VIOLATION && code != ERROR_ACCESS_DENIED && code != ERROR_LOCK_VIOLATION)
            return code;
        // A folder in the target's place is denied for good.
        const DWORD attributes = GetFileAttributesA(fileName.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return kTargetIsFolder;
        if (!wait.Next()) return code;
    }
}

}  // namespace

bool THeldFileWait::Next() {
    if (waited_ >= kReplaceRetryMs) return false;
    Sleep(wait_);
    waited_ += wait_;
    wait_ = std::min<DWORD>(wait_ * 2, 250);
    return true;
}

std::string TemporaryName(DWORD processId, unsigned sequence) {
    char name[32];
    std::snprintf(name, sizeof name, "~zx%08lX-%04X.tmp", static_cast<unsigned long>(processId), sequence & 0xFFFFu);
    return name;
}

bool IsTemporaryName(const std::string& name, DWORD& processId) {
    if (name.size() != 20 || name.compare(0, 3, "~zx") != 0 || name[11] != '-' || name.compare(16, 4, ".tmp") != 0)
        return false;
    for (size_t i = 3; i < 16; ++i)
        if (i != 11 && !IsHexDigit(name[i])) return false;
    processId = static_cast<DWORD>(std::strtoul(name.substr(3, 8).c_str(), nullptr, 16));
    return true;
}

void RemoveStaleTemporaries(const std::string& folder, const FILETIME& olderThan) {
    WIN32_FIND_DATAA found;
    classlib::FindHandle search(FindFirstFileA((folder + "~zx*.tmp").c_str(), &found));
    if (!search) return;
    do {
        DWORD writer = 0;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) || !IsTemporaryName(found.cFileName, writer)) continue;
        if (CompareFileTime(&found.ftLastWriteTime, &olderThan) >= 0) continue;
        if (WriterMayRun(writer, found.ftLastWriteTime)) continue;
        DeleteFileA((folder + found.cFileName).c_str());
    } while (FindNextFileA(search.get(), &found));
}

DWORD WriteFileSafely(const std::string& fileName, const std::string& bytes) {
    FILETIME started;
    GetSystemTimeAsFileTime(&started);
    // A read-only file does not open for writing; moving over it would replace it
    // where the system does not refuse that (Wine).
    const DWORD attributes = GetFileAttributesA(fileName.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return kTargetIsFolder;
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return ERROR_ACCESS_DENIED;
    std::string folder = classlib::ExtractFilePath(classlib::ExpandFileName(fileName));
    if (folder.empty()) folder = ".\\";
    RemoveStaleTemporaries(folder, started);
    DWORD code = ERROR_SUCCESS;
    std::string temp;
    {
        classlib::FileHandle file;
        temp = CreateTemporary(folder, file, code);
        if (temp.empty()) return code;
        DWORD done = 0;
        if (!WriteFile(file.get(), bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr))
            code = LastErrorCode();
        else if (done != bytes.size())
            code = kShortWrite;
        else if (!FlushFileBuffers(file.get()) || !CloseHandle(file.release()))
            code = LastErrorCode();
    }
    // The target cannot be written: a folder in its place, a file another program holds.
    if (code == ERROR_SUCCESS) code = ReplaceTarget(temp, fileName);
    if (code != ERROR_SUCCESS) DeleteFileA(temp.c_str());
    return code;
}

std::string WriteFailureText(DWORD code) {
    if (code == kShortWrite) return "Not every byte could be written (disk full?)";
    if (code == kTargetIsFolder) return classlib::kFolderInPlaceText;
    const std::string text = classlib::SystemErrorMessage(code);
    return text.empty() ? classlib::Format("System error %lu", static_cast<unsigned long>(code)) : text;
}

}  // namespace safewrite
