// zelvoscr: the screen saver. Windows starts it with a screen-saver switch: full
// screen (/s), the preview in a window of the display settings (/p), the settings
// (/c, or no switch: the settings window of zelvocfg) or a new password (/a).
#include <windows.h>

#include <memory>

#include "Application.h"
#include "Scrcommandline.h"
#include "Scrkernel.h"
#include "Scrpreviewimageform.h"
#include "Scrsettings.h"
#include "Scrwindow.h"

using classlib::Application;

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    // First of all: the options and pictures load in every mode, and nothing of
    // them depends on the order in which the units start. Freed last, when no
    // paint runs any more (a session ends its paint or the process).
    const std::unique_ptr<CScrKernel> kernel(new CScrKernel());
    try {
        Application->Initialize();
        Application->SetTitle("Zelvo! ScreenSaver");
        Application->CreateForm<TScrPreviewImageForm>();

        const CSaverCommand command = ParseSaverCommandLine(GetCommandLineA());
        ScrSettings settings;
        settings.ReadRegistry();
        switch (command.Mode) {
            case smChangePassword:
                ChangeSaverPassword(command.Window);
                break;
            case smConfigure:
                kernel->RunConfigProgram(command.ForegroundOwner ? GetForegroundWindow() : command.Window);
                break;
            case smPreview:
            case smSaver: {
                HWND parent = nullptr;
                if (command.Mode == smPreview) parent = command.ScrprevHost ? FindScrprevHost() : command.Window;
                CSaverSession session(command.Mode, settings, *kernel);
                CreateSaverWindow(parent, session);
                break;
            }
            default:
                break;  // a switch of no meaning does nothing
        }
    } catch (...) {
        Application->HandleException();
    }
    return 0;
}
