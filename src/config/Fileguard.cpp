#include "Fileguard.h"

#include <windows.h>

#include "Files.h"
#include "OSError.h"
#include "Stagelog.h"
#include "Strings.h"
#include "Xmlserialize.h"

namespace {
// Files are one file whatever the letter case or the way the path was written.
std::string Key(const std::string& fileName) {
    return classlib::AnsiUpperCase(classlib::ExpandFileName(fileName));
}

}  // namespace

int CFileGuard::Find(const std::string& fileName) const {
    const std::string key = Key(fileName);
    for (size_t i = 0; i < noted_.size(); ++i)
        if (Key(noted_[i].FileName) == key) return static_cast<int>(i);
    return -1;
}

bool CFileGuard::Load(AXMLSerializable& object, const std::string& fileName, TFileKind kind) {
    const classlib::TStage stage("CFileGuard::Load", fileName);
    const std::string before = object.ErrMsg.Text;
    if (object.LoadFromXMLFile(fileName)) return true;
    if (classlib::FileExists(fileName)) {
        std::string error = object.ErrMsg.Text;
        if (error.empty() || error == before) error = "The file could not be read.";
        const int at = Find(fileName);
        if (at >= 0)
            noted_[static_cast<size_t>(at)] = {fileName, error, kind};
        else
            noted_.push_back({fileName, error, kind});
    }
    return false;
}

bool CFileGuard::KeepBackup(const std::string& fileName, std::string& error) const {
    if (!IsNoted(fileName) || !classlib::FileExists(fileName)) return true;
    const std::string backup = BackupName(fileName);
    if (CopyFileA(fileName.c_str(), backup.c_str(), FALSE)) return true;
    const DWORD code = GetLastError();
    const std::string reason = classlib::SystemErrorMessage(code);
    error = "Cannot keep a copy of the file as \"" + backup + "\": " +
            (reason.empty() ? classlib::Format("System error %lu", static_cast<unsigned long>(code)) : reason);
    return false;
}

bool CFileGuard::Save(AXMLSerializable& object, const std::string& fileName, std::string& error,
                      bool touched) {
    if (IsNoted(fileName)) {
        if (!touched) return true;
        if (!KeepBackup(fileName, error)) return false;
    }
    const std::string before = object.ErrMsg.Text;
    if (!object.SaveToXMLFile(fileName)) {
        error = "Cannot write the file.";
        if (object.ErrMsg.Text != before && !object.ErrMsg.Text.empty()) error = object.ErrMsg.Text;
        return false;
    }
    Forget(fileName);
    return true;
}

bool CFileGuard::IsNoted(const std::string& fileName) const { return Find(fileName) >= 0; }

void CFileGuard::Forget(const std::string& fileName) {
    const int at = Find(fileName);
    if (at >= 0) noted_.erase(noted_.begin() + at);
}

std::vector<CFileGuard::TNotedFile> CFileGuard::Noted(TFileKind kind) const {
    std::vector<TNotedFile> files;
    for (const TNotedFile& f : noted_)
        if (f.Kind == kind) files.push_back(f);
    return files;
}
