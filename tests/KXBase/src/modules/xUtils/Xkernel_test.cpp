/*
 * Runs a helper program under a debugger loop and checks the texts it sends through the debug
 * output channel. DebugOutput starts the program with DEBUG_ONLY_THIS_PROCESS, collects each
 * OUTPUT_DEBUG_STRING_EVENT in order and stops at the exit event. The test compares that list with
 * three texts, each ending in one CR LF.
 */
#include "Xkernel.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Handles.h"
#include "Processes.h"

namespace {
// Runs the program under this thread as its debugger: the texts it sent, in order.
std::vector<std::string> DebugOutput(const std::string& program) {
    std::vector<std::string> texts;
    std::string line = testsupport::Quote(program);
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, DEBUG_ONLY_THIS_PROCESS, nullptr, nullptr,
                        &startup, &info)) {
        ADD_FAILURE() << "cannot start " << program;
        return texts;
    }
    // Wrapping both handles closes them on every return path, the time-out break included.
    classlib::KernelHandle process(info.hProcess), thread(info.hThread);
    for (bool running = true; running;) {
        DEBUG_EVENT event = {};
        // A 30-second wait per event bounds the run; on time-out the child is ended so that it
        // does not outlive the test.
        if (!WaitForDebugEvent(&event, 30000)) {
            ADD_FAILURE() << "the program did not end";
            TerminateProcess(process.get(), 1);
            break;
        }
        DWORD status = DBG_CONTINUE;
        switch (event.dwDebugEventCode) {
            case CREATE_PROCESS_DEBUG_EVENT: {
                // The debugger must close the image and DLL file handles these events carry; a
                // scoped handle closes each one at the end of its case.
                const classlib::FileHandle image(event.u.CreateProcessInfo.hFile);  // ours to close
                break;
            }
            case LOAD_DLL_DEBUG_EVENT: {
                const classlib::FileHandle library(event.u.LoadDll.hFile);
                break;
            }
            case OUTPUT_DEBUG_STRING_EVENT: {
                const OUTPUT_DEBUG_STRING_INFO& out = event.u.DebugString;
                // The text lives in the child's memory and is copied over. It is cut to what was
                // actually read, and a trailing NUL is dropped so each text ends at its own last
                // character.
                std::string text(out.nDebugStringLength, '\0');
                SIZE_T read = 0;
                ReadProcessMemory(process.get(), out.lpDebugStringData, &text[0], text.size(), &read);
                text.resize(read);
                if (!text.empty() && text.back() == '\0') text.pop_back();
                texts.push_back(text);
                break;
            }
            case EXCEPTION_DEBUG_EVENT:
                // Breakpoints, including the one raised as the child starts, are continued. Any
                // other exception goes back unhandled so the child's own handling runs.
                if (event.u.Exception.ExceptionRecord.ExceptionCode != EXCEPTION_BREAKPOINT)
                    status = DBG_EXCEPTION_NOT_HANDLED;
                break;
            case EXIT_PROCESS_DEBUG_EVENT:
                running = false;
                break;
        }
        // Every event, whatever its kind, must be continued or the child stays frozen.
        ContinueDebugEvent(event.dwProcessId, event.dwThreadId, status);
    }
    return texts;
}
}  // namespace

TEST(Xkernel, DebugStrEndsEachTextInOneLineBreak) {
    const std::vector<std::string> texts = DebugOutput(testsupport::ProgramPath("debug_speaker.exe"));
    EXPECT_EQ((std::vector<std::string>{"plain\r\n", "ends\r\n", "7-x\r\n"}), texts);
}
