#include "ExtCtrls.h"

#include <gtest/gtest.h>

#include "Application.h"
#include "DialogWatch.h"
#include "Processes.h"
#include "Seams.h"

using namespace classlib;
using namespace testsupport;

namespace {

// The timers' message-only windows of this thread.
int TimerWindows() {
    int count = 0;
    for (HWND w = FindWindowExA(HWND_MESSAGE, nullptr, "TTimerWindow", nullptr); w;
         w = FindWindowExA(HWND_MESSAGE, w, "TTimerWindow", nullptr))
        if (GetWindowThreadProcessId(w, nullptr) == GetCurrentThreadId()) ++count;
    return count;
}

}  // namespace

TEST(TimerTest, ItsWindowGoesWithTheTimer) {
    const int before = TimerWindows();
    {
        Owned<TTimer> timer = MakeOwned<TTimer>(nullptr);
        EXPECT_EQ(before + 1, TimerWindows());
        auto* owned = new TTimer(timer.get());  // freed by its owner
        (void)owned;
        EXPECT_EQ(before + 2, TimerWindows());
    }
    EXPECT_EQ(before, TimerWindows());
}

// An exception of OnTimer is shown (while the box is up the timer still ticks) and
// the timer goes on.
TEST(TimerTest, HandlerExceptionIsShownAndTheTimerGoesOn) {
    ScopedApplication app;
    Owned<TTimer> timer = MakeOwned<TTimer>(nullptr);
    timer->SetInterval(20);
    int ticks = 0;
    timer->OnTimer = [&](TObject*) {
        if (++ticks == 1) throw Exception("Tick refused");
    };
    DialogAnswerer answerer;
    EXPECT_TRUE(PumpUntil([&] { return answerer.Count() == 1 && ticks >= 4; }, 10000));
    ASSERT_EQ(1u, answerer.Count());
    EXPECT_EQ("Tick refused.", answerer.Dialogs()[0].text);
}
