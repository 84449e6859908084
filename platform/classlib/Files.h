#pragma once
// The class library's file-name and file routines (Windows paths, "\" and ":" as
// separators, names compared as the file system compares them).
#include <string>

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

// Whole file as bytes; raises EFOpenError "Cannot open file %s" when it cannot be read.
std::string ReadFileBytes(const std::string& fileName);
// Replaces the file with the bytes; raises EFCreateError "Cannot create file %s" or
// EWriteError "Stream write error".
void WriteFileBytes(const std::string& fileName, const std::string& bytes);

}  // namespace classlib
