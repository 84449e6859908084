// The picture pacing and its watchdog, tick by tick, with paints of the test that
// run until the test lets them end (or that will not stop when asked).
#include "Scrwindow.h"

#include <gtest/gtest.h>

#include <process.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <string>
#include <memory>
#include <vector>

#include "Exceptions.h"
#include "Application.h"
#include "Processes.h"
#include "Savertest.h"
#include "Scrpreviewimageform.h"
#include "Seams.h"
#include "Timeunit.h"

namespace {

// A paint of the test: it runs until released, or until asked to stop when it
// honours the request, then sets Done as the saver's paint does.
struct TestPaint {
    CPaintState* state = nullptr;
    HANDLE release = nullptr;
    bool honoursStop = true;
    std::atomic<int>* live = nullptr;
    std::atomic<int>* mostLive = nullptr;
};

unsigned __stdcall TestPaintProc(void* context) {
    std::unique_ptr<TestPaint> paint(static_cast<TestPaint*>(context));
    const int now = ++*paint->live;
    for (int most = *paint->mostLive; now > most && !paint->mostLive->compare_exchange_weak(most, now);) {
    }
    while (WaitForSingleObject(paint->release, 2) == WAIT_TIMEOUT)
        if (paint->honoursStop && paint->state->Stop) break;
    --*paint->live;
    paint->state->Done = true;
    return 0;
}

class Pacing : public ::testing::Test {
protected:
    // A paint that honours a stop ends within a few milliseconds; the bound only
    // has to outlast a busy machine's thread scheduling.
    static constexpr DWORD kStopBoundMs = 500;

    Pacing()
        : release_(CreateEventA(nullptr, TRUE, FALSE, nullptr)),
          pacer_(state_, [this](CPaintState& s) { return Start(s); }, kStopBoundMs) {}
    ~Pacing() override {
        SetEvent(release_.get());
        WaitForDone();
    }

    classlib::KernelHandle Start(CPaintState& s) {
        ++starts_;
        if (failStarts_) return classlib::KernelHandle();
        auto* paint = new TestPaint{&s, release_.get(), honoursStop_, &live_, &mostLive_};
        return classlib::KernelHandle(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, TestPaintProc, paint, 0, nullptr)));
    }
    // Lets the running paint end and waits until it has.
    void Release() {
        SetEvent(release_.get());
        WaitForDone();
        ResetEvent(release_.get());
    }
    void WaitForDone() {
        for (int i = 0; i < 500 && !state_.Done; ++i) Sleep(2);
        Sleep(5);  // and its thread has ended
    }
    UINT Tick() { return pacer_.Tick(CTimePeriod(2, CTimeUnit::tuMinute)); }

    classlib::KernelHandle release_;
    CPaintState state_;
    CPaintPacer pacer_;
    int starts_ = 0;
    bool honoursStop_ = true;
    bool failStarts_ = false;
    std::atomic<int> live_{0}, mostLive_{0};
};

}  // namespace

TEST(ScrWaitTime, SecondsOrMinutesWithinOneSecondAndOneDay) {
    const struct { int amount; std::uint32_t unit; UINT ms; } cases[] = {
        {2, CTimeUnit::tuMinute, 120000}, {8, CTimeUnit::tuHour, 8000},  // other units count as seconds
        {8, CTimeUnit::tuSecond, 8000},   {0, CTimeUnit::tuSecond, 1000}, {-5, CTimeUnit::tuSecond, 1000},
        {-5, CTimeUnit::tuMinute, 1000},  {3, CTimeUnit::tuDay, 3000},    {86400, CTimeUnit::tuSecond, 86400000},
        {86401, CTimeUnit::tuSecond, 86400000}, {1441, CTimeUnit::tuMinute, 86400000},
        {INT_MAX, CTimeUnit::tuMinute, 86400000}, {INT_MIN, CTimeUnit::tuMinute, 1000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScrWaitMilliseconds(CTimePeriod(c.amount, c.unit)), c.ms) << c.amount << " unit " << c.unit;
}

TEST_F(Pacing, FirstTickSetsTheTimerAndEachTickAfterAPaintStartsTheNext) {
    EXPECT_EQ(Tick(), 120000u);
    EXPECT_EQ(starts_, 1);
    EXPECT_TRUE(pacer_.PaintRunning());
    EXPECT_FALSE(state_.Done);
    for (int paint = 2; paint <= 4; ++paint) {
        Release();
        EXPECT_EQ(Tick(), 0u);
        EXPECT_EQ(starts_, paint);
        EXPECT_FALSE(state_.Stop);
    }
    EXPECT_EQ(mostLive_, 1);
}

TEST_F(Pacing, TheEleventhTickStopsAStuckPaintAndStartsTheNext) {
    Tick();
    for (int tick = 1; tick <= CPaintPacer::kWatchdogTicks; ++tick) {
        Tick();
        EXPECT_EQ(pacer_.WatchdogCount(), tick);
        EXPECT_FALSE(state_.Stop) << tick;
    }
    EXPECT_EQ(starts_, 1);
    Tick();  // the 11th after the start
    EXPECT_EQ(starts_, 2);
    EXPECT_EQ(pacer_.WatchdogCount(), 0);
    EXPECT_FALSE(state_.Stop);  // the new paint starts without a stop request
    EXPECT_EQ(mostLive_, 1);
}

TEST_F(Pacing, APaintThatWillNotStopIsAskedAgainAtEachTick) {
    honoursStop_ = false;
    Tick();
    for (int tick = 1; tick <= CPaintPacer::kWatchdogTicks + 3; ++tick) Tick();
    EXPECT_EQ(starts_, 1);
    EXPECT_TRUE(state_.Stop);
    EXPECT_TRUE(pacer_.PaintRunning());
    EXPECT_EQ(pacer_.WatchdogCount(), CPaintPacer::kWatchdogTicks + 3);
    Release();
    Tick();
    EXPECT_EQ(starts_, 2);
    EXPECT_FALSE(state_.Stop);
    EXPECT_EQ(mostLive_, 1);
    // Stopping for the end waits for a paint that honours the request.
    honoursStop_ = true;
    Release();
    Tick();
    EXPECT_TRUE(pacer_.StopPaint(5000));
    EXPECT_FALSE(pacer_.PaintRunning());
}

TEST_F(Pacing, AThreadThatCannotBeMadeIsTriedAgainAtTheNextTick) {
    failStarts_ = true;
    Tick();
    EXPECT_FALSE(pacer_.PaintRunning());
    EXPECT_TRUE(state_.Done);
    Tick();
    EXPECT_EQ(starts_, 2);
    failStarts_ = false;
    Tick();
    EXPECT_EQ(starts_, 3);
    EXPECT_TRUE(pacer_.PaintRunning());
}

// The saver's window on the class library's plumbing: "ScrClass" with its black
// background and no cursor of its own, its messages reaching the saver's procedure;
// a window that cannot be made says why.
TEST(SaverWindow, OnTheClassLibrarysWindowAndAWindowNotMadeSaysWhy) {
    testsupport::ScopedApplication application;
    classlib::Application->CreateForm<TScrPreviewImageForm>();
    savertest::TestWindow host(152, 112, RGB(0, 0, 0));
    CScrKernel kernel;
    ScrSettings settings;
    CSaverSession session(smPreview, settings, kernel);
    {
        CSaverWindow window(session);
        window.Create(host.Handle());
        const HWND handle = window.Handle();
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(classlib::ObjectWindow::TargetOf(handle), &window);
        char name[32] = "";
        GetClassNameA(handle, name, sizeof name);
        EXPECT_STREQ(name, "ScrClass");
        EXPECT_EQ(GetClassLongPtrA(handle, GCL_STYLE), static_cast<ULONG_PTR>(CS_HREDRAW | CS_VREDRAW));
        EXPECT_EQ(GetClassLongPtrA(handle, GCLP_HBRBACKGROUND), reinterpret_cast<ULONG_PTR>(GetStockObject(BLACK_BRUSH)));
        EXPECT_EQ(GetClassLongPtrA(handle, GCLP_HCURSOR), 0u);
        EXPECT_EQ(GetParent(handle), host.Handle());
        RECT r{};
        GetWindowRect(handle, &r);
        EXPECT_EQ(r.right - r.left, 152);
        EXPECT_EQ(r.bottom - r.top, 112);
        // WM_CREATE reached the saver's procedure: the window, its timer, the paint's target.
        EXPECT_EQ(settings.Window, handle);
        EXPECT_NE(settings.TimerId, 0u);
        EXPECT_EQ(session.Paint.TargetWindow, handle);
        // Its timer's ticks paint the built-in picture into it.
        const auto painted = [handle] {
            const savertest::Frame frame = savertest::GrabWindow(handle);
            return std::count(frame.pixels.begin(), frame.pixels.end(), 0u) < static_cast<long>(frame.pixels.size()) / 4;
        };
        EXPECT_TRUE(testsupport::PumpUntil(painted, 3000));
        // WM_DESTROY: the timer goes and the message loop is told to end.
        DestroyWindow(handle);
        EXPECT_EQ(settings.TimerId, 0u);
        MSG msg;
        EXPECT_TRUE(PeekMessageA(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
        EXPECT_EQ(window.Handle(), nullptr);
    }
    HWND gone = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    DestroyWindow(gone);
    for (HWND parent : {reinterpret_cast<HWND>(static_cast<std::uintptr_t>(1234)), gone}) {
        const std::string number = std::to_string(reinterpret_cast<std::uintptr_t>(parent));
        CSaverWindow window(session);
        try {
            window.Create(parent);
            ADD_FAILURE() << "made in window " << number;
        } catch (const classlib::EOutOfResources& e) {
            const std::string prefix = "Cannot show the preview in window " + number + ": ";
            EXPECT_EQ(e.Message().compare(0, prefix.size(), prefix), 0) << e.Message();
            EXPECT_GT(e.Message().size(), prefix.size()) << e.Message();
        }
        EXPECT_EQ(window.Handle(), nullptr);
    }
}
