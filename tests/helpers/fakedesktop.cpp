// A stand-in for the shell's desktop windows, which Wine does not have: "Progman"
// titled "Program Manager" holding an untitled "SHELLDLL_DefView" holding an
// untitled "SysListView32" with a few items, beside a titled shell view made first
// (so that a search that ignores titles would find it first). With a second argument
// "--active-desktop" the untitled view comes first instead, and the list view is
// followed by two siblings: a "Static" and an "Internet explorer_Server" window, as
// Active Desktop shows its page. Runs until its desktop window is closed or the
// process named by the first argument ends.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {
LRESULT CALLBACK DesktopProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_DESTROY) PostQuitMessage(0);
    return DefWindowProcA(window, message, w, l);
}

HWND Make(const char* className, const char* title, DWORD style, HWND parent) {
    return CreateWindowExA(0, className, title, style, 0, 0, 400, 300, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}
}  // namespace

int main(int argc, char** argv) {
    INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);
    for (const char* name : {"Progman", "SHELLDLL_DefView", "Internet explorer_Server"}) {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DesktopProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = name;
        RegisterClassA(&wc);
    }
    HANDLE parent = argc > 1 ? OpenProcess(SYNCHRONIZE, FALSE, std::strtoul(argv[1], nullptr, 10)) : nullptr;

    const bool activeDesktop = argc > 2 && std::strcmp(argv[2], "--active-desktop") == 0;
    HWND progman = Make("Progman", "Program Manager", WS_POPUP | WS_VISIBLE, nullptr);
    HWND view = nullptr;
    if (activeDesktop) view = Make("SHELLDLL_DefView", "", WS_CHILD | WS_VISIBLE, progman);
    Make("SHELLDLL_DefView", "decoy", WS_CHILD | WS_VISIBLE, progman);
    if (!activeDesktop) view = Make("SHELLDLL_DefView", "", WS_CHILD | WS_VISIBLE, progman);
    HWND list = Make(WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_ICON, view);
    if (!progman || !view || !list) return 1;
    if (activeDesktop) {
        Make("Static", "", WS_CHILD | WS_VISIBLE, view);
        Make("Internet explorer_Server", "", WS_CHILD | WS_VISIBLE, view);
    }
    for (int i = 0; i < 3; ++i) {
        char text[] = "Icon 0";
        text[5] = static_cast<char>('0' + i);
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = text;
        SendMessageA(list, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }

    for (;;) {
        const DWORD count = parent ? 1 : 0;
        const DWORD woke = MsgWaitForMultipleObjects(count, &parent, FALSE, 120000, QS_ALLINPUT);
        if (woke != WAIT_OBJECT_0 + count) return 0;  // the test went away, or nobody asked for long
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return 0;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}
