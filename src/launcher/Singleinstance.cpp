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
    if (IsIconic(window))
        ShowWindow(window, SW_RESTORE);
    else
        BringWindowToTop(window);
    SetForegroundWindow(window);
}
