#pragma once
// The settings window run as a program of its own (zelvocfg.exe copied into a test
// install folder) and worked from another process as a user is: clicks and keys
// through the system's input (SendInput, to the window in front), the window's
// answer to WM_NULL within a time, the focus as the system tells it
// (GetGUIThreadInfo), page buttons and tabs found on the screen.
#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DialogWatch.h"
#include "InstallFolder.h"
#include "Keyboard.h"
#include "Outsidewindow.h"
#include "Pagetests.h"
#include "Processes.h"

namespace outsidesettings {

using pagetests::Descendants;

// Shown and enabled with every parent below its top-level window: where a user sees
// the focus.
inline bool ShownAndEnabled(HWND window) {
    if (!window || !IsWindow(window)) return false;
    for (HWND w = window; GetWindowLongPtrA(w, GWL_STYLE) & WS_CHILD; w = GetParent(w))
        if (!IsWindowVisible(w) || !IsWindowEnabled(w)) return false;
    return true;
}

// A key as the keyboard gives it, with Shift and Alt held around it when asked.
struct Key {
    WORD key;
    bool shift = false, alt = false;
    std::string Name() const {
        std::string name = alt ? "Alt+" : shift ? "Shift+" : "";
        if (key >= 'A' && key <= 'Z') return name + static_cast<char>(key);
        if (key >= '0' && key <= '9') return name + static_cast<char>(key);
        switch (key) {
        case VK_TAB: return name + "Tab";
        case VK_SPACE: return name + "Space";
        case VK_RETURN: return name + "Enter";
        case VK_ESCAPE: return name + "Esc";
        default: return name + std::to_string(key);
        }
    }
};

class RunningWindow {
public:
    // Starts zelvocfg.exe in the install folder (copied in first when it is not there)
    // and waits until its window shows and answers.
    explicit RunningWindow(const testsupport::TempInstallFolder& install) {
        const std::string program =
            install.Exists("zelvocfg.exe") ? install.File("zelvocfg.exe") : install.CopyProgram("zelvocfg.exe");
        if (program.empty()) return;
        process_ = testsupport::ChildProcess::Start(testsupport::Quote(program), install.Path());
        if (!process_.Started()) return;
        const DWORD start = GetTickCount();
        for (HWND w = nullptr; GetTickCount() - start < 30000; Sleep(20)) {
            w = FindWindowA("TMainForm", "Zelvo! config");
            DWORD pid = 0;
            if (w) GetWindowThreadProcessId(w, &pid);
            if (w && pid == process_.Id() && IsWindowVisible(w) && Answers(30000)) {
                form_ = w;
                break;
            }
        }
    }
    RunningWindow(const RunningWindow&) = delete;
    RunningWindow& operator=(const RunningWindow&) = delete;

    bool Started() const { return form_ != nullptr; }
    HWND Form() const { return form_; }
    testsupport::ChildProcess& Process() { return process_; }
    DWORD ProcessId() const { return process_.Id(); }
    // Only the boxes of this window's process.
    testsupport::DialogFilter Boxes() const {
        testsupport::DialogFilter filter;
        filter.processId = process_.Id();
        return filter;
    }

    // Whether the window answers WM_NULL within the time, twice: the second after
    // what the first let the window take from its queue.
    bool Answers(DWORD timeoutMs = 1000) const {
        const HWND w = form_ ? form_ : FindWindowA("TMainForm", "Zelvo! config");
        for (int i = 0; i < 2; ++i) {
            DWORD_PTR answer = 0;
            if (!w || !SendMessageTimeoutA(w, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &answer)) return false;
        }
        return true;
    }
    // After input: waits until the window is its program's active window again (no
    // box, which the answerer closes, and no launcher window up) for two checks in a
    // row, up to 10 s; false only when it stops answering within a second.
    bool Settle() const {
        const DWORD start = GetTickCount();
        for (int quiet = 0; quiet < 2 && GetTickCount() - start < 10000;) {
            Sleep(15);
            if (!Answers()) return false;
            quiet = ActiveWindow() == form_ && testsupport::FindDialogs(Boxes()).empty() ? quiet + 1 : 0;
        }
        return true;
    }

    HWND ActiveWindow() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(GetWindowThreadProcessId(form_, nullptr), &info) ? info.hwndActive : nullptr;
    }
    HWND Focus() const {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        return GetGUIThreadInfo(GetWindowThreadProcessId(form_, nullptr), &info) ? info.hwndFocus : nullptr;
    }
    std::string Title() const { return outsidewindow::TextOf(outsidewindow::TitleOf(form_)); }

    // The window in front, so that the system's input goes to it.
    void BringToFront() const {
        if (GetForegroundWindow() != form_) SetForegroundWindow(form_);
    }
    void ClickAt(HWND window, POINT at) const {
        BringToFront();
        ClientToScreen(window, &at);
        SetCursorPos(at.x, at.y);
        for (DWORD flag : {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP}) {
            INPUT input{};
            input.type = INPUT_MOUSE;
            input.mi.dwFlags = flag;
            SendInput(1, &input, sizeof input);
        }
    }
    void Press(const Key& k) const {
        BringToFront();
        testsupport::SendKey(k.key, k.shift, k.alt);
    }

    // The page's button clicked; true once the title shows the page and the window
    // is settled.
    bool TurnToPage(int page) const {
        POINT at;
        const HWND panel = outsidewindow::PageButtonTarget(form_, page, at);
        if (!panel) return false;
        ClickAt(panel, at);
        return Settle() && Title() == framelayout::kPageCaptions[page];
    }
    // The tab controls shown, those with tabs, largest first (a page's own tabs before
    // the glass pane's inside them).
    std::vector<HWND> TabControls() const {
        std::vector<HWND> tabs;
        for (HWND w : Descendants(form_))
            if (outsidewindow::ClassOf(w) == WC_TABCONTROLA && ShownAndEnabled(w) &&
                SendMessageA(w, TCM_GETITEMCOUNT, 0, 0) > 0)
                tabs.push_back(w);
        auto area = [](HWND w) {
            RECT r;
            GetWindowRect(w, &r);
            return (r.right - r.left) * (r.bottom - r.top);
        };
        std::sort(tabs.begin(), tabs.end(), [&](HWND a, HWND b) { return area(a) > area(b); });
        return tabs;
    }
    // A tab clicked in its middle; true once it is selected and the window is settled.
    bool PickTab(HWND tabs, int tab) {
        RECT r{};
        if (!TabRect(tabs, tab, r)) return false;
        ClickAt(tabs, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
        return Settle() && SendMessageA(tabs, TCM_GETCURSEL, 0, 0) == tab;
    }

    // A button of the window clicked as the mouse does, found by its caption as
    // written ("Save && E&xit"); false when there is none shown.
    bool ClickButton(const std::string& caption) const {
        for (HWND w : Descendants(form_))
            if (outsidewindow::ClassOf(w) == "Button" && outsidewindow::TextOf(w) == caption && ShownAndEnabled(w)) {
                RECT r;
                GetClientRect(w, &r);
                ClickAt(w, POINT{r.right / 2, r.bottom / 2});
                return true;
            }
        return false;
    }
    // Closes the window by its Cancel button; true once the program ended.
    bool Cancel() { return ClickButton("Cancel") && process_.Wait(15000); }

private:
    // A tab's place, read through a block in the window's process (the message
    // writes to a pointer there).
    bool TabRect(HWND tabs, int tab, RECT& r) {
        HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, process_.Id());
        if (!process) return false;
        void* remote = VirtualAllocEx(process, nullptr, sizeof r, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
        bool got = remote && SendMessageA(tabs, TCM_GETITEMRECT, static_cast<WPARAM>(tab),
                                          reinterpret_cast<LPARAM>(remote)) &&
                   ReadProcessMemory(process, remote, &r, sizeof r, nullptr);
        if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
        CloseHandle(process);
        return got;
    }

    testsupport::ChildProcess process_;
    HWND form_ = nullptr;
};

}  // namespace outsidesettings
