/*
 * Tests the desktop window lookups and the icon cache rebuild against real windows and the
 * registry. First the lookups are checked with no shell desktop present. Then StandInDesktop
 * starts a helper process and polls until it has built the Progman > SHELLDLL_DefView > Internet
 * Explorer_Server chain, and the test compares each lookup with a direct FindWindowEx walk.
 * IniChangeListener owns a popup window whose procedure appends the current "Shell Icon Size"
 * value to a string at every WM_WININICHANGE, reaching it through a static pointer set by the
 * constructor.
 */
#include "Xdesktop.h"

#include <gtest/gtest.h>

#include <string>

#include "Processes.h"
#include "Registryguard.h"
#include "Strings.h"

namespace {
const char kMetricsKey[] = "Control Panel\\Desktop\\WindowMetrics";

// The stand-in desktop of the helper program, with its page window of Active Desktop.
class StandInDesktop {
public:
    StandInDesktop() {
        // The helper gets this process's id and --active-desktop; the loop then polls up to 600
        // times, 50 ms apart (about 30 seconds), and leaves page_ null if the chain never appears.
        process_ = testsupport::ChildProcess::Start(testsupport::Quote(testsupport::ProgramPath("fakedesktop.exe")) +
                                                    " " + std::to_string(GetCurrentProcessId()) + " --active-desktop");
        // Ready once the last of its windows is there.
        for (int i = 0; i < 600 && !page_; ++i) {
            progman_ = FindWindowA("Progman", "Program Manager");
            const HWND view = FindWindowExA(progman_, nullptr, "SHELLDLL_DefView", "");
            page_ = view ? FindWindowExA(view, nullptr, "Internet Explorer_Server", nullptr) : nullptr;
            if (!page_) Sleep(50);
        }
    }
    ~StandInDesktop() {
        // Posting WM_CLOSE to Progman asks the helper to close; the wait gives it up to 10000 ms,
        // and only the wait runs when no Progman was found.
        if (progman_) PostMessageA(progman_, WM_CLOSE, 0, 0);
        process_.Wait(10000);
    }
    HWND Progman() const { return progman_; }
    HWND Page() const { return page_; }

private:
    testsupport::ChildProcess process_;
    HWND progman_ = nullptr, page_ = nullptr;
};

// A top-level window of this thread that notes "Shell Icon Size" at each WM_WININICHANGE.
class IniChangeListener {
public:
    IniChangeListener() {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ZelvoIniChangeListener";
        RegisterClassA(&wc);
        window_ = CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                  wc.hInstance, nullptr);
        // The pointer is static because the window procedure gets no instance; a second listener
        // would take it over.
        seen_ = &seen;
    }
    ~IniChangeListener() {
        DestroyWindow(window_);
        seen_ = nullptr;
    }
    std::string seen;  // the value at each message, "-" when it was missing, joined by "|"

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM w, LPARAM l) {
        if (message == WM_WININICHANGE && seen_) {
            DWORD type = 0;
            std::string bytes;
            // The value is read while the message is handled, so each record shows what the
            // registry held at that moment; building from c_str() drops the trailing null of the
            // stored string.
            const bool has = testsupport::ReadRegistryValue(HKEY_CURRENT_USER, kMetricsKey, "Shell Icon Size", type, bytes);
            *seen_ += (seen_->empty() ? "" : "|") + (has ? std::string(bytes.c_str()) : std::string("-"));
        }
        return DefWindowProcA(window, message, w, l);
    }
    static std::string* seen_;
    HWND window_ = nullptr;
};
std::string* IniChangeListener::seen_ = nullptr;
}  // namespace

TEST(Xdesktop, DesktopWindowsAreFoundByPosition) {
    // Wine shows no shell desktop of its own.
    ASSERT_EQ(nullptr, GetDesktopDefView());
    EXPECT_EQ(nullptr, GetActiveDesktopWindow());

    StandInDesktop desktop;
    ASSERT_NE(nullptr, desktop.Page()) << "the stand-in desktop did not come up";
    const HWND view = FindWindowExA(desktop.Progman(), nullptr, "SHELLDLL_DefView", "");
    EXPECT_EQ(view, GetDesktopDefView());
    EXPECT_EQ(FindWindowExA(view, nullptr, "SysListView32", ""), GetDesktopListView());
    // Its class is spelt in another letter case; a "Static" stands between.
    EXPECT_EQ(desktop.Page(), GetActiveDesktopWindow());
}

TEST(Xdesktop, RebuildIconCacheTellsASmallerSizeThenPutsTheUsersBack) {
    testsupport::SavedRegistryValue saved(HKEY_CURRENT_USER, kMetricsKey, "Shell Icon Size");
    // One below the system icon width, e.g. "31" when SM_CXICON is 32.
    const std::string smaller = classlib::IntToStr(GetSystemMetrics(SM_CXICON) - 1);
    // Runs once with the value absent and once with "48", so both ways of putting it back are
    // checked: removing it and writing it again.
    for (const char* before : {"", "48"}) {
        if (*before)
            saved.SetString(before);
        else
            saved.Remove();
        IniChangeListener listener;
        RebuildIconCache();
        // Two broadcasts are expected: first with the smaller size, then with the user's value, or
        // "-" when there was none.
        EXPECT_EQ(smaller + "|" + (*before ? before : "-"), listener.seen) << before;
        EXPECT_EQ(before, testsupport::ReadRegistryString(HKEY_CURRENT_USER, kMetricsKey, "Shell Icon Size"));
    }
}
