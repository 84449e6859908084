#include "Screensaversetup.h"

namespace {
std::string SystemError(DWORD code) { return " (system error " + std::to_string(code) + ")"; }
}  // namespace

BOOL SetDefaultScreenSaver(const std::string& path, std::vector<std::string>& problems) {
    // Windows would start a folder of that name as the saver and fail every time.
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        problems.push_back("the screen saver " + path + " is a folder, not a file; nothing changed");
        return FALSE;
    }
    char shortPath[MAX_PATH] = {};
    const DWORD length = GetShortPathNameA(path.c_str(), shortPath, sizeof shortPath);
    if (length == 0 || length >= sizeof shortPath) {
        problems.push_back("cannot find the screen saver " + path +
                           (length == 0 ? SystemError(GetLastError()) : std::string(" (its short path is too long)")) +
                           "; nothing changed");
        return FALSE;
    }
    // Switched on with the old entry in place, Windows would start the old saver.
    if (!WritePrivateProfileStringA("boot", "SCRNSAVE.EXE", shortPath, "system.ini")) {
        problems.push_back(std::string("cannot write SCRNSAVE.EXE to system.ini") + SystemError(GetLastError()) +
                           "; screen saving left as it was");
        return FALSE;
    }
    const BOOL switched = SystemParametersInfoA(SPI_SETSCREENSAVEACTIVE, TRUE, nullptr, SPIF_UPDATEINIFILE);
    if (!switched) problems.push_back("cannot switch screen saving on" + SystemError(GetLastError()));
    return switched;
}
