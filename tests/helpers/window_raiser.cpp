// Acts on the top-level window with a title, as another process would:
//   window_raiser TITLE find|activate|restore|sysrestore
// activate: restored when minimised, else brought to the top, then made the
// foreground window; restore: ShowWindow SW_RESTORE; sysrestore: posts
// WM_SYSCOMMAND SC_RESTORE. Ends with 0 when the window was found, 2 when not,
// 3 on a bad command line.
#include <windows.h>

#include <string>

#include "CommandLine.h"

int main() {
    if (classlib::ParamCount() != 2) return 3;
    const std::string title = classlib::ParamStr(1), action = classlib::ParamStr(2);
    HWND w = FindWindowA(nullptr, title.c_str());
    if (!w) return 2;
    if (action == "activate") {
        if (IsIconic(w)) ShowWindow(w, SW_RESTORE);
        else BringWindowToTop(w);
        SetForegroundWindow(w);
    } else if (action == "restore") {
        ShowWindow(w, SW_RESTORE);
    } else if (action == "sysrestore") {
        PostMessageA(w, WM_SYSCOMMAND, SC_RESTORE, 0);
    } else if (action != "find") {
        return 3;
    }
    return 0;
}
