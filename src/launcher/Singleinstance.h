#pragma once
// Keeping to one running instance per mode: a named mutex held until the process
// ends, and raising the window of the instance that already runs.
#include <string>

// True when the mutex already existed (another instance holds it) or could not be made.
bool IsAlreadyRunning(const std::string& mutexName);

// Restores (when minimised) or raises the top-level window with exactly this title
// and makes it the foreground window; nothing when there is none. Never waits for
// the window's thread: a busy or hung instance gets the requests when it answers again.
void ActivateRunningInstance(const std::string& windowTitle);
