// Stands in for a program that another program starts, to show how it was started:
// writes its command line, current folder, priority class and start-up show state,
// one "name=value" line each, to the file named by the environment variable
// ZELVO_PROBE_FILE (replacing it). Ends with 0, or 1 when it could not write.
#include <windows.h>

#include <string>

int main() {
    char buffer[MAX_PATH * 2] = "";
    const DWORD n = GetEnvironmentVariableA("ZELVO_PROBE_FILE", buffer, sizeof buffer);
    if (n == 0 || n >= sizeof buffer) return 1;
    const std::string file = buffer;

    char dir[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, dir);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    GetStartupInfoA(&startup);
    const std::string text = std::string("cmdline=") + GetCommandLineA() + "\n" +
                             "cwd=" + dir + "\n" +
                             "priority=" + std::to_string(GetPriorityClass(GetCurrentProcess())) + "\n" +
                             "startflags=" + std::to_string(startup.dwFlags) + "\n" +
                             "show=" + std::to_string(startup.wShowWindow) + "\n";
    HANDLE f = CreateFileA(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE) return 1;
    DWORD written = 0;
    const bool ok = WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
    CloseHandle(f);
    return ok && written == text.size() ? 0 : 1;
}
