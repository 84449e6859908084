#include "Fileguard.h"

#include <windows.h>

#include <utility>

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

const char* const CFileGuard::kFolderInPlace = classlib::kFolderInPlaceText;

int CFileGuard::Find(const std::string& fileName) const {
    const std::string key = Key(fileName);
    for (size_t i = 0; i < noted_.size(); ++i)
        if (Key(noted_[i].FileName) == key) return static_cast<int>(i);
    return -1;
}

bool CFileGuard::Load(AXMLSerializable& object, const std::string& fileName, TFileKind kind,
                      std::string* error) {
    const classlib::TStage stage("CFileGuard::Load", fileName);
    // The error text is never cleared by a success: emptied for this load, so that
    // the text read after a failure is this load's (a second load of one file, or
    // another file failing alike), and put back after a success.
    std::string before = std::exchange(object.ErrMsg.Text, std::string());
    if (object.LoadFromXMLFile(fileName)) {
        object.ErrMsg.Text = std::move(before);
        const int at = Find(fileName);
        if (at >= 0 && noted_[static_cast<size_t>(at)].DroppedEntries) noted_.erase(noted_.begin() + at);
        return true;
    }
    std::string reason = object.ErrMsg.Text;
    if (reason.empty()) {
        object.ErrMsg.Text = std::move(before);
        reason = "The file could not be read.";
    }
    if (classlib::DirectoryExists(fileName)) reason = kFolderInPlace;
    if (classlib::FileExists(fileName) || classlib::DirectoryExists(fileName)) Note({fileName, reason, kind});
    if (error) *error = reason;
    return false;
}

void CFileGuard::NoteDroppedEntries(const std::string& fileName) {
    if (IsNoted(fileName)) return;  // a note that it did not load says more
    Note({fileName, "", fkScheme, true});
}

void CFileGuard::Note(TNotedFile file) {
    const int at = Find(file.FileName);
    if (at >= 0)
        noted_[static_cast<size_t>(at)] = std::move(file);
    else
        noted_.push_back(std::move(file));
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
    const int at = Find(fileName);
    if (at >= 0) {
        if (!touched && !noted_[static_cast<size_t>(at)].DroppedEntries) return true;
        if (!KeepBackup(fileName, error)) return false;
    }
    // Not ours to remove, and nothing could be written there.
    if (classlib::DirectoryExists(fileName)) {
        error = kFolderInPlace;
        return false;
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
