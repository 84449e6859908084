// zelvocfg: the settings window, or with any argument the command launcher.
#include <windows.h>

#include <memory>

#include "Application.h"
#include "CommandLine.h"
#include "Commandlauncher.h"
#include "Commandlist.h"
#include "Main.h"
#include "Singleinstance.h"
#include "Stagelog.h"
#include "Startup.h"

using classlib::Application;

namespace {

const char* const kLauncherMutex = "CMDLCRQMXTRVLZ030309";
const char* const kLauncherTitle = "CommandLaucher";
const char* const kSettingsMutex = "ZELVOCFGQMXTRVLZ030312";
const char* const kSettingsTitle = "ZelvoCfg";

void RunLauncher() {
    if (IsAlreadyRunning(kLauncherMutex)) {
        ActivateRunningInstance(kLauncherTitle);
        return;
    }
    Application->SetTitle(kLauncherTitle);
    CCommandList list;
    if (!ParseCommandLine(list)) return;
    classlib::StageMark("command file read");
    {
        // Owned by the application but never its main form; freed whether or not the
        // commands raise.
        auto form = classlib::MakeOwned<TCommandLauncherForm>(Application);
        classlib::StageMark("launcher form made");
        form->RunCommands(list);
        classlib::StageMark("commands run");
    }
    classlib::StageMark("launcher form freed");
}

void RunSettingsWindow() {
    if (IsAlreadyRunning(kSettingsMutex)) {
        ActivateRunningInstance(kSettingsTitle);
        return;
    }
    Application->SetTitle(kSettingsTitle);
    Application->CreateForm<TMainForm>();
    classlib::StageMark("CreateForm returned");
    Application->Run();
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    classlib::StageMark("WinMain");
    try {
        Application->Initialize();
        classlib::StageMark("application ready");
        // Empty until the single-instance test is done, so that the search for a
        // running instance never finds this process's own window.
        Application->SetTitle("");
        if (classlib::ParamCount() > 0)
            RunLauncher();
        else
            RunSettingsWindow();
    } catch (...) {
        Application->HandleException();
    }
    return 0;
}
