/*
 * Reads the screen-saver control's two registry values, keeps the close and password-dialog state
 * of a run, and reaches the Windows 9x password services. Those services live in libraries loaded
 * only by full path from the system folder. ReadRegistry puts the defaults back before it opens
 * the key, so a missing key gives 15 and 50. Each password function looks up its export at every
 * call and frees the library again when it returns.
 */
#include "Scrsettings.h"

#include "Handles.h"

namespace {

// Up to 4 bytes of the value, whatever its type; false when it cannot be read so.
bool ReadFourBytes(HKEY key, const char* name, std::uint32_t& value) {
    // The buffer starts zeroed, so a shorter value keeps its high bytes 0; the bytes join low
    // first (bytes 0A 00 give 10). A value longer than 4 bytes makes the query fail, and the
    // default stays.
    BYTE buffer[4] = {0, 0, 0, 0};
    DWORD size = sizeof buffer;
    if (RegQueryValueExA(key, name, nullptr, nullptr, buffer, &size) != ERROR_SUCCESS) return false;
    value = static_cast<std::uint32_t>(buffer[0]) | (static_cast<std::uint32_t>(buffer[1]) << 8) |
            (static_cast<std::uint32_t>(buffer[2]) << 16) | (static_cast<std::uint32_t>(buffer[3]) << 24);
    return true;
}

std::string SystemFolderFile(const char* name) {
    char folder[MAX_PATH] = "";
    const UINT n = GetSystemDirectoryA(folder, MAX_PATH);
    // 0 means the call failed, and MAX_PATH or more means the folder did not fit; the empty path
    // that results makes LoadByPath load nothing.
    if (n == 0 || n >= MAX_PATH) return std::string();
    std::string path(folder, n);
    // A root folder already ends in a backslash and must not get a second one.
    if (path.back() != '\\') path += '\\';
    return path + name;
}

struct Library {
    using type = HMODULE;
    static bool valid(HMODULE h) { return h != nullptr; }
    static void close(HMODULE h) { FreeLibrary(h); }
};
using LibraryHandle = classlib::UniqueHandle<Library>;

// The library by its full path only (no search of other folders).
LibraryHandle LoadByPath(const std::string& path) {
    if (path.empty()) return LibraryHandle();
    return LibraryHandle(LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

}  // namespace

void ScrSettings::ReadRegistry(const std::string& key) {
    PasswordDelay = 15;
    MouseThreshold = 50;
    InPasswordDialog = false;
    HKEY opened = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &opened) != ERROR_SUCCESS) return;
    // From here on, every return closes the key.
    const classlib::RegKey owned(opened);
    std::uint32_t value = 0;
    // A value that cannot be read keeps the default that was set above.
    if (ReadFourBytes(opened, "Password Delay", value)) PasswordDelay = value;
    if (ReadFourBytes(opened, "Mouse Threshold", value)) MouseThreshold = static_cast<int>(value);
}

void ScrSettings::RequestClose() {
    CloseRequested = true;
    // Posted rather than sent: WM_CLOSE reaches CloseCheck only after the message that asked for
    // it has been handled.
    PostMessageA(Window, WM_CLOSE, 0, 0);
}

void ScrSettings::EnterPasswordDialog() {
    InPasswordDialog = true;
    // With InPasswordDialog set, SaverActive is false, so the WM_SETCURSOR sent here shows the
    // arrow at once.
    SendMessageA(Window, WM_SETCURSOR, reinterpret_cast<WPARAM>(Window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

void ScrSettings::LeavePasswordDialog() {
    InPasswordDialog = false;
    SendMessageA(Window, WM_SETCURSOR, reinterpret_cast<WPARAM>(Window), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // The threshold is measured from here, so the cursor's moves during the dialog do not end the
    // saver again.
    GetCursorPos(&StartCursor);
}

// The DWORD subtraction gives the elapsed time across a wrap: StartTick 0xFFFFFF00 and now
// 0x00000100 give 0x200, which is 512 ms against 15000 ms for the default delay.
bool ScrSettings::PasswordDelayPassed(DWORD now) const {
    // 64 bits: a delay of more than 49 days in milliseconds does not wrap.
    return static_cast<std::uint64_t>(static_cast<DWORD>(now - StartTick)) >
           static_cast<std::uint64_t>(PasswordDelay) * 1000;
}

CSaverPasswordServices CSaverPasswordServices::OfThisSystem() {
    CSaverPasswordServices services;
    OSVERSIONINFOA version{};
    version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const BOOL known = GetVersionExA(&version);
#pragma GCC diagnostic pop
    // When GetVersionExA fails the system counts as NT, so no 9x library is loaded and the check
    // passes.
    services.NtFamily = !known || version.dwPlatformId == VER_PLATFORM_WIN32_NT;
    services.PasswordCpl = SystemFolderFile("PASSWORD.CPL");
    services.Mpr = SystemFolderFile("MPR.DLL");
    return services;
}

bool VerifySaverPassword(HWND window, const CSaverPasswordServices& services) {
    if (services.NtFamily) return true;
    const LibraryHandle library = LoadByPath(services.PasswordCpl);
    if (!library) return true;
    using Verify = BOOL(WINAPI*)(HWND);
    const auto verify = reinterpret_cast<Verify>(reinterpret_cast<void (*)()>(GetProcAddress(library.get(), "VerifyScreenSavePwd")));
    if (!verify) return true;
    return verify(window) != FALSE;
}

void ChangeSaverPassword(HWND parent, const CSaverPasswordServices& services) {
    const LibraryHandle library = LoadByPath(services.Mpr);
    if (!library) return;
    using Change = DWORD(WINAPI*)(LPCSTR, HWND, DWORD, LPVOID);
    const auto change = reinterpret_cast<Change>(reinterpret_cast<void (*)()>(GetProcAddress(library.get(), "PwdChangePasswordA")));
    if (change) change("SCRSAVE", parent, 0, nullptr);
}
