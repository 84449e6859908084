#include "Settingswindow.h"

#include "Application.h"
#include "Defaultdata.h"
#include "Files.h"
#include "Main.h"
#include "Prjenv.h"
#include "Processes.h"
#include "Shellutils.h"

namespace testsupport {

SettingsWindow::SettingsWindow(bool shortcut)
    : installPath_(HKEY_LOCAL_MACHINE, "Software\\Brenlow\\Zelvo", "InstallPath"),
      shortcut_(new StartupShortcutState(shortcut)),
      oldFolder_(classlib::GetCurrentDir()) {
    kx::win::CShellUtils::GetInstance();  // COM, as zelvocfg has it before the window
    CPrjEnv::SetModuleFileNameForTesting(install_.File("zelvocfg.exe"));
}

SettingsWindow::~SettingsWindow() {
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

void SettingsWindow::Pump(DWORD milliseconds) const {
    PumpUntil([] { return false; }, milliseconds);
    classlib::Application->ProcessMessages();
}

bool SettingsWindow::Ended() const {
    classlib::Application->ProcessMessages();
    return classlib::Application->Terminated();
}

}  // namespace testsupport
