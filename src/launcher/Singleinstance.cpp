#include "Singleinstance.h"

#include <windows.h>

bool IsAlreadyRunning(const std::string& mutexName) {
    // The handle is never closed: the mutex is held until the process ends.
    HANDLE mutex = CreateMutexA(nullptr, FALSE, mutexName.c_str());
    return mutex == nullptr || GetLastError() == ERROR_ALREADY_EXISTS;
}

void ActivateRunningInstance(const std::string& windowTitle) {
    HWND window = FindWindowA(nullptr, windowTitle.c_str());
    if (!window) return;
    // The running instance may be busy with its commands and pump no messages: every
    // request is handed to its thread without waiting for an answer (ShowWindow and
    // BringWindowToTop would wait for ever on a hung window).
    if (IsIconic(window))
        ShowWindowAsync(window, SW_RESTORE);
    else
        SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_ASYNCWINDOWPOS);
    SetForegroundWindow(window);
}
