#pragma once
// File and folder helpers of the base library. A slash argument is "\" or "/";
// folder results end in a backslash. Nothing here shows anything: failures come
// back as false, 0, -1, "" or the input unchanged (CleanDirectory alone raises).
#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>

#include "DateTime.h"

namespace classlib {
class TStringList;
}

// The folder of the program file (in a library module: the current folder), with a
// trailing backslash.
extern std::string AppDir;

// Path texts.

// The path with the separator appended unless it already ends in it; an empty path
// stays empty (it names no folder).
std::string PathWithSlash(const std::string& path, char separator = '\\');
// The path without a last character that is the slash.
std::string PathWithoutSlash(const std::string& path, char slash = '\\');
// Every occurrence of the other slash replaced by this one (another character
// changes nothing).
std::string Slashize(const std::string& path, char slash = '\\');
// Up to and including the last slash ("" without one), and the part after it.
std::string MyExtractFilePath(const std::string& path, char slash = '\\');
std::string MyExtractFileName(const std::string& path, char slash = '\\');
std::string ExtractFileNameNoExt(const std::string& path);
// Whether the path begins with the folder and a slash, case ignored by the locale.
bool BelongToPath(const std::string& folder, const std::string& path, char slash = '\\');
// The path from the base folder: the part after the base when it lies inside it;
// otherwise "../" for each component of the base after the common leading folders
// (counted at the slash argument), followed by the rest of the path.
std::string RelativePath(const std::string& base, const std::string& path, char slash = '\\');
// Equal, without a trailing backslash, as the file system compares names.
bool ComparePath(const std::string& a, const std::string& b);
// The folder above the path (one trailing backslash dropped first), ending in a
// backslash: C:\a\b\ gives C:\a\, C:\Windows gives C:\, \\srv\share\dir gives
// \\srv\share\. A text shorter than 4 characters, a network share itself and a
// path without backslash come back unchanged.
std::string ParentDirectory(const std::string& path);
// The text before the first backslash (the whole path without one); the path
// loses it and that backslash.
std::string GetRootDir(std::string& path);
// The last component (a trailing backslash dropped); the path becomes the folder
// before it with its backslash ("" without one).
std::string GetLeafDir(std::string& path);
// Of a location "file,number": the number (-1 when it is none) and the path cut
// before that comma; -1 and the path unchanged without a comma after the last
// backslash (a comma in a folder name is part of the path).
int TruncateTrailNumber(std::string& path);
// The path without its ",number", unless the file is a .DLL, .ICL or .EXE.
std::string TruncateTrailIfNotDLL(const std::string& path);
bool FileExistsAfterTruncate(const std::string& path);
// Everything after the second "%" when there are two (%SystemRoot%\x gives \x).
std::string TruncateDirSpecifier(const std::string& path);
// Whether the extension, lower case with its dot, is one of the list's entries.
bool CheckFileExtension(const std::string& fileName, const classlib::TStringList& extensions);

// System folders and names ("" when the system gives none that fits 255 characters).

std::string GetSystemPath();
std::string GetWindowsPath();
std::string GetTemporaryPath();
std::string SystemDirFile(const std::string& fileName);
std::string WindowsDirFile(const std::string& fileName);
// The system folder's drive, a backslash and the name.
std::string SystemDriveFile(const std::string& fileName);
// The temporary folder and the name part of the argument.
std::string TempDirFile(const std::string& fileName);
// The short (8.3) form of an existing path; the path itself when there is none.
std::string GetShortFilename(const std::string& path);
// A new unique name in the temporary folder (the prefix defaults to the program's
// name, else the process id); the file the system made for it is deleted again.
std::string GetTemporaryFileName(const std::string& prefix = "");
// The name when no such file exists, else the first free name1, name2, ... (the
// number before the extension).
std::string GetUniqueFileName(const std::string& fileName);
// A new GUID in braces followed by the extension.
std::string GetGUIDFileName(const std::string& extension);
// The program the shell opens the document with; "" when none.
std::string MyFindExecutable(const std::string& document);

// Files and folders.

// The size (low 32 bits); 0 when the file cannot be opened for shared reading.
DWORD MyGetFileSize(const std::string& fileName);
// The last-write time (local); 0 when the file is missing.
classlib::TDateTime MyGetFileDateTime(const std::string& fileName);
// True when the file cannot be opened for reading without sharing (also when it is
// missing).
bool IsFileLocked(const std::string& fileName);
// True without copying when both name one file; else the system copy, replacing.
bool MyCopyFile(const std::string& source, const std::string& destination);
// The shell's execute (shown, in the current folder); true when it started.
bool MyShellExecute(const std::string& verb, const std::string& file, const std::string& parameters);
// Starts the command line as a process (shown normally or hidden), waiting for its
// end when asked. With info the caller gets the process and thread handles and
// closes them; without, they are closed here. False when it did not start.
bool Execute(const std::string& commandLine, bool wait, bool show, PROCESS_INFORMATION* info = nullptr);

// Called with the full name, the attribute bits, the caller's data and a flag to
// clear to stop listing the current folder.
using TEnumDirectoryFileProc =
    std::function<void(const std::string& fileName, DWORD attributes, std::intptr_t userData, bool& goOn)>;
// Every entry of the folder matching the mask whose attributes share a bit with the
// filter (every entry for 0); with recursive, the subfolders' entries first.
void EnumDirectoryFiles(const std::string& folder, const std::string& mask, DWORD filter, bool recursive,
                        std::intptr_t userData, const TEnumDirectoryFileProc& callback);
// Appends the full names of the matching entries (a folder with a trailing
// backslash); an entry with no attribute bit counts as archive.
void GetDirectoryFiles(const std::string& folder, const std::string& mask, bool recursive, DWORD filter,
                       classlib::TStringList& list);
// Deletes the folder with everything in it, read-only and hidden entries too. A
// folder link is removed itself, never entered. Raises EInOutError when a subfolder
// (or link) cannot be removed; files that do not delete and the folder itself are
// left without a word. Nothing when the folder does not exist.
void CleanDirectory(const std::string& folder);
// Copies the source folder's files into the existing destination folder, with
// recursive its subfolders too (made in the destination as needed); a file that
// does not copy is skipped.
void CopyDirectory(const std::string& source, const std::string& destination, bool recursive);
