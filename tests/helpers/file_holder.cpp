// Plays another program that holds a file without sharing it (an editor, a backup, a
// virus scanner):
//   file_holder FILE EVENTS MS
// opens FILE for reading and writing and lets nobody else open it, sets the event
// EVENTS-ready, and holds the file for MS milliseconds or until the event EVENTS-stop
// is set; then it lets go and ends with 0. It writes nothing. 3: the file or the events
// could not be opened.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "CommandLine.h"
#include "Handles.h"

int main() {
    if (classlib::ParamCount() < 3) return 2;
    const std::string file = classlib::ParamStr(1), events = classlib::ParamStr(2);
    const DWORD holdMs = static_cast<DWORD>(std::strtoul(classlib::ParamStr(3).c_str(), nullptr, 10));
    classlib::KernelHandle ready(OpenEventA(EVENT_MODIFY_STATE, FALSE, (events + "-ready").c_str()));
    classlib::KernelHandle stop(OpenEventA(SYNCHRONIZE, FALSE, (events + "-stop").c_str()));
    if (!ready || !stop) return 3;
    classlib::FileHandle held(CreateFileA(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!held) return 3;
    SetEvent(ready.get());
    WaitForSingleObject(stop.get(), holdMs);
    return 0;
}
