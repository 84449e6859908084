// The single-instance helpers against a running instance in another process,
// also one whose window answers nothing (busy or hung).
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "Processes.h"
#include "Singleinstance.h"

namespace {
std::string UniqueName(const char* stem) {
    return stem + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(GetTickCount());
}

bool Logged(const testsupport::InstanceHolder& holder, const std::string& line) {
    return ("\n" + holder.Log()).find("\n" + line + "\n") != std::string::npos;
}
}  // namespace

TEST(SingleInstance, TheMutexTellsASecondInstance) {
    const std::string mutex = UniqueName("ZelvoSingleInstanceTest");
    testsupport::InstanceHolder holder(mutex, UniqueName("ZelvoSingleInstanceHolder"));
    ASSERT_TRUE(holder.Ready());
    EXPECT_TRUE(IsAlreadyRunning(mutex));
    EXPECT_FALSE(IsAlreadyRunning(UniqueName("ZelvoSingleInstanceFree")));
}

TEST(SingleInstance, ActivationNeverWaitsOnAHungWindow) {
    // The holder's window answers nothing for 2 s: the call must be back long before,
    // and the request still reaches the window once it answers again.
    const DWORD kHang = 2000;
    const struct { const char* what; bool minimised; } cases[] = {
        {"minimised: restored", true},
        {"not minimised: brought to the top", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string title = UniqueName("ZelvoHungHolder");
        testsupport::InstanceHolder holder(UniqueName("ZelvoHungMutex"), title,
                                           c.minimised ? testsupport::HolderWindow::Minimised
                                                       : testsupport::HolderWindow::Shown,
                                           kHang);
        ASSERT_TRUE(holder.Ready());
        ASSERT_EQ(IsIconic(holder.Window()) != FALSE, c.minimised);
        ActivateRunningInstance(title);
        EXPECT_FALSE(Logged(holder, "awake")) << "the call waited for the hung window";
        EXPECT_TRUE(holder.WaitForLog("awake", kHang + 10000));
        EXPECT_TRUE(holder.WaitForLog("activate")) << holder.Log();
        if (c.minimised) {
            EXPECT_TRUE(testsupport::PumpUntil([&] { return !IsIconic(holder.Window()); }, 5000));
        }
    }
}

TEST(SingleInstance, NoWindowOfThatTitleIsNothing) {
    ActivateRunningInstance(UniqueName("ZelvoNoSuchWindow"));
}
