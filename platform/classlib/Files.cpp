/*
 * Provides helpers for Windows file names and small file operations. The name routines split a
 * path at the last "\" or ":" (and at "." for extensions) without touching the disk. The existence
 * checks, ForceDirectories and the directory calls ask the system through the ANSI APIs.
 * OpenFileForReading, ReadFileBytes and WriteFileBytes raise the class library's exceptions, and
 * their messages are built by WithReason from the system's error text.
 */
#include "Files.h"

#include <windows.h>

#include <algorithm>

#include "Exceptions.h"
#include "Handles.h"
#include "OSError.h"
#include "Strings.h"

namespace classlib {

namespace {
size_t LastDelimiter(const std::string& s, const char* delimiters) {
    // Returns npos when the string contains none of the delimiters.
    return s.find_last_of(delimiters);
}
}  // namespace

std::string ExtractFilePath(const std::string& fileName) {
    const size_t at = LastDelimiter(fileName, "\\:");
    // E.g. "C:\dir\a.txt" gives "C:\dir\"; a bare "a.txt" gives "".
    return at == std::string::npos ? std::string() : fileName.substr(0, at + 1);
}

std::string ExtractFileDir(const std::string& fileName) {
    const size_t at = LastDelimiter(fileName, "\\:");
    if (at == std::string::npos) return std::string();
    // Keep the separator of a root ("C:\") or a drive ("C:").
    if (at > 0 && fileName[at] == '\\' && fileName[at - 1] != ':' && fileName[at - 1] != '\\')
        return fileName.substr(0, at);
    return fileName.substr(0, at + 1);
}

std::string ExtractFileName(const std::string& fileName) {
    const size_t at = LastDelimiter(fileName, "\\:");
    return at == std::string::npos ? fileName : fileName.substr(at + 1);
}

std::string ExtractFileExt(const std::string& fileName) {
    const size_t at = LastDelimiter(fileName, ".\\:");
    // The last delimiter must be a dot: "a.b\c" ends its search at the "\" and has no extension,
    // while "a.tar.gz" gives ".gz".
    if (at == std::string::npos || fileName[at] != '.') return std::string();
    return fileName.substr(at);
}

std::string ChangeFileExt(const std::string& fileName, const std::string& ext) {
    const size_t at = LastDelimiter(fileName, ".\\:");
    // Without an extension, ext is appended: ("a", ".txt") gives "a.txt".
    if (at == std::string::npos || fileName[at] != '.') return fileName + ext;
    return fileName.substr(0, at) + ext;
}

std::string ExpandFileName(const std::string& fileName) {
    char buf[MAX_PATH * 2];
    char* part = nullptr;
    const DWORD n = GetFullPathNameA(fileName.c_str(), sizeof buf, buf, &part);
    // On failure, or when the full name would not fit the buffer, the name is returned unchanged.
    if (n == 0 || n >= sizeof buf) return fileName;
    return std::string(buf, n);
}

std::string IncludeTrailingBackslash(const std::string& path) {
    if (!path.empty() && path.back() == '\\') return path;
    // An empty path becomes "\".
    return path + "\\";
}

bool FileExists(const std::string& fileName) {
    const DWORD a = GetFileAttributesA(fileName.c_str());
    // INVALID_FILE_ATTRIBUTES covers a missing name or an inaccessible one; a folder does not
    // count as a file.
    return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
    const DWORD a = GetFileAttributesA(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

bool DeleteFile(const std::string& fileName) { return ::DeleteFileA(fileName.c_str()) != 0; }

bool ForceDirectories(const std::string& path) {
    std::string dir = path;
    while (!dir.empty() && dir.back() == '\\') dir.pop_back();
    if (dir.empty() || DirectoryExists(dir)) return true;
    const std::string parent = ExtractFileDir(dir);
    // Parents are created first by recursion. The parent != dir test stops it where ExtractFileDir
    // returns the name itself, as for "C:".
    if (!parent.empty() && parent != dir && !ForceDirectories(parent)) return false;
    // Creation counts as done when it fails only because the folder is already there, e.g. another
    // process made it in between.
    return CreateDirectoryA(dir.c_str(), nullptr) != 0 || DirectoryExists(dir);
}

std::string GetCurrentDir() {
    char buf[MAX_PATH * 2];
    const DWORD n = GetCurrentDirectoryA(sizeof buf, buf);
    // A failure, or a name too long for the buffer, gives "".
    return n == 0 || n >= sizeof buf ? std::string() : std::string(buf, n);
}

bool SetCurrentDir(const std::string& path) { return SetCurrentDirectoryA(path.c_str()) != 0; }

namespace {

// The failed call's text, ": " and the system's reason for it.
std::string WithReason(const char* what, const std::string& fileName, DWORD code) {
    // The system only says access is denied.
    if (DirectoryExists(fileName)) return Format("%s %s: %s", what, fileName.c_str(), kFolderInPlaceText);
    // When the system has no text for the code, "System error N" is used instead.
    const std::string reason = SystemErrorMessage(code);
    return Format("%s %s: ", what, fileName.c_str()) +
           (reason.empty() ? Format("System error %lu", static_cast<unsigned long>(code)) : reason);
}

}  // namespace

FileHandle OpenFileForReading(const std::string& fileName, DWORD flags) {
    FileHandle file(CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, flags, nullptr));
    if (!file) {
        // The error is read at once, before WithReason's own system calls can change it.
        const DWORD code = GetLastError();
        throw EFOpenError(WithReason("Cannot open file", fileName, code), code);
    }
    return file;
}

void RaiseReadError(const std::string& fileName, DWORD code) {
    throw EReadError(WithReason("Cannot read file", fileName, code), code);
}

std::string ReadFileBytes(const std::string& fileName) { return ReadFileBytes(fileName, 0); }

std::string ReadFileBytes(const std::string& fileName, size_t spare) {
    FileHandle file = OpenFileForReading(fileName);
    LARGE_INTEGER size;
    // With no code passed, RaiseReadError uses the last error of the failed call.
    if (!GetFileSizeEx(file.get(), &size)) RaiseReadError(fileName);
    // Anything over 0x7FFFFFFF bytes is refused, so the size fits both size_t and the DWORD read
    // counts below.
    if (size.QuadPart > 0x7FFFFFFF) RaiseReadError(fileName, ERROR_FILE_TOO_LARGE);
    std::string bytes;
    // Reserving the spare bytes now lets the caller append them without the string reallocating.
    bytes.reserve(static_cast<size_t>(size.QuadPart) + spare);
    bytes.resize(static_cast<size_t>(size.QuadPart));
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD got = 0;
        if (!ReadFile(file.get(), &bytes[done], static_cast<DWORD>(bytes.size() - done), &got, nullptr))
            RaiseReadError(fileName);
        // A read that returns 0 bytes means the file ended early, e.g. it shrank since its size
        // was taken; the string is then cut to what was read.
        if (got == 0) break;
        done += got;
    }
    bytes.resize(done);
    return bytes;
}

void WriteFileBytes(const std::string& fileName, const std::string& bytes) {
    // The file is opened with no sharing, and CREATE_ALWAYS empties any existing file first.
    FileHandle file(CreateFileA(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                nullptr));
    if (!file) throw EFCreateError(Format("Cannot create file %s", fileName.c_str()));
    size_t done = 0;
    while (done < bytes.size()) {
        // Chunks are limited to 1 << 30 bytes (1 GiB) so that each count fits a DWORD.
        const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 30));
        DWORD written = 0;
        // A write that reports 0 bytes counts as a failure, so the loop cannot spin without
        // progress.
        if (!WriteFile(file.get(), bytes.data() + done, chunk, &written, nullptr) || written == 0)
            throw EWriteError("Stream write error");
        done += written;
    }
}

}  // namespace classlib
