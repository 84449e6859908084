// Stands in for a program that the suite starts (a mail client, a web handler, a
// program of the user's): appends its own command line, as it got it, and a line
// break to the file named by the environment variable ZELVO_RECORDER_FILE, or by a
// first argument --record-to=FILE. Ends with 0, or 1 when it could not write.
#include <windows.h>

#include <string>

int main() {
    const std::string commandLine = GetCommandLineA();
    std::string file;
    char buffer[MAX_PATH * 2] = "";
    const DWORD n = GetEnvironmentVariableA("ZELVO_RECORDER_FILE", buffer, sizeof buffer);
    if (n > 0 && n < sizeof buffer) file = buffer;
    const std::string option = "--record-to=";
    const size_t at = commandLine.find(option);
    if (file.empty() && at != std::string::npos) {
        file = commandLine.substr(at + option.size());
        const size_t end = file.find(' ');
        if (end != std::string::npos) file.resize(end);
    }
    if (file.empty()) return 1;
    const std::string line = commandLine + "\n";
    // Several recorders may run at once: retry while another one writes.
    for (int attempt = 0; attempt < 100; ++attempt) {
        HANDLE f = CreateFileA(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                               FILE_ATTRIBUTE_NORMAL, nullptr);
        if (f == INVALID_HANDLE_VALUE) {
            Sleep(20);
            continue;
        }
        DWORD written = 0;
        const bool ok = WriteFile(f, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
        CloseHandle(f);
        return ok ? 0 : 1;
    }
    return 1;
}
