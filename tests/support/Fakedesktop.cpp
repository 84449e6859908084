#include "Fakedesktop.h"

#include <windows.h>

#include "Desktopctrl.h"

namespace testsupport {

kx::win::CDesktopCtrl* FakeDesktopEnvironment::desktop_ = nullptr;

bool FakeDesktopEnvironment::Register() {
    static const bool registered = (::testing::AddGlobalTestEnvironment(new FakeDesktopEnvironment), true);
    return registered;
}

void FakeDesktopEnvironment::SetUp() {
    child_ = ChildProcess::Start(Quote(ProgramPath("fakedesktop.exe")) + " " + std::to_string(GetCurrentProcessId()));
    if (!child_.Started()) return;
    WaitForInputIdle(child_.Handle(), 30000);
    // Polls up to 600 times at 50 ms, about 30 s; desktop_ stays null if the windows never appear.
    for (int i = 0; i < 600 && !desktop_; ++i) {
        desktop_ = kx::win::CDesktopCtrl::GetInstance();
        if (!desktop_) Sleep(50);
    }
}

void FakeDesktopEnvironment::TearDown() {
    if (desktop_) PostMessageA(desktop_->ProgmanWindow(), WM_CLOSE, 0, 0);
    child_.Wait(10000);
}

}  // namespace testsupport
