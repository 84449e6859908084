// zelvoprep: makes zelvoscr.scr in the Windows folder the default screen saver and
// switches screen saving on. Setups read its two lines and its exit code 0 whatever
// happened; what went wrong is told on standard error.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Screensaversetup.h"

int main() {
    std::puts("Installing Zelvo! ScreenSaver...\n");
    std::vector<std::string> problems;
    static const char kSaverName[] = "\\zelvoscr.scr";
    char path[MAX_PATH] = {};
    const UINT length = GetWindowsDirectoryA(path, MAX_PATH);
    if (length == 0) {
        problems.push_back("the Windows folder is not known (system error " + std::to_string(GetLastError()) + ")");
    } else if (length + std::strlen(kSaverName) >= MAX_PATH) {
        problems.push_back("the path of the Windows folder is too long");
    } else {
        std::strcat(path, kSaverName);
        SetDefaultScreenSaver(path, problems);
    }
    std::fflush(stdout);
    for (const std::string& problem : problems) std::fprintf(stderr, "zelvoprep: %s\n", problem.c_str());
    std::puts("Done!\n");
    return 0;
}
