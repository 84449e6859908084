/*
 * Finds helper programs beside the running test executable, runs a command line to its end within
 * a time limit, and polls for a file to appear.
 */
#include "Childprocess.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "Files.h"

namespace testsupport {

std::string HelperPath(const std::string& fileName) {
    char self[MAX_PATH] = {};
    // With a null module this is the path of the test program's own executable; its folder part is
    // kept.
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    return classlib::ExtractFilePath(self) + fileName;
}

long RunAndWait(const std::string& commandLine, DWORD timeoutMs) {
    // CreateProcessA may write into its command line, so it gets a writable, null-terminated copy.
    std::vector<char> line(commandLine.begin(), commandLine.end());
    line.push_back('\0');
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return -1;
    CloseHandle(process.hThread);
    long result = -1;
    if (WaitForSingleObject(process.hProcess, timeoutMs) == WAIT_OBJECT_0) {
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code)) result = static_cast<long>(code);
    } else {
        // A child still running when the wait ends is killed, and the result stays -1.
        TerminateProcess(process.hProcess, 1);
    }
    CloseHandle(process.hProcess);
    return result;
}

std::string WaitForFile(const std::string& path, DWORD timeoutMs) {
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    do {
        // The body runs at least once, so a time-out of zero still reads a file that already
        // exists.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::ostringstream s;
            s << in.rdbuf();
            return s.str();
        }
        Sleep(50);
    } while (GetTickCount64() < end);
    return std::string();
}

}  // namespace testsupport
