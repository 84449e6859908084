#include "Desktopctrl.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <string>

#include "Processes.h"

using kx::win::CDesktopCtrl;

namespace {
// The instance keeps the first windows it finds for the program's life, so the
// stand-in desktop is started once for this test program, in a process of its own,
// after looking for it while it is missing.
class FakeDesktop : public ::testing::Environment {
public:
    // Stays null until the environment's SetUp runs; the tests check it before reading any member.
    static FakeDesktop* Get() { return instance_; }
    // Starting at 1 rather than null means that if SetUp never reaches its search, the
    // expectations of null fail rather than pass by default.
    CDesktopCtrl* beforeFirst = reinterpret_cast<CDesktopCtrl*>(1);
    CDesktopCtrl* beforeSecond = reinterpret_cast<CDesktopCtrl*>(1);
    CDesktopCtrl* after = nullptr;

    void SetUp() override {
        instance_ = this;
        beforeFirst = CDesktopCtrl::GetInstance();
        // A second search while the desktop is still missing shows that a failed search is not
        // kept as the instance's result.
        beforeSecond = CDesktopCtrl::GetInstance();
        // The command line is the quoted program path followed by this process's id.
        std::string line = "\"" + testsupport::ProgramPath("fakedesktop.exe") + "\" " +
                           std::to_string(GetCurrentProcessId());
        STARTUPINFOA startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info = {};
        // If the process cannot start, process_ and after stay null, so every fixture test fails
        // in its SetUp and TearDown does nothing.
        if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
            return;
        CloseHandle(info.hThread);
        process_ = info.hProcess;
        // The wait lasts at most 30 seconds, and the loop below keeps polling in any case.
        WaitForInputIdle(process_, 30000);
        // At most 600 tries 50 ms apart, about 30 seconds, before after is left null.
        for (int i = 0; i < 600 && !after; ++i) {
            after = CDesktopCtrl::GetInstance();
            if (!after) Sleep(50);
        }
    }
    void TearDown() override {
        if (!process_) return;
        if (after) PostMessageA(after->ProgmanWindow(), WM_CLOSE, 0, 0);
        if (WaitForSingleObject(process_, 10000) != WAIT_OBJECT_0) TerminateProcess(process_, 1);
        CloseHandle(process_);
    }

private:
    static FakeDesktop* instance_;
    HANDLE process_ = nullptr;
};
FakeDesktop* FakeDesktop::instance_ = nullptr;
::testing::Environment* const kFakeDesktop = ::testing::AddGlobalTestEnvironment(new FakeDesktop);

class DesktopctrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT_NE in SetUp ends the test before its body runs when no instance was found.
        desktop_ = FakeDesktop::Get() ? FakeDesktop::Get()->after : nullptr;
        ASSERT_NE(nullptr, desktop_) << "the stand-in desktop did not come up";
    }
    // The instance lasts for the whole program, so the visibility one test changes is restored
    // here before the next test runs.
    void TearDown() override {
        if (!desktop_) return;
        desktop_->ShowProgman(true);
        desktop_->ShowIcons(true);
    }
    // Both colours are read straight from the icon list view with the list view messages, not
    // through CDesktopCtrl.
    COLORREF TextColor() const { return static_cast<COLORREF>(SendMessageA(desktop_->IconListView(), LVM_GETTEXTCOLOR, 0, 0)); }
    COLORREF TextBkColor() const { return static_cast<COLORREF>(SendMessageA(desktop_->IconListView(), LVM_GETTEXTBKCOLOR, 0, 0)); }

    CDesktopCtrl* desktop_ = nullptr;
};

std::string ClassOf(HWND window) {
    // Names and titles longer than 63 characters are cut off; every name compared here is shorter.
    char name[64] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}
std::string TitleOf(HWND window) {
    char text[64] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}
}  // namespace

TEST(Desktopctrl, NullWhileTheDesktopIsMissingFoundOnceItExists) {
    ASSERT_NE(nullptr, FakeDesktop::Get());
    EXPECT_EQ(nullptr, FakeDesktop::Get()->beforeFirst);
    EXPECT_EQ(nullptr, FakeDesktop::Get()->beforeSecond);  // searched again, still missing
    ASSERT_NE(nullptr, FakeDesktop::Get()->after);
    // Once found, GetInstance keeps returning the same pointer.
    EXPECT_EQ(FakeDesktop::Get()->after, CDesktopCtrl::GetInstance());
}

TEST_F(DesktopctrlTest, FindsTheThreeWindowsByClassAndTitle) {
    EXPECT_EQ(FindWindowA("Progman", "Program Manager"), desktop_->ProgmanWindow());
    EXPECT_EQ("SHELLDLL_DefView", ClassOf(desktop_->ShellViewWindow()));
    EXPECT_EQ(desktop_->ProgmanWindow(), GetParent(desktop_->ShellViewWindow()));
    EXPECT_EQ("SysListView32", ClassOf(desktop_->IconListView()));
    EXPECT_EQ(desktop_->ShellViewWindow(), GetParent(desktop_->IconListView()));
    // A search without a title would have found the titled view first.
    ASSERT_EQ("decoy", TitleOf(FindWindowExA(desktop_->ProgmanWindow(), nullptr, "SHELLDLL_DefView", nullptr)));
    // The chosen view is the untitled one, even though it is not the first SHELLDLL_DefView child.
    EXPECT_EQ("", TitleOf(desktop_->ShellViewWindow()));
}

TEST_F(DesktopctrlTest, ShowsAndHidesDesktopAndIcons) {
    // Hiding the icons leaves the Progman window visible.
    desktop_->ShowIcons(false);
    EXPECT_FALSE(IsWindowVisible(desktop_->IconListView()));
    EXPECT_TRUE(IsWindowVisible(desktop_->ProgmanWindow()));
    desktop_->ShowIcons(true);
    EXPECT_TRUE(IsWindowVisible(desktop_->IconListView()));
    desktop_->ShowProgman(false);
    EXPECT_FALSE(IsWindowVisible(desktop_->ProgmanWindow()));
    // Showing Progman again also leaves the icon list visible, since ShowIcons(true) came first.
    desktop_->ShowProgman(true);
    EXPECT_TRUE(IsWindowVisible(desktop_->ProgmanWindow()));
    EXPECT_TRUE(IsWindowVisible(desktop_->IconListView()));
}

TEST_F(DesktopctrlTest, ColoursReachTheListViewUnconverted) {
    // The COLORREF values pass through unchanged, and setting the background leaves the text
    // colour as it was.
    desktop_->SetIconTextColor(0x00123456);
    EXPECT_EQ(0x00123456u, TextColor());
    desktop_->SetIconTextBkColor(0x00ABCDEF);
    EXPECT_EQ(0x00ABCDEFu, TextBkColor());
    EXPECT_EQ(0x00123456u, TextColor());

    desktop_->SetIconTextTransparent(true);
    // Transparent text sets the background to CLR_NONE. Turning it off restores the system
    // background colour, not the earlier 0x00ABCDEF.
    EXPECT_EQ(CLR_NONE, TextBkColor());
    desktop_->SetIconTextTransparent(false);
    EXPECT_EQ(GetSysColor(COLOR_BACKGROUND), TextBkColor());
}
