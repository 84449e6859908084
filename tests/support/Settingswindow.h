#pragma once
// The settings window in the test's own process, as zelvocfg makes it, on a fresh
// install folder that is the program's folder (CPrjEnv): HKLM "InstallPath", the
// current folder and the start-up shortcut state are put back afterwards; by
// default a shortcut is in place, so that the start-up question does not come. The
// state the window keeps for the process's life starts afresh for each, and the
// add-images hint counts as shown unless asked for.
// Page tests add files to the folder, Open the window and drive its controls.
#include <windows.h>

#include <memory>
#include <string>

#include "Folderstate.h"
#include "InstallFolder.h"
#include "Registryguard.h"
#include "Seams.h"
#include "Shortcuts.h"

class TMainForm;

namespace testsupport {

class SettingsWindow {
public:
    explicit SettingsWindow(bool shortcut = true, bool addImagesHint = false);
    ~SettingsWindow();
    SettingsWindow(const SettingsWindow&) = delete;
    SettingsWindow& operator=(const SettingsWindow&) = delete;

    const TempInstallFolder& Install() const { return install_; }
    // Copies the shipped data folders in (images, glass panes, the default schemes).
    bool InstallDefaultData() const;
    // What the install folder holds now.
    FolderState State() const { return ReadFolderState(install_.Path()); }

    // Makes the window (its creation loads every file), shows it and handles the
    // messages that showing it brings.
    TMainForm* Open();
    TMainForm* Form() const { return form_; }
    // Frees the window and opens another on the same folder, as a new run of the
    // program would (the state kept for the process's life starts afresh).
    TMainForm* Reopen();
    // Turns to a page (0..5, the page buttons' order) as its button's click does and,
    // for a tab of it (0 or 1), picks the tab as a click on it does; then handles the
    // messages that brings.
    void TurnTo(int page, int tab = -1) const;
    // Handles this thread's messages for the milliseconds given.
    void Pump(DWORD milliseconds = 30) const;
    // Whether the window was closed (it ends the application).
    bool Ended() const;

private:
    void StartRun() const;

    ScopedApplication application_;
    TempInstallFolder install_;
    SavedRegistryValue installPath_;
    std::unique_ptr<StartupShortcutState> shortcut_;
    std::string oldFolder_;
    bool addImagesHint_;
    TMainForm* form_ = nullptr;
};

}  // namespace testsupport
