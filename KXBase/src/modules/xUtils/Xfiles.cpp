/*
 * Path, file and process helpers over the Win32 file, shell and process APIs. Path text is handled
 * with the 1-based positions of Pos, RPos and Copy, and paths are compared without regard to
 * letter case. Folder walks use FileSearch, which closes its handle however a loop ends, and
 * EnumEntries, which reports a subfolder's contents before the folder's own entries;
 * GetDirectoryFiles and CleanDirectory depend on that order.
 */
#include "Xfiles.h"

#include <objbase.h>
#include <shellapi.h>

#include <vector>

#include "Application.h"
#include "CommandLine.h"
#include "Exceptions.h"
#include "Files.h"
#include "Handles.h"
#include "StringList.h"
#include "Strings.h"
#include "Xstrings.h"

using namespace classlib;

namespace {

std::string InitialAppDir() {
    // Inside a library module the program's folder says nothing about the library.
    HMODULE self = nullptr;
    // Finds the module that contains this function without adding a reference; inside a library
    // this differs from the program's module.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&InitialAppDir), &self);
    if (self && self != GetModuleHandleA(nullptr)) return IncludeTrailingBackslash(GetCurrentDir());
    return ExtractFilePath(ModuleFileName());
}

// Any other character comes back unchanged, so Slashize with a separator that is not a slash
// changes nothing.
char OtherSlash(char slash) { return slash == '\\' ? '/' : slash == '/' ? '\\' : slash; }

bool IsDotEntry(const char* name) {
    // Only "." and ".." count; a name such as "..a" is a real entry.
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

// The 1-based positions of the backslashes, double-byte characters skipped.
std::vector<size_t> BackslashPositions(const std::string& path) {
    std::vector<size_t> at;
    for (size_t i = 0; i < path.size(); ++i) {
        // A lead byte is skipped together with its trail byte, so a trail byte equal to the
        // backslash code is never taken for a separator.
        if (IsDBCSLeadByte(static_cast<BYTE>(path[i]))) {
            ++i;
            continue;
        }
        if (path[i] == '\\') at.push_back(i + 1);
    }
    return at;
}

// A system folder read into a buffer of 255 characters, with its trailing backslash.
std::string SystemFolder(UINT (WINAPI* call)(LPSTR, UINT)) {
    char buffer[255] = {};
    const UINT n = call(buffer, sizeof buffer);
    // Zero means failure, and a count not below the buffer size means the folder did not fit; both
    // give "".
    if (n == 0 || n >= sizeof buffer) return std::string();
    return PathWithSlash(std::string(buffer, n));
}

// Swaps the arguments so GetTempPathA fits the buffer-then-size signature that SystemFolder takes.
UINT WINAPI TempPathCall(LPSTR buffer, UINT size) { return GetTempPathA(size, buffer); }

// One search over a folder, closed on every path.
class FileSearch {
public:
    explicit FileSearch(const std::string& pattern) : handle_(FindFirstFileA(pattern.c_str(), &data_)) {}
    ~FileSearch() {
        if (handle_ != INVALID_HANDLE_VALUE) FindClose(handle_);
    }
    FileSearch(const FileSearch&) = delete;
    FileSearch& operator=(const FileSearch&) = delete;
    bool Found() const { return handle_ != INVALID_HANDLE_VALUE; }
    bool Next() { return FindNextFileA(handle_, &data_) != FALSE; }
    const WIN32_FIND_DATAA& Data() const { return data_; }

private:
    // data_ must stay declared before handle_: members are initialised in declaration order, so
    // the opposite order would zero data_ after FindFirstFileA had filled it.
    WIN32_FIND_DATAA data_ = {};
    HANDLE handle_;
};

bool IsFolder(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0; }
bool IsLink(DWORD attributes) { return (attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0; }

// EnumDirectoryFiles; without followLinks a folder link is listed but not entered.
void EnumEntries(const std::string& folder, const std::string& mask, DWORD filter, bool recursive,
                 bool followLinks, std::intptr_t userData, const TEnumDirectoryFileProc& callback) {
    const std::string dir = IncludeTrailingBackslash(folder);
    // Subfolders are searched with "*.*" whatever the mask, so they are entered even when their
    // names fail the mask, and their contents come before this folder's own entries.
    if (recursive) {
        for (FileSearch search(dir + "*.*"); search.Found();) {
            const WIN32_FIND_DATAA& entry = search.Data();
            if (IsFolder(entry.dwFileAttributes) && !IsDotEntry(entry.cFileName) &&
                (followLinks || !IsLink(entry.dwFileAttributes)))
                EnumEntries(dir + entry.cFileName, mask, filter, recursive, followLinks, userData, callback);
            if (!search.Next()) break;
        }
    }
    for (FileSearch search(dir + mask); search.Found();) {
        const WIN32_FIND_DATAA& entry = search.Data();
        // A filter of 0 takes every entry; otherwise a single shared attribute bit is enough.
        if (!IsDotEntry(entry.cFileName) && (filter == 0 || (entry.dwFileAttributes & filter) != 0)) {
            bool goOn = true;
            callback(dir + entry.cFileName, entry.dwFileAttributes, userData, goOn);
            // Stopping ends only the listing of this folder: goOn is fresh on each call, so an
            // enclosing folder goes on with its remaining entries.
            if (!goOn) break;
        }
        if (!search.Next()) break;
    }
}

}  // namespace

std::string AppDir = InitialAppDir();

std::string PathWithSlash(const std::string& path, char separator) {
    // An empty path stays empty; with a backslash separator "C:\a" becomes "C:\a\".
    if (path.empty() || path.back() == separator) return path;
    return path + separator;
}

std::string PathWithoutSlash(const std::string& path, char slash) {
    if (!path.empty() && path.back() == slash) return path.substr(0, path.size() - 1);
    return path;
}

std::string Slashize(const std::string& path, char slash) {
    const char other = OtherSlash(slash);
    std::string result = path;
    for (char& c : result)
        if (c == other) c = slash;
    return result;
}

std::string MyExtractFilePath(const std::string& path, char slash) {
    // RPos gives 0 when there is no separator, which yields an empty folder; "C:\a\b.txt" gives
    // "C:\a\", keeping the separator.
    return Copy(path, 1, RPos(slash, path));
}

std::string MyExtractFileName(const std::string& path, char slash) {
    return Copy(path, RPos(slash, path) + 1, static_cast<long long>(path.size()));
}

std::string ExtractFileNameNoExt(const std::string& path) { return ChangeFileExt(ExtractFileName(path), ""); }

bool BelongToPath(const std::string& folder, const std::string& path, char slash) {
    // The folder gets its separator first, so "C:\ab" does not contain "C:\abc\x"; the prefix test
    // ignores letter case.
    return Pos(AnsiUpperCase(PathWithSlash(folder, slash)), AnsiUpperCase(path)) == 1;
}

std::string RelativePath(const std::string& base, const std::string& path, char slash) {
    const std::string folder = PathWithSlash(base, slash);
    if (BelongToPath(folder, path, slash)) return path.substr(folder.size());
    const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    size_t common = 0;
    while (common < folder.size() && common < path.size() && upper(folder[common]) == upper(path[common]))
        ++common;
    // Only whole folders are common: "a/bc/" and "a/bd/" share "a/", not "a/b".
    const size_t separator = common == 0 ? std::string::npos : folder.rfind(slash, common - 1);
    // Example with '/': "a/bc/" and "a/bd/x" share three characters, the last separator among them
    // is at index 1, so common becomes 2, "bc/" is counted for the steps up, and "bd/x" follows.
    common = separator == std::string::npos ? 0 : separator + 1;
    std::string result;
    // A step up is always written as "../", whatever separator the paths use.
    for (int up = CountWords(folder.substr(common), std::string(1, slash)); up > 0; --up) result += "../";
    return result + path.substr(common);
}

bool ComparePath(const std::string& a, const std::string& b) {
    return AnsiSameText(PathWithoutSlash(a), PathWithoutSlash(b));
}

std::string ParentDirectory(const std::string& path) {
    const std::string dir = PathWithoutSlash(path);
    // Short paths are returned without their separator, with no parent taken: "C:\" gives "C:".
    if (dir.size() < 4) return dir;
    const std::vector<size_t> at = BackslashPositions(dir);
    // A network path's first folder is its share ("\\srv\share\"), which has no parent.
    const size_t needed = dir.compare(0, 2, "\\\\") == 0 ? 4 : 1;
    // The result keeps its separator: "C:\a\b" gives "C:\a\" and "\\srv\share\dir" gives
    // "\\srv\share\", while "\\srv\share" stays as it is.
    return at.size() >= needed ? dir.substr(0, at.back()) : dir;
}

std::string GetRootDir(std::string& path) {
    const int at = Pos("\\", path);
    if (at == 0) return path;
    const std::string root = Copy(path, 1, at - 1);
    // Removes the root and its backslash: "C:\Windows\System32" returns "C:" and leaves
    // "Windows\System32" in path.
    Delete(path, 1, at);
    return root;
}

std::string GetLeafDir(std::string& path) {
    const std::string dir = PathWithoutSlash(path);
    const int at = RPos('\\', dir);
    // "C:\a\b\" returns "b" and leaves "C:\a\"; without a backslash, path becomes empty and the
    // whole text is returned.
    path = Copy(dir, 1, at);
    return Copy(dir, at + 1, static_cast<long long>(dir.size()));
}

int TruncateTrailNumber(std::string& path) {
    const int comma = RPos(',', path);
    // A comma before the last backslash lies inside a folder name and is not a trailing number:
    // the result is -1 and path is unchanged.
    if (comma == 0 || comma < RPos('\\', path)) return -1;
    const int number = StrToIntDef(Copy(path, comma + 1, static_cast<long long>(path.size())), -1);
    // The path is cut at the comma even when -1 is returned; "shell32.dll,4" gives 4 and
    // "shell32.dll".
    path = Copy(path, 1, comma - 1);
    return number;
}

std::string TruncateTrailIfNotDLL(const std::string& path) {
    std::string file = path;
    TruncateTrailNumber(file);
    const std::string ext = UpperCase(ExtractFileExt(file));
    // The extension is judged after the cut, so "x.dll,3" is returned whole while "a.ico,0"
    // becomes "a.ico".
    return ext == ".DLL" || ext == ".ICL" || ext == ".EXE" ? path : file;
}

bool FileExistsAfterTruncate(const std::string& path) {
    std::string file = path;
    TruncateTrailNumber(file);
    return FileExists(file);
}

std::string TruncateDirSpecifier(const std::string& path) {
    const int first = Pos("%", path);
    const int second = first == 0 ? 0 : Pos("%", Copy(path, first + 1, static_cast<long long>(path.size())));
    if (second == 0) return path;
    // Drops everything up to and including the second percent sign: "%windir%\notepad.exe" gives
    // "\notepad.exe"; with fewer than two percent signs the path is unchanged.
    return Copy(path, first + second + 1, static_cast<long long>(path.size()));
}

bool CheckFileExtension(const std::string& fileName, const TStringList& extensions) {
    // The extension keeps its dot and is lower-cased, so list entries must look like ".txt" to
    // match.
    const std::string ext = AnsiLowerCase(ExtractFileExt(fileName));
    for (int i = 0; i < extensions.Count(); ++i)
        if (extensions[i] == ext) return true;
    return false;
}

std::string GetSystemPath() { return SystemFolder(GetSystemDirectoryA); }

std::string GetWindowsPath() { return SystemFolder(GetWindowsDirectoryA); }

std::string GetTemporaryPath() { return SystemFolder(TempPathCall); }

std::string SystemDirFile(const std::string& fileName) { return GetSystemPath() + fileName; }

std::string WindowsDirFile(const std::string& fileName) { return GetWindowsPath() + fileName; }

std::string SystemDriveFile(const std::string& fileName) {
    std::string system = GetSystemPath();
    // A system folder "C:\Windows\System32\" gives "C:", then "C:\" followed by the name; an empty
    // system path leaves only the leading backslash.
    return GetRootDir(system) + "\\" + fileName;
}

std::string TempDirFile(const std::string& fileName) { return GetTemporaryPath() + ExtractFileName(fileName); }

std::string GetShortFilename(const std::string& path) {
    char buffer[MAX_PATH] = {};
    const DWORD n = GetShortPathNameA(path.c_str(), buffer, sizeof buffer);
    return n == 0 || n >= sizeof buffer ? path : std::string(buffer, n);
}

std::string GetTemporaryFileName(const std::string& prefix) {
    std::string start = prefix.empty() ? ExtractFileNameNoExt(ModuleFileName()) : prefix;
    if (start.empty()) start = IntToStr(GetCurrentProcessId());
    char name[MAX_PATH] = {};
    const std::string folder = GetTemporaryPath();
    // GetTempFileNameA with a zero number creates the file to reserve the name; deleting it leaves
    // only the name.
    if (folder.empty() || !GetTempFileNameA(folder.c_str(), start.c_str(), 0, name)) return std::string();
    DeleteFileA(name);
    return name;
}

std::string GetUniqueFileName(const std::string& fileName) {
    if (!FileExists(fileName)) return fileName;
    const std::string ext = ExtractFileExt(fileName);
    const std::string stem = ChangeFileExt(fileName, "");
    for (int n = 1;; ++n) {
        // Numbers go before the extension: "a.txt" gives "a1.txt", then "a2.txt", until a free
        // name is found.
        const std::string candidate = stem + IntToStr(n) + ext;
        if (!FileExists(candidate)) return candidate;
    }
}

std::string GetGUIDFileName(const std::string& extension) {
    GUID guid;
    wchar_t text[64] = {};
    if (FAILED(CoCreateGuid(&guid)) || StringFromGUID2(guid, text, 64) == 0) return std::string();
    return WideCharToStr(text, static_cast<int>(wcslen(text))) + extension;
}

std::string MyFindExecutable(const std::string& document) {
    char program[MAX_PATH] = {};
    const auto result = reinterpret_cast<INT_PTR>(FindExecutableA(document.c_str(), nullptr, program));
    return result > 32 ? std::string(program) : std::string();
}

DWORD MyGetFileSize(const std::string& fileName) {
    // Others may read, and a save may replace the file under the handle.
    FileHandle file(CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return 0;
    const DWORD size = GetFileSize(file.get(), nullptr);
    return size == INVALID_FILE_SIZE ? 0 : size;
}

TDateTime MyGetFileDateTime(const std::string& fileName) {
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(fileName.c_str(), GetFileExInfoStandard, &data)) return 0;
    return FileTimeToDateTime(data.ftLastWriteTime);
}

bool IsFileLocked(const std::string& fileName) {
    // No sharing at all: the open fails while any other handle to the file is open, and also for a
    // missing file, which therefore counts as locked.
    FileHandle file(CreateFileA(fileName.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
    return !file;
}

bool MyCopyFile(const std::string& source, const std::string& destination) {
    if (AnsiSameText(source, destination)) return true;
    return CopyFileA(source.c_str(), destination.c_str(), FALSE) != FALSE;
}

bool MyShellExecute(const std::string& verb, const std::string& file, const std::string& parameters) {
    // An empty verb or parameter list is passed as null, so the shell uses its default verb;
    // results above 32 mean success.
    const auto result = reinterpret_cast<INT_PTR>(
        ShellExecuteA(Application->Handle(), verb.empty() ? nullptr : verb.c_str(), file.c_str(),
                      parameters.empty() ? nullptr : parameters.c_str(), nullptr, SW_SHOW));
    return result > 32;
}

bool Execute(const std::string& commandLine, bool wait, bool show, PROCESS_INFORMATION* info) {
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');  // CreateProcessA may write into its command line
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show ? SW_SHOWNORMAL : SW_HIDE;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, TRUE, NORMAL_PRIORITY_CLASS, nullptr, nullptr,
                        &startup, &process))
        return false;
    // Without info, both handles end with these holders; with info they are released and the
    // caller owns them.
    KernelHandle processHandle(process.hProcess), threadHandle(process.hThread);
    if (wait) WaitForSingleObject(process.hProcess, INFINITE);
    if (info) {
        processHandle.release();
        threadHandle.release();
        *info = process;
    }
    return true;
}

void EnumDirectoryFiles(const std::string& folder, const std::string& mask, DWORD filter, bool recursive,
                        std::intptr_t userData, const TEnumDirectoryFileProc& callback) {
    EnumEntries(folder, mask, filter, recursive, true, userData, callback);
}

void GetDirectoryFiles(const std::string& folder, const std::string& mask, bool recursive, DWORD filter,
                       TStringList& list) {
    // The caller's filter travels as userData and the enumeration's own filter is 0, so the test
    // below sees every entry after its attributes are adjusted.
    EnumDirectoryFiles(folder, mask, 0, recursive, static_cast<std::intptr_t>(filter),
                       [&list](const std::string& name, DWORD attributes, std::intptr_t wanted, bool&) {
                           // An entry with none of the six lowest attribute bits, such as a file
                           // with only the normal bit, counts as archived.
                           if ((attributes & 0x3F) == 0) attributes |= FILE_ATTRIBUTE_ARCHIVE;
                           if (wanted != 0 && (attributes & static_cast<DWORD>(wanted)) == 0) return;
                           list.Add(IsFolder(attributes) ? IncludeTrailingBackslash(name) : name);
                       });
}

void CleanDirectory(const std::string& folder) {
    if (!DirectoryExists(folder)) return;
    // Every entry (filter 0): one with only the normal or temporary bit is still one.
    // A link's target lies outside the folder: the link goes, its target stays.
    const auto remove = [](const std::string& name, DWORD attributes, std::intptr_t, bool&) {
        const DWORD protect = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
        if (attributes & protect) {
            // System and archive bits survive; read-only alone leaves nothing, so the normal
            // attribute is set, which is only valid by itself.
            const DWORD kept = attributes & ~protect & (FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE);
            SetFileAttributesA(name.c_str(), kept ? kept : FILE_ATTRIBUTE_NORMAL);
        }
        if (IsFolder(attributes)) {
            if (!RemoveDirectoryA(name.c_str())) {
                const DWORD code = GetLastError();
                throw EInOutError(Format("Cannot remove the folder %s (system error %lu)", name.c_str(),
                                         static_cast<unsigned long>(code)),
                                  code);
            }
        } else {
            // A file that cannot be deleted is passed over; only a folder that cannot be removed
            // raises an error.
            DeleteFileA(name.c_str());
        }
    };
    // Contents are reported before their folder, so each subfolder is already empty when its own
    // entry comes up; folder links are removed, not entered.
    EnumEntries(folder, "*.*", 0, true, false, 0, remove);
    RemoveDirectoryA(PathWithoutSlash(folder).c_str());
}

void CopyDirectory(const std::string& source, const std::string& destination, bool recursive) {
    const std::string from = IncludeTrailingBackslash(source);
    const std::string to = IncludeTrailingBackslash(destination);
    for (FileSearch search(from + "*.*"); search.Found();) {
        const WIN32_FIND_DATAA& entry = search.Data();
        if (IsFolder(entry.dwFileAttributes)) {
            // Each subfolder keeps its place, so that equal names in two of them do
            // not overwrite each other.
            if (recursive && !IsDotEntry(entry.cFileName)) {
                const std::string target = to + entry.cFileName;
                CreateDirectoryA(target.c_str(), nullptr);
                CopyDirectory(from + entry.cFileName, target, recursive);
            }
        } else {
            CopyFileA((from + entry.cFileName).c_str(), (to + entry.cFileName).c_str(), FALSE);
        }
        if (!search.Next()) break;
    }
}
