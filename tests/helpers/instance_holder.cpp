// Plays a running instance for single-instance tests:
//   instance_holder --mutex NAME --title TITLE [--log FILE] [--visible | --minimised]
//                   [--timeout MS] [--hang MS]
// Creates the named mutex, holds it and a top-level window with the title (hidden
// unless --visible or --minimised) until the window is closed (or the time-out
// passes, default 120000 ms). Logs "ready", then what the window hears: "activate", "show",
// "restore", "close", one line each. With --hang it plays a hung instance: after
// "ready" its thread handles no message for that long, then logs "awake" and goes on.
#include <windows.h>

#include <string>

#include "CommandLine.h"
#include "Strings.h"

namespace {
std::string logFile;

void Log(const char* line) {
    if (logFile.empty()) return;
    HANDLE f = CreateFileA(logFile.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return;
    const std::string text = std::string(line) + "\n";
    DWORD written = 0;
    WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(f);
}

LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    switch (m) {
    case WM_ACTIVATE:
        if (LOWORD(wp) != WA_INACTIVE) Log("activate");
        break;
    case WM_SHOWWINDOW:
        if (wp) Log("show");
        break;
    case WM_SYSCOMMAND:
        if ((wp & 0xFFF0) == SC_RESTORE) Log("restore");
        break;
    case WM_CLOSE:
        Log("close");
        DestroyWindow(w);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(w, m, wp, lp);
}
}  // namespace

int main() {
    std::string mutex, title;
    int show = SW_HIDE;
    int timeout = 120000;
    int hang = 0;
    const int n = classlib::ParamCount();
    for (int i = 1; i <= n; ++i) {
        const std::string a = classlib::ParamStr(i);
        const bool hasValue = i < n;
        if (a == "--mutex" && hasValue) mutex = classlib::ParamStr(++i);
        else if (a == "--title" && hasValue) title = classlib::ParamStr(++i);
        else if (a == "--log" && hasValue) logFile = classlib::ParamStr(++i);
        else if (a == "--visible") show = SW_SHOWNORMAL;
        else if (a == "--minimised") show = SW_SHOWMINNOACTIVE;
        else if (a == "--timeout" && hasValue) timeout = classlib::StrToIntDef(classlib::ParamStr(++i), timeout);
        else if (a == "--hang" && hasValue) hang = classlib::StrToIntDef(classlib::ParamStr(++i), hang);
        else return 2;
    }
    if (mutex.empty() || title.empty()) return 2;
    HANDLE held = CreateMutexA(nullptr, FALSE, mutex.c_str());
    if (!held) return 3;

    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "ZelvoTestInstanceHolder";
    RegisterClassA(&wc);
    HWND w = CreateWindowExA(0, wc.lpszClassName, title.c_str(), WS_OVERLAPPEDWINDOW, 50, 50, 200, 100,
                             nullptr, nullptr, wc.hInstance, nullptr);
    if (!w) return 3;
    if (show != SW_HIDE) ShowWindow(w, show);
    SetTimer(nullptr, 0, static_cast<UINT>(timeout), nullptr);
    Log("ready");
    if (hang > 0) {
        Sleep(static_cast<DWORD>(hang));
        Log("awake");
    }
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        if (msg.message == WM_TIMER && !msg.hwnd) break;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    CloseHandle(held);
    return 0;
}
