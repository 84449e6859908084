#include "Changenow.h"

#include <windows.h>

#include <vector>

#include "Application.h"
#include "Commandlist.h"
#include "Exceptions.h"
#include "Handles.h"
#include "Prjenv.h"

TChangeNowForm::TChangeNowForm(classlib::TComponent* owner) : classlib::TForm(owner, "TChangeNowForm") {
    SetCaption(classlib::Application->Title());
}

std::string TChangeNowForm::LauncherCommandLine() {
    return "\"" + PrjEnv->GetConfigProgramPath() + "\" -f " + PrjEnv->CommandFileArgument();
}

bool TChangeNowForm::RequestChangeNow() {
    CCommandObject command;
    command.SetCommand("ChangeNow");
    CCommandList list;
    list.Add(command);
    // A file that cannot be written starts nothing; the user learns why (the install
    // folder is not writable, say) from the program's error box.
    const std::string file = PrjEnv->CommandFilePath();
    if (!list.SaveToXMLFile(file)) {
        const std::string reason = list.ErrMsg.Text.empty() ? std::string() : "\n" + list.ErrMsg.Text;
        throw classlib::EFCreateError("Cannot create file " + file + reason);
    }

    std::string line = LauncherCommandLine();
    std::vector<char> buffer(line.begin(), line.end());
    buffer.push_back('\0');  // CreateProcessA may write into the command line
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION process{};
    // The launcher looks for the bare file name in its current folder first: started
    // in the install folder it takes the file just written, never a stale one lying
    // in whatever folder this program was started from.
    const std::string installFolder = PrjEnv->GetInstallFolder();
    if (!CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE,
                        CREATE_DEFAULT_ERROR_MODE | IDLE_PRIORITY_CLASS, nullptr, installFolder.c_str(),
                        &startup, &process))
        return false;
    // Not waited for: closed at once.
    classlib::KernelHandle thread(process.hThread), launcher(process.hProcess);
    return true;
}
