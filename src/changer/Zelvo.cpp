// zelvo: the start-up changer. Run at log-on, it asks the command launcher for one
// change of the wallpaper and ends at once.
#include <windows.h>

#include "Application.h"
#include "Changenow.h"
#include "Singleinstance.h"

using classlib::Application;

namespace {

const char* const kChangerMutex = "ZELVOQMXTRVLZ030312";
const char* const kChangerTitle = "Zelvo";

}  // namespace

// Arguments are ignored; the exit code is 0 in every case.
int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        Application->Initialize();
        // Empty until the single-instance test is done, so that the search for a
        // running instance never finds this process's own window.
        Application->SetTitle("");
        if (IsAlreadyRunning(kChangerMutex)) {
            ActivateRunningInstance(kChangerTitle);
            return 0;
        }
        Application->SetTitle(kChangerTitle);
        ShowWindow(Application->Handle(), SW_HIDE);
        Application->ShowMainForm = false;
        // Freed also when the request raises; no message loop runs.
        classlib::Owned<TChangeNowForm> form(Application->CreateForm<TChangeNowForm>());
        form->RequestChangeNow();
    } catch (...) {
        Application->HandleException();
    }
    return 0;
}
