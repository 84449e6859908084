/*
 * Reads shortcut fields through the shell's link object, finds the user's and common Startup
 * folders, and parks any existing start-up shortcut under a side name while a test runs.
 * StartupShortcutState moves both links aside in its constructor and, in its destructor, deletes
 * whatever stands under the link names and moves the parked files back.
 */
#include "Shortcuts.h"

#include <windows.h>
#include <shlobj.h>

#include <fstream>

#include "Files.h"
#include "String16.h"

namespace testsupport {

bool ReadShortcut(const std::string& file, ShortcutFields& fields) {
    IShellLinkA* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link))))
        return false;
    IPersistFile* persist = nullptr;
    // The fields are still filled when Load fails (from a link that loaded nothing), but the
    // result reports the failure.
    bool ok = SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)));
    if (ok) {
        ok = SUCCEEDED(persist->Load(kx::common::String16(file).c_str(), STGM_READ));
        // The buffer is cleared before each getter so a getter that writes nothing leaves an empty
        // string instead of the previous field.
        char text[MAX_PATH] = {};
        link->GetPath(text, MAX_PATH, nullptr, 0);
        fields.path = text;
        text[0] = '\0';
        link->GetWorkingDirectory(text, MAX_PATH);
        fields.folder = text;
        text[0] = '\0';
        link->GetDescription(text, MAX_PATH);
        fields.description = text;
        link->GetShowCmd(&fields.show);
        persist->Release();
    }
    link->Release();
    return ok;
}

namespace {
std::string FolderOf(int csidl) {
    char path[MAX_PATH] = {};
    // CSIDL_FLAG_CREATE creates the folder when it is missing; on failure the empty result turns
    // UserLink and CommonLink into bare names relative to the current folder.
    if (FAILED(SHGetFolderPathA(nullptr, csidl | CSIDL_FLAG_CREATE, nullptr, 0, path))) return std::string();
    return classlib::IncludeTrailingBackslash(path);
}
std::string Aside(const std::string& link) { return link + ".test-aside"; }
}  // namespace

std::string UserStartupFolder() { return FolderOf(CSIDL_STARTUP); }
std::string CommonStartupFolder() { return FolderOf(CSIDL_COMMON_STARTUP); }

StartupShortcutState::StartupShortcutState(bool present)
    : user_(UserStartupFolder()), common_(CommonStartupFolder()) {
    // The flags record whether there was an original to put back; MOVEFILE_REPLACE_EXISTING
    // overwrites an aside file left over from an earlier run.
    userMoved_ = MoveFileExA(UserLink().c_str(), Aside(UserLink()).c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
    commonMoved_ =
        MoveFileExA(CommonLink().c_str(), Aside(CommonLink()).c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
    // A plain file with arbitrary content; only its presence under the link name is set up.
    if (present) std::ofstream(UserLink(), std::ios::binary) << "made by a test";
}

StartupShortcutState::~StartupShortcutState() {
    // Removing what the test left first frees the names for the moves back.
    DeleteFileA(UserLink().c_str());
    DeleteFileA(CommonLink().c_str());
    if (userMoved_) MoveFileExA(Aside(UserLink()).c_str(), UserLink().c_str(), MOVEFILE_REPLACE_EXISTING);
    if (commonMoved_) MoveFileExA(Aside(CommonLink()).c_str(), CommonLink().c_str(), MOVEFILE_REPLACE_EXISTING);
}

}  // namespace testsupport
