#include "Screensaversetup.h"

namespace {
std::string SystemError(DWORD code) { return " (system error " + std::to_string(code) + ")"; }
}  // namespace

BOOL SetDefaultScreenSaver(const std::string& path, std::vector<std::string>& problems) {
    char shortPath[MAX_PATH] = {};
    const DWORD length = GetShortPathNameA(path.c_str(), shortPath, sizeof shortPath);
    if (length == 0 || length >= sizeof shortPath) {
        problems.push_back("cannot find the screen saver " + path +
                           (length == 0 ? SystemError(GetLastError()) : std::string(" (its short path is too long)")) +
                           "; nothing changed");
        return FALSE;
    }
    if (!WritePrivateProfileStringA("boot", "SCRNSAVE.EXE", shortPath, "system.ini"))
        problems.push_back(std::string("cannot write SCRNSAVE.EXE to system.ini") + SystemError(GetLastError()));
    const BOOL switched = SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, SPIF_UPDATEINIFILE);
    if (!switched) problems.push_back("cannot switch screen saving on" + SystemError(GetLastError()));
    return switched;
}
