#include "Controls.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Application.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "Dialogs.h"
#include "DialogWatch.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "Graphics.h"
#include "Keyboard.h"
#include "Memo.h"
#include "MonthCalendar.h"
#include "Mouse.h"
#include "Processes.h"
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

// WM_CLOSE, from another program or from a multi-line edit's Esc to its parent, never
// destroys a control's window under its object; the form itself still closes.
TEST(ControlTest, AControlIsNeverClosedButItsFormIs) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* pages = new TPageControl(form.get());
    auto* sheet = new TTabSheet(pages);
    const struct {
        const char* kind;
        TControl* control;
    } cases[] = {
        {"panel (own class)", new TPanel(form.get())},
        {"tab sheet (own class)", sheet},
        {"page control (common control)", pages},
        {"edit (EDIT)", new TEdit(sheet)},
        {"memo (EDIT)", new TMemo(sheet)},
        {"button (BUTTON)", new TButton(form.get())},
    };
    form->Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const HWND window = c.control->Handle();
        PostMessageA(window, WM_CLOSE, 0, 0);
        Application->ProcessMessages();
        EXPECT_TRUE(IsWindow(window));
        EXPECT_EQ(c.control, TControl::FromHandle(window));
    }
    const HWND formWindow = form->Handle();
    EXPECT_TRUE(IsWindowVisible(formWindow));
    PostMessageA(formWindow, WM_CLOSE, 0, 0);
    Application->ProcessMessages();
    EXPECT_FALSE(IsWindowVisible(formWindow));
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

// Controls made and filled in a panel whose painting is held show, painted, once the
// hold ends, and are in the tab order in the order made; a panel not shown stays hidden
// (giving a window its redraw back would show it).
TEST(ControlTest, AHeldPanelShowsItsControlsPaintedWhenTheHoldEnds) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->SetBounds(40, 40, 300, 200);
    form->Show();
    for (const bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "shown panel" : "hidden panel");
        auto* panel = new TPanel(form.get());
        panel->SetBounds(0, 0, 280, 160);
        panel->SetVisible(shown);
        Application->ProcessMessages();
        std::vector<TControl*> made;
        {
            const THeldRedraw held(panel);
            made.push_back(new TButton(panel));
            made.push_back(new TCheckBox(panel));
            made.push_back(new TEdit(panel));
            made.push_back(new TComboBox(panel));
            for (size_t i = 0; i < made.size(); ++i) {
                made[i]->SetBounds(8, 8 + 30 * static_cast<int>(i), 120, 25);
                made[i]->SetCaption("c");
            }
            Application->ProcessMessages();
        }
        Application->ProcessMessages();
        EXPECT_EQ(shown, IsWindowVisible(panel->Handle()) != FALSE);
        HWND expected = GetWindow(panel->Handle(), GW_CHILD);
        for (TControl* control : made) {
            EXPECT_EQ(expected, control->Handle());
            expected = GetWindow(control->Handle(), GW_HWNDNEXT);
            if (!shown) continue;
            EXPECT_TRUE(IsWindowVisible(control->Handle()));
            EXPECT_FALSE(GetUpdateRect(control->Handle(), nullptr, FALSE));  // painted
        }
        EXPECT_EQ(nullptr, expected);
    }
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

namespace {
// The parent's pixel at a point of its client area, as painted into a bitmap.
std::uint32_t Printed(TControl* parent, int x, int y) {
    TBitmap picture(parent->ClientWidth(), parent->ClientHeight());
    SendMessageA(parent->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(picture.Canvas().Handle()), PRF_CLIENT);
    return picture.Pixel32(x, y) & 0xFFFFFF;
}
// A picture of one colour.
void SetFilled(TImage* image, int w, int h, TColor colour) {
    TBitmap b(w, h);
    b.Canvas().Brush.Color = colour;
    b.Canvas().FillRect(Rect(0, 0, w, h));
    image->SetPicture(b);
}
}  // namespace

// Graphic controls have no window: the parent paints them in the order they were
// made, and hands a click to the topmost visible, enabled one under the mouse.
TEST(ControlTest, GraphicControlsArePaintedAndClickedByTheirParent) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->SetClientSize(200, 100);
    auto* panel = new TPanel(form.get());
    panel->SetBounds(0, 0, 200, 100);
    panel->SetBevelOuter(bvNone);
    panel->SetColor(clWhite);
    auto* back = new TImage(panel);
    back->SetBounds(10, 10, 80, 60);
    SetFilled(back, 80, 60, clBlue);
    auto* over = new TImage(panel);
    over->SetBounds(30, 20, 40, 40);
    SetFilled(over, 40, 40, clRed);
    auto* label = new TLabel(panel);
    label->SetCaption("WWW");
    label->SetBounds(120, 10, label->Width(), label->Height());
    label->SetColor(clYellow);
    EXPECT_EQ(nullptr, back->Handle());
    EXPECT_EQ(nullptr, label->Handle());
    EXPECT_EQ(panel->Handle(), label->ShowingWindow());

    EXPECT_EQ(0xFFFFFFu, Printed(panel, 5, 5));
    EXPECT_EQ(0x0000FFu, Printed(panel, 15, 15));  // blue, as 0xRRGGBB
    EXPECT_EQ(0xFF0000u, Printed(panel, 50, 40));  // the later one on top
    EXPECT_EQ(0xFFFF00u, Printed(panel, 121, 11));  // the label's own colour
    label->SetTransparent(true);
    EXPECT_EQ(0xFFFFFFu, Printed(panel, 121, 11));
    over->SetVisible(false);
    EXPECT_EQ(0x0000FFu, Printed(panel, 50, 40));
    over->SetVisible(true);

    std::vector<std::string> clicks;
    back->OnClick = [&](TObject*) { clicks.push_back("back"); };
    over->OnClick = [&](TObject*) { clicks.push_back("over"); };
    ClickAt(panel->Handle(), 50, 40);
    ClickAt(panel->Handle(), 15, 15);
    over->SetEnabled(false);
    ClickAt(panel->Handle(), 50, 40);  // a disabled control takes no click: the one below does
    over->SetVisible(false);
    over->SetEnabled(true);
    ClickAt(panel->Handle(), 50, 40);
    ClickAt(panel->Handle(), 150, 80);  // on the panel itself
    // Down on one, up elsewhere: no click.
    SendMessageA(panel->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(15, 15));
    SendMessageA(panel->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(150, 80));
    EXPECT_EQ((std::vector<std::string>{"over", "back", "back", "back"}), clicks);

    // A control freed while pressed leaves no trace behind.
    SendMessageA(panel->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(15, 15));
    Free(back);
    SendMessageA(panel->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(15, 15));
    EXPECT_EQ(4u, clicks.size());
}

// A hint shows where the effective ShowHint is on: the control's own, or with
// ParentShowHint its parent's, up to the form.
TEST(ControlTest, HintsFollowTheirParentsUnlessTheirOwn) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* panel = new TPanel(form.get());
    auto* button = new TButton(panel);
    auto* label = new TLabel(panel);
    button->SetHint("Press it");
    label->SetHint("Read it");
    auto* silent = new TButton(form.get());  // no hint text: never shown
    EXPECT_FALSE(button->HintActive());
    form->SetShowHint(true);
    EXPECT_TRUE(button->HintActive());
    EXPECT_TRUE(label->HintActive());
    EXPECT_FALSE(silent->HintActive());
    label->SetShowHint(false);  // its own from now on
    EXPECT_FALSE(label->HintActive());
    EXPECT_FALSE(label->ParentShowHint());
    form->SetShowHint(false);
    EXPECT_FALSE(button->HintActive());
    label->SetShowHint(true);
    EXPECT_TRUE(label->HintActive());
    label->SetParentShowHint(true);
    EXPECT_FALSE(label->HintActive());
    panel->SetShowHint(true);
    EXPECT_TRUE(button->HintActive());
    EXPECT_TRUE(label->HintActive());
    // The tool follows a graphic control's bounds.
    label->SetBounds(40, 40, 30, 12);
    TOOLINFOA tool{};
    tool.cbSize = sizeof tool;
    tool.hwnd = panel->Handle();
    tool.uId = reinterpret_cast<UINT_PTR>(label);
    ASSERT_TRUE(SendMessageA(form->HintWindow(), TTM_GETTOOLINFOA, 0, reinterpret_cast<LPARAM>(&tool)));
    EXPECT_EQ(40, tool.rect.left);
    EXPECT_EQ(70, tool.rect.right);
}

// OnExit comes once the focus went to another control of the form, from a posted
// message; a box that opens is no leaving, and a handler that moves the focus
// around is not entered again.
TEST(ControlTest, ExitFiresAfterTheFocusMovedOn) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* edit = new TEdit(form.get());
    auto* other = new TEdit(form.get());
    other->SetTop(40);
    form->Show();
    int exits = 0;
    edit->OnExit = [&](TObject* sender) {
        EXPECT_EQ(edit, sender);
        ++exits;
        EXPECT_FALSE(edit->Focused());  // the focus is already elsewhere
        DialogAnswerer answerer;
        MessageDlg("Invalid input, please try again.", mtError, {mbOK}, 0);
        // As a number box does: back to the box, here by way of the other one.
        other->SetFocus();
        edit->SetFocus();
    };
    edit->SetFocus();
    other->SetFocus();
    EXPECT_EQ(0, exits);  // not inside the focus change
    PumpUntil([&] { return exits > 0; }, 2000);
    PumpUntil([] { return false; }, 100);
    EXPECT_EQ(1, exits);
    EXPECT_TRUE(edit->Focused());

    edit->OnExit = [&](TObject*) { ++exits; };
    edit->SetFocus();
    {
        DialogAnswerer answerer;
        MessageDlg("A box takes the focus.", mtInformation, {mbOK}, 0);
    }
    Application->ProcessMessages();
    EXPECT_EQ(1, exits);
}

// A button's click, raised by its accelerator as the keyboard gives it or by
// BM_CLICK (down and up inside one call, before the exit posted at button-down
// could run), runs the exit of the box the focus just left first, as a mouse click
// gets it; an exit that keeps the focus on its box (a bad number) stops the click.
TEST(ControlTest, AClickRunsTheExitOfTheBoxLeftFirst) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->SetClientSize(300, 120);
    auto* edit = new TEdit(form.get());
    auto* button = new TButton(form.get());
    button->SetTop(40);
    button->SetCaption("&Save");
    form->Show();
    SetForegroundWindow(form->Handle());
    Application->ProcessMessages();
    std::vector<std::string> happened;
    bool keep = false;
    edit->OnExit = [&](TObject*) {
        happened.push_back("exit");
        if (!keep) return;
        DialogAnswerer answerer;
        MessageDlg("Invalid input, please try again.", mtError, {mbOK}, 0);
        edit->SetFocus();
    };
    button->OnClick = [&](TObject*) {
        happened.push_back(edit->Focused() ? "click on the box" : "click");
    };
    const struct {
        const char* what;
        std::function<void()> press;
    } ways[] = {
        {"Alt+S", [] { SendKey('S', false, true); }},
        {"BM_CLICK", [&] { SendMessageA(button->Handle(), BM_CLICK, 0, 0); }},
    };
    for (const auto& way : ways) {
        for (const bool keeps : {false, true}) {
            SCOPED_TRACE(std::string(way.what) + (keeps ? ", the exit keeps the focus" : ""));
            keep = keeps;
            edit->SetFocus();
            Application->ProcessMessages();
            ASSERT_TRUE(edit->Focused());
            happened.clear();
            way.press();
            PumpUntil([&] { return !happened.empty(); }, 2000);
            PumpUntil([] { return false; }, 200);  // a late exit or click would come now
            const std::vector<std::string> expected =
                keeps ? std::vector<std::string>{"exit"} : std::vector<std::string>{"exit", "click"};
            EXPECT_EQ(expected, happened);
            EXPECT_EQ(keeps, edit->Focused());
        }
    }
}

// The focus never stays on a control hidden or disabled, itself or by a parent: it
// goes on to the next control of the form in tab order that takes it (round to the
// first); and SetFocus gives it to no such control.
TEST(ControlTest, AHiddenOrDisabledControlNeverKeepsTheFocus) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->SetClientSize(300, 200);
    auto* first = new TEdit(form.get());
    auto* panel = new TPanel(form.get());
    panel->SetBounds(0, 30, 300, 60);
    auto* inner = new TEdit(panel);
    auto* second = new TEdit(panel);
    second->SetLeft(150);
    auto* last = new TEdit(form.get());
    last->SetTop(100);
    form->Show();
    Application->ProcessMessages();
    const struct {
        const char* what;
        TControl* focused;
        std::function<void(bool)> take;  // false: away, true: back
        TControl* next;
    } rows[] = {
        {"disabled", inner, [&](bool back) { inner->SetEnabled(back); }, second},
        {"hidden", inner, [&](bool back) { inner->SetVisible(back); }, second},
        {"its parent disabled", inner, [&](bool back) { panel->SetEnabled(back); }, last},
        {"its parent hidden", inner, [&](bool back) { panel->SetVisible(back); }, last},
        {"the last disabled", last, [&](bool back) { last->SetEnabled(back); }, first},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        r.focused->SetFocus();
        ASSERT_TRUE(r.focused->Focused());
        r.take(false);
        EXPECT_TRUE(r.next->Focused());
        EXPECT_FALSE(r.focused->CanFocus());
        // Given the focus while it cannot have it: it stays where it is.
        r.focused->SetFocus();
        EXPECT_TRUE(r.next->Focused());
        r.take(true);
        EXPECT_TRUE(r.focused->CanFocus());
    }
}
