/*
 * Finds the shell's desktop windows by going down from the "ProgMan" window through first
 * children, then across siblings. RebuildIconCache briefly writes a changed icon size, broadcasts
 * it, then restores the exact previous value and type and broadcasts again.
 */
#include "Xdesktop.h"

#include <string>

#include "Handles.h"
#include "Strings.h"

namespace {

const char kMetricsKey[] = "Control Panel\\Desktop\\WindowMetrics";
const char kIconSize[] = "Shell Icon Size";

void BroadcastIniChange() {
    DWORD_PTR result = 0;
    // SMTO_ABORTIFHUNG with a 5000 ms limit keeps a hung window from stalling the broadcast; the
    // result is not used.
    SendMessageTimeoutA(HWND_BROADCAST, WM_WININICHANGE, 0, 0, SMTO_ABORTIFHUNG, 5000, &result);
}

}  // namespace

HWND GetDesktopDefView() {
    const HWND progman = FindWindowA("ProgMan", nullptr);
    return progman ? GetWindow(progman, GW_CHILD) : nullptr;
}

HWND GetDesktopListView() {
    const HWND view = GetDesktopDefView();
    return view ? GetWindow(view, GW_CHILD) : nullptr;
}

HWND GetActiveDesktopWindow() {
    const HWND list = GetDesktopListView();
    for (HWND window = list ? GetWindow(list, GW_HWNDNEXT) : nullptr; window;
         window = GetWindow(window, GW_HWNDNEXT)) {
        char name[257] = {};
        // The buffer is larger than the count passed, so the name is always terminated.
        GetClassNameA(window, name, 256);
        if (classlib::SameText(name, "Internet Explorer_Server")) return window;
    }
    return nullptr;
}

void RebuildIconCache() {
    HKEY opened = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kMetricsKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
        return;
    classlib::RegKey key(opened);
    // The user's value exactly as it is, to be put back.
    DWORD type = REG_NONE, size = 0;
    // This first query passes no buffer and only learns whether the value exists and how large it
    // is; the second query fills a buffer of that size.
    const bool had = RegQueryValueExA(key.get(), kIconSize, nullptr, &type, nullptr, &size) == ERROR_SUCCESS;
    std::string old(size, '\0');
    if (had && size > 0)
        RegQueryValueExA(key.get(), kIconSize, nullptr, &type, reinterpret_cast<BYTE*>(&old[0]), &size);

    // With a 32-pixel icon width the value written is "31", stored with its terminator.
    const std::string smaller = classlib::IntToStr(GetSystemMetrics(SM_CXICON) - 1);
    RegSetValueExA(key.get(), kIconSize, 0, REG_SZ, reinterpret_cast<const BYTE*>(smaller.c_str()),
                   static_cast<DWORD>(smaller.size() + 1));
    BroadcastIniChange();
    if (had)
        RegSetValueExA(key.get(), kIconSize, 0, type, reinterpret_cast<const BYTE*>(old.data()), size);
    else
        RegDeleteValueA(key.get(), kIconSize);
    BroadcastIniChange();
}
