#pragma once
// The class library's file-name and file routines (Windows paths, "\" and ":" as
// separators, names compared as the file system compares them).
#include <windows.h>

#include <string>

#include "Handles.h"

namespace classlib {

std::string ExtractFilePath(const std::string& fileName);  // folder with its trailing "\"
std::string ExtractFileDir(const std::string& fileName);   // folder without it
std::string ExtractFileName(const std::string& fileName);
std::string ExtractFileExt(const std::string& fileName);   // with the dot; "" when none
std::string ChangeFileExt(const std::string& fileName, const std::string& ext);
std::string ExpandFileName(const std::string& fileName);
std::string IncludeTrailingBackslash(const std::string& path);

bool FileExists(const std::string& fileName);       // an existing file, not a folder
bool DirectoryExists(const std::string& path);
bool DeleteFile(const std::string& fileName);
bool ForceDirectories(const std::string& path);
std::string GetCurrentDir();
bool SetCurrentDir(const std::string& path);

// The reason given where a folder stands in a file's place (the system says only
// that access is denied).
inline constexpr char kFolderInPlaceText[] = "A folder stands where this file should be.";

// Opens an existing file for reading as every reader of the suite opens one: others
// may read, write, rename and delete it meanwhile, so that a save moving its new
// file into place neither fails this open nor is refused by it for longer than the
// read (an open file cannot be replaced whatever its sharing: the save waits for
// the read to end). Raises EFOpenError "Cannot open file %s: <the system's reason>"
// with the system's error code.
FileHandle OpenFileForReading(const std::string& fileName, DWORD flags = FILE_ATTRIBUTE_NORMAL);
// Raises EReadError "Cannot read file %s: <the system's reason>" for the code (by
// default the calling thread's last error), which it carries.
[[noreturn]] void RaiseReadError(const std::string& fileName, DWORD code = GetLastError());

// Whole file as bytes; raises as OpenFileForReading or RaiseReadError when it cannot
// be read.
std::string ReadFileBytes(const std::string& fileName);
// The same with room for spare more bytes, which the caller will append.
std::string ReadFileBytes(const std::string& fileName, size_t spare);
// Replaces the file with the bytes; raises EFCreateError "Cannot create file %s" or
// EWriteError "Stream write error".
void WriteFileBytes(const std::string& fileName, const std::string& bytes);

}  // namespace classlib
