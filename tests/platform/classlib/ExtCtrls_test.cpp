#include "ExtCtrls.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "Application.h"
#include "Forms.h"
#include "Graphics.h"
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

// A panel without a caption carries a font it never shows (a colour swatch holding
// a font, say): its picture is the same for any font, a huge one too, the font comes
// back as given, and a font given to its parent later leaves it alone.
TEST(PanelTest, CarriesAFontItDoesNotShow) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* panel = new TPanel(form.get());
    panel->SetBounds(0, 0, 60, 20);
    panel->SetColor(clYellow);
    auto picture = [panel] {
        TBitmap b(60, 20);
        SendMessageA(panel->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(b.Canvas().Handle()), PRF_CLIENT);
        std::vector<std::uint32_t> pixels;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) pixels.push_back(b.Pixel32(x, y));
        return pixels;
    };
    const std::vector<std::uint32_t> before = picture();
    TFont huge;
    huge.Name = "Arial";
    huge.Size = 5000;
    huge.Style = {fsBold, fsItalic};
    huge.Color = clRed;
    panel->SetFont(huge);
    EXPECT_TRUE(panel->Font() == huge);
    EXPECT_FALSE(panel->ParentFont());
    EXPECT_EQ(before, picture());
    TFont other;
    other.Size = 20;
    form->SetFont(other);
    EXPECT_TRUE(panel->Font() == huge);
    EXPECT_EQ(before, picture());
}
