/*
 * Feeds keyboard input in three ways. WM_CHAR and WM_PASTE are sent and handled before return, and
 * key messages are posted to a window's queue. SendInput injects system-wide input, which goes to
 * whichever window has the focus.
 */
#include "Keyboard.h"

#include <cstring>
#include <vector>

namespace testsupport {

void TypeChars(HWND window, const std::string& text) {
    // Each char goes through unsigned char so bytes above 127 are not sign-extended; lParam 1 is a
    // repeat count of one.
    for (char c : text) SendMessageA(window, WM_CHAR, static_cast<unsigned char>(c), 1);
}

bool PasteText(HWND window, const std::string& text) {
    // Fails while another window holds the clipboard; the text is copied with its terminator, and
    // the memory is freed here only if SetClipboardData refused it.
    if (!OpenClipboard(window)) return false;
    EmptyClipboard();
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, text.size() + 1);
    bool set = false;
    if (data) {
        std::memcpy(GlobalLock(data), text.c_str(), text.size() + 1);
        GlobalUnlock(data);
        set = SetClipboardData(CF_TEXT, data) != nullptr;  // the clipboard owns it now
        if (!set) GlobalFree(data);
    }
    CloseClipboard();
    // The clipboard is closed first so the window can open it to read the text.
    if (set) SendMessageA(window, WM_PASTE, 0, 0);
    return set;
}

void PostKeyPress(HWND window, WORD key) {
    PostMessageA(window, WM_KEYDOWN, key, 1);
    // Bits 30 and 31 of the key-up lParam mark the key as previously down and now released.
    PostMessageA(window, WM_KEYUP, key, 1 | (3u << 30));
}

void PostAltKey(HWND window, char letter) {
    const WORD key = static_cast<WORD>(VkKeyScanA(letter) & 0xFF);
    // The low byte of VkKeyScanA is the virtual key; bit 29 says Alt is held, so the window sees
    // Alt+letter as a system key.
    const LPARAM scan = static_cast<LPARAM>(MapVirtualKeyA(key, 0)) << 16, alt = 1 << 29;
    PostMessageA(window, WM_SYSKEYDOWN, key, 1 | scan | alt);
    PostMessageA(window, WM_SYSKEYUP, key, 1 | scan | alt | (3u << 30));
}

void SendKey(WORD key, bool shift, bool alt, bool ctrl) {
    std::vector<INPUT> keys;
    auto add = [&keys](WORD vk, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        keys.push_back(input);
    };
    // Modifiers go down before the key and come up after it in reverse order, all in one SendInput
    // call, so Ctrl+Shift+S arrives as one chord.
    if (alt) add(VK_MENU, false);
    if (ctrl) add(VK_CONTROL, false);
    if (shift) add(VK_SHIFT, false);
    add(key, false);
    add(key, true);
    if (shift) add(VK_SHIFT, true);
    if (ctrl) add(VK_CONTROL, true);
    if (alt) add(VK_MENU, true);
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

namespace {
void SendKeyEvent(WORD key, DWORD flags) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = flags;
    SendInput(1, &input, sizeof(INPUT));
}
}  // namespace

// Lets a key be held across other actions; each SendKeyDown needs a matching SendKeyUp, or the key
// stays down.
void SendKeyDown(WORD key) { SendKeyEvent(key, 0); }
void SendKeyUp(WORD key) { SendKeyEvent(key, KEYEVENTF_KEYUP); }

}  // namespace testsupport
