/*
 * Builds the settings form inside the test process over a temporary install folder, with members
 * that hold the registry value and the start-up shortcut state, and the current folder saved to be
 * restored in the destructor. The constructor prepares the shell helper and the module path and
 * starts a fresh run; Open creates and shows the form; TurnTo drives page buttons and tab
 * selection the way clicks do; Pump and Ended let a test handle queued messages and see whether
 * the application was told to end.
 */
#include "Settingswindow.h"

#include <commctrl.h>

#include "Application.h"
#include "ComCtrls.h"
#include "Defaultdata.h"
#include "Files.h"
#include "Main.h"
#include "Prjenv.h"
#include "Processes.h"
#include "Shellutils.h"

namespace testsupport {

SettingsWindow::SettingsWindow(bool shortcut, bool addImagesHint)
    : installPath_(HKEY_LOCAL_MACHINE, "Software\\Brenlow\\Zelvo", "InstallPath"),
      shortcut_(new StartupShortcutState(shortcut)),
      oldFolder_(classlib::GetCurrentDir()),
      addImagesHint_(addImagesHint) {
    kx::win::CShellUtils::GetInstance();  // COM, as zelvocfg has it before the window
    // Set before any form exists, so that whatever reads the module path while the form is created
    // sees a file inside the temporary install folder.
    CPrjEnv::SetModuleFileNameForTesting(install_.File("zelvocfg.exe"));
    StartRun();
}

void SettingsWindow::StartRun() const {
    // Each window as the first of a run, but for the add-images hint (its box would
    // wait for an answer in every test of an empty list).
    TMainForm::ResetRunStateForTesting();
    // A true value marks the hint as already shown, so its message box only comes up in tests made
    // with addImagesHint.
    TMainForm::SetAddImagesHintShownForTesting(!addImagesHint_);
}

TMainForm* SettingsWindow::Reopen() {
    // The reset frees the old form, so form_ is cleared before the new one is made.
    classlib::Application->ResetForTesting();
    form_ = nullptr;
    StartRun();
    return Open();
}

SettingsWindow::~SettingsWindow() {
    // The form is freed here, in the destructor body, before the members (the install folder among
    // them) are destroyed after it.
    classlib::Application->ResetForTesting();  // the window goes before its folder
    CPrjEnv::SetModuleFileNameForTesting("");
    classlib::SetCurrentDir(oldFolder_);
}

bool SettingsWindow::InstallDefaultData() const { return testsupport::InstallDefaultData(install_.Path()); }

TMainForm* SettingsWindow::Open() {
    form_ = classlib::Application->CreateForm<TMainForm>();
    form_->Show();
    Pump();
    return form_;
}

void SettingsWindow::TurnTo(int page, int tab) const {
    // Buttons are matched by Tag, not by their place in this list; each button whose Tag equals
    // page is pressed down and passed to the click handler.
    for (classlib::TSpeedButton* button : {form_->SpeedButton1, form_->SpeedButton4, form_->SpeedButton6,
                                           form_->SpeedButton5, form_->SpeedButton2, form_->SpeedButton3})
        if (button->Tag == page) {
            button->SetDown(true);
            form_->PageImagesBtnClick(button);
        }
    if (tab >= 0) {
        classlib::TTabSheet* sheet = form_->SheetOf(page, tab);
        auto* tabs = sheet ? dynamic_cast<classlib::TPageControl*>(sheet->Parent()) : nullptr;
        if (tabs) {
            const HWND control = tabs->Handle();
            // TCM_SETCURSEL changes the selection without notifying the parent, so the
            // TCN_SELCHANGE notification a click would bring is built and sent to the parent by
            // hand.
            SendMessageA(control, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
            NMHDR header{control, static_cast<UINT_PTR>(GetDlgCtrlID(control)), static_cast<UINT>(TCN_SELCHANGE)};
            SendMessageA(GetParent(control), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
        }
    }
    Pump();
}

void SettingsWindow::Pump(DWORD milliseconds) const {
    // A condition that is never true makes PumpUntil run for the whole time given; the final
    // ProcessMessages handles anything posted at its end.
    PumpUntil([] { return false; }, milliseconds);
    classlib::Application->ProcessMessages();
}

bool SettingsWindow::Ended() const {
    // Messages are handled first so that a close posted just now already shows as termination.
    classlib::Application->ProcessMessages();
    return classlib::Application->Terminated();
}

}  // namespace testsupport
