#include "Controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "Application.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DialogWatch.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Memo.h"
#include "MonthCalendar.h"
#include "Seams.h"
#include "StdCtrls.h"

using namespace classlib;
using namespace testsupport;

namespace {

constexpr UINT kProbe = WM_APP + 1;  // a message no class here knows

// A control of either kind of window class whose own WndProc counts kProbe and
// raises on it when told to, leaving every other message to TControl.
template <typename Base>
class TProbed : public Base {
public:
    using Base::Base;
    int probes = 0;
    std::function<void()> raise;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kProbe) return Base::WndProc(message, wParam, lParam);
        ++probes;
        if (raise) raise();
        return 7;
    }
};

std::string WindowText(HWND window) {
    char text[64] = {};
    SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

}  // namespace

// Every control the library makes, whatever its window class, is found from its
// handle while it lives, and its window goes with it.
TEST(ControlTest, EveryKindOfControlIsFoundFromItsHandle) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    const struct {
        const char* kind;
        std::function<TControl*(TForm*)> make;
    } cases[] = {
        {"form (own class)", [](TForm*) { return Create<TForm>(nullptr); }},
        {"panel (own class)", [](TForm* f) { return new TPanel(f); }},
        {"button (BUTTON)", [](TForm* f) { return new TButton(f); }},
        {"bit button (owner-drawn BUTTON)", [](TForm* f) { return new TBitBtn(f); }},
        {"memo (EDIT)", [](TForm* f) { return new TMemo(f); }},
        {"progress bar (common control)", [](TForm* f) { return new TProgressBar(f); }},
        {"month calendar (common control)", [](TForm* f) { return new TMonthCalendar(f); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TControl* control = c.make(form.get());
        const HWND window = control->Handle();
        ASSERT_TRUE(IsWindow(window));
        EXPECT_EQ(control, TControl::FromHandle(window));
        Free(control);
        EXPECT_FALSE(IsWindow(window));
        EXPECT_EQ(nullptr, TControl::FromHandle(window));
    }
    EXPECT_EQ(nullptr, TControl::FromHandle(nullptr));
    EXPECT_EQ(nullptr, TControl::FromHandle(GetDesktopWindow()));
    EXPECT_EQ(nullptr, TControl::FromHandle(Application->Handle()));  // not a control
}

// A memo made again for another alignment: the object moves to the new window.
TEST(ControlTest, AWindowMadeAgainTakesTheObjectAlong) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* memo = new TMemo(form.get());
    memo->SetText("kept");
    const HWND old = memo->Handle();
    memo->SetAlignment(taCenter);
    EXPECT_NE(old, memo->Handle());
    EXPECT_FALSE(IsWindow(old));
    EXPECT_EQ(memo, TControl::FromHandle(memo->Handle()));
    EXPECT_EQ("kept", memo->Text());
}

// A control's own WndProc sees its messages whether its class is ours or the
// system's; the class still does the rest. An exception there is shown as any
// handler's and the control goes on.
TEST(ControlTest, OwnMessagesReachTheControlAndItsExceptionsAreShown) {
    ScopedApplication app;
    Application->SetTitle("ZelvoControls");
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* panel = new TProbed<TPanel>(form.get());
    auto* button = new TProbed<TButton>(form.get());
    button->SetCaption("Go");
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    const struct {
        const char* kind;
        TControl* control;
        int* probes;
        std::function<void()>* raise;
    } cases[] = {
        {"own class", panel, &panel->probes, &panel->raise},
        {"system class", button, &button->probes, &button->raise},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(7, SendMessageA(c.control->Handle(), kProbe, 0, 0));
        EXPECT_EQ(1, *c.probes);

        *c.raise = [] { throw Exception("Probe refused"); };
        DialogAnswerer answerer;
        EXPECT_EQ(0, SendMessageA(c.control->Handle(), kProbe, 0, 0));
        ASSERT_EQ(1u, answerer.Count());
        EXPECT_EQ("Probe refused.", answerer.Dialogs()[0].text);
        EXPECT_EQ("ZelvoControls", answerer.Dialogs()[0].caption);
        *c.raise = nullptr;
        EXPECT_EQ(7, SendMessageA(c.control->Handle(), kProbe, 0, 0));
        EXPECT_EQ(3, *c.probes);
    }
    // The button's class still keeps its text and clicks reach OnClick through the form.
    EXPECT_EQ("Go", WindowText(button->Handle()));
    SendMessageA(button->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(1, clicks);
}
