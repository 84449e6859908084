#include "Schemecontroller.h"

#include <windows.h>

#include <utility>

#include "Dialogs.h"
#include "StdCtrls.h"
#include "Files.h"
#include "Functions.h"
#include "Pagehost.h"
#include "OSError.h"
#include "Schemename.h"
#include "Strings.h"
#include "Zelvocfghelper.h"

CSchemeController::CSchemeController(IPageHost& host, CSchemePage page)
    : host_(host), page_(std::move(page)), names_(page_.Folder, page_.Ext, false, true) {}

bool CSchemeController::Change(classlib::TObject* sender) {
    classlib::TComboBox* combo = page_.Combo;
    if (combo->Count() == 0) return Select(true, "", false);
    const std::string left = *page_.Previous;
    if (Select(false, combo->Text(), sender != nullptr)) return true;
    ShowScheme(left);
    return false;
}

bool CSchemeController::Select(bool none, const std::string& next, bool saveLeft) {
    std::string& previous = *page_.Previous;
    if (none) {
        previous.clear();
        page_.ClearSet();
        *page_.Touched = false;
        FillListFrom("");
        return true;
    }
    if (saveLeft && !previous.empty()) {
        page_.StoreList();
        if (!Save(previous, *page_.Touched)) return false;
    }
    if (next.empty())
        page_.ClearSet();
    else
        Load(next);
    previous = next;
    *page_.Touched = false;
    FillListFrom(next);
    return true;
}

std::string CSchemeController::WouldSelect(const std::string& name, bool& none) {
    // As FillComboWithFiles fills the box: the folder's order, name when listed (any
    // letter case), else the first. A folder named so is listed too.
    names_.List();
    const std::string next = names_.Selects(name);
    none = next.empty();
    return next;
}

void CSchemeController::FillUnmade(const std::string& name) {
    bool none = false;
    const std::string next = WouldSelect(name, none);
    Select(none, next, false);
}

void CSchemeController::Open(const std::string& name) {
    readAlready_ = IsValidSchemeName(name) ? FileOf(name) : std::string();
    if (page_.Combo)
        Fill(name);
    else
        FillUnmade(name);
    readAlready_.clear();
}

void CSchemeController::FillFromSet(const std::string& name) {
    classlib::TComboBox* combo = page_.Combo;
    classlib::TNotifyEvent handler = std::exchange(combo->OnChange, nullptr);
    Fill(name);
    combo->OnChange = std::move(handler);
    if (combo->Count() > 0 && classlib::AnsiSameText(combo->Text(), *page_.Previous)) {
        FillListFrom(combo->Text());
        return;
    }
    Change(nullptr);
}

void CSchemeController::FillListFrom(const std::string& name) {
    if (page_.FillList() > 0 && !name.empty()) host_.SettingsFiles().FileGuard.NoteDroppedEntries(FileOf(name));
}

void CSchemeController::Fill(const std::string& name) {
    // A folder named as a scheme file is listed: choosing it tells what stands there.
    names_.Fill(host_, page_.Combo, name);
}

bool CSchemeController::AskName(const std::string& title, bool refuseNone, std::string& name) const {
    std::string typed = name;
    for (;;) {
        if (!classlib::InputQuery(title, "Enter scheme name below:", typed)) return false;
        const std::string trimmed = classlib::Trim(typed);
        // The name becomes a file name in the scheme folder as it stands.
        if (!trimmed.empty() && IsValidSchemeName(trimmed) && !(refuseNone && trimmed == "(None)")) {
            name = trimmed;
            return true;
        }
        ShowErrorMessage("Invalid scheme name!\nPlease try again.");
    }
}

bool CSchemeController::Save(const std::string& name, bool touched) {
    std::string error;
    // The folder as Save & Exit makes it: an install folder may come without it.
    if (!classlib::ForceDirectories(page_.Folder))
        error = "The folder \"" + page_.Folder + "\" could not be made.";
    else if (host_.SettingsFiles().FileGuard.Save(*page_.Set, FileOf(name), error, touched))
        return true;
    ShowErrorMessage("The scheme \"" + name + "\" could not be saved to\n" + FileOf(name) + "\n\n" + error);
    return false;
}

void CSchemeController::Load(const std::string& name) {
    CFileGuard& guard = host_.SettingsFiles().FileGuard;
    const std::string file = FileOf(name);
    std::string error;
    if (!readAlready_.empty() && classlib::AnsiSameText(file, readAlready_)) {
        // Read once at the opening: only its failure is told, as a load here tells it.
        readAlready_.clear();
        bool failed = false;
        for (const CFileGuard::TNotedFile& noted : guard.Noted(CFileGuard::fkScheme))
            if (!noted.DroppedEntries && classlib::AnsiSameText(noted.FileName, file)) {
                error = noted.Error;
                failed = true;
            }
        if (!failed) return;
    } else if (guard.Load(*page_.Set, file, CFileGuard::fkScheme, &error)) {
        return;
    }
    ShowErrorBox("The scheme \"" + name + "\" could not be loaded from\n" + file + "\n\n" + error, false);
    // Whatever the set kept from before belongs to another scheme.
    page_.ClearSet();
}

void CSchemeController::ShowScheme(const std::string& name) const {
    const int index = page_.Combo->IndexOf(name);
    if (index >= 0) page_.Combo->SetItemIndex(index);
}

std::string CSchemeController::New() {
    classlib::TComboBox* combo = page_.Combo;
    std::string name = "Scheme" + std::to_string(combo->Count());
    if (!AskName("Create new " + page_.Noun + " scheme...", page_.RefuseNoneOnNew, name)) return "";
    const int existing = combo->IndexOf(name);
    if (existing >= 0) {
        MessageBeep(MB_OK);
        classlib::MessageDlg("Scheme already exists!", classlib::mtInformation, {classlib::mbOK}, 0);
        combo->SetItemIndex(existing);
        Change(combo);
        return "";
    }
    if (page_.Previous->empty()) {
        // A list of no scheme (pictures dropped before any scheme was made) has no
        // file of its own: it becomes the new scheme's rather than being lost.
        page_.StoreList();
    } else {
        // The list goes into its own scheme's file first.
        if (!Change(combo)) return "";
        page_.ClearSet();
    }
    if (!Save(name, true)) {
        page_.StoreList();  // the set holds the list shown again
        return "";
    }
    Fill(name);
    return name;
}

void CSchemeController::SaveAs() {
    classlib::TComboBox* combo = page_.Combo;
    std::string name = combo->Text();
    if (!AskName("Save current " + page_.Noun + " scheme as...", false, name)) return;
    if (combo->IndexOf(name) >= 0) {
        MessageBeep(MB_ICONQUESTION);
        if (classlib::MessageDlg("Scheme already exists, overwrite?", classlib::mtWarning,
                                 {classlib::mbYes, classlib::mbCancel}, 0) != classlib::mrYes)
            return;
    }
    page_.StoreList();
    if (!Save(name, true)) return;
    Fill(name);
}

void CSchemeController::Delete(bool listHasItems) {
    classlib::TComboBox* combo = page_.Combo;
    const std::string name = combo->Text();
    if (combo->Count() == 0 || name.empty()) return;
    if (listHasItems) {
        MessageBeep(MB_ICONQUESTION);
        if (classlib::MessageDlg("Delete current " + page_.Noun + " scheme \"" + name + "\"?", classlib::mtWarning,
                                 {classlib::mbYes, classlib::mbCancel}, 0) != classlib::mrYes)
            return;
    }
    const int index = combo->ItemIndex();
    const std::string before = index > 0 ? combo->Item(index - 1) : std::string();
    const std::string file = FileOf(name);
    // A file that did not load is kept as a copy before it goes.
    std::string error;
    if (classlib::DirectoryExists(file)) {
        error = CFileGuard::kFolderInPlace;  // not a scheme's to remove
    } else if (host_.SettingsFiles().FileGuard.KeepBackup(file, error) && !classlib::DeleteFile(file)) {
        const DWORD code = GetLastError();
        if (classlib::FileExists(file)) {  // one already gone is no failure
            const std::string reason = classlib::SystemErrorMessage(code);
            error = reason.empty() ? "The file could not be deleted." : reason;
        }
    }
    if (!error.empty()) {
        ShowErrorMessage("The scheme \"" + name + "\" could not be deleted:\n" + file + "\n\n" + error);
        return;
    }
    host_.SettingsFiles().FileGuard.Forget(file);
    Fill(before);
}
