#include "Forms.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Application.h"
#include "Buttons.h"
#include "ComCtrls.h"
#include "DialogWatch.h"
#include "ExtCtrls.h"
#include "Keyboard.h"
#include "Seams.h"
#include "StdCtrls.h"

using namespace classlib;
using namespace testsupport;

namespace {

// Dark pixels of a window's client area, or of a part of it.
int DarkPixels(HWND window, RECT r = RECT{0, 0, 0, 0}) {
    if (IsRectEmpty(&r)) GetClientRect(window, &r);
    WindowDc dc(window);
    int dark = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            if (GetRValue(GetPixel(dc.get(), x, y)) < 100) ++dark;
    return dark;
}

COLORREF PixelAt(HWND window, int x, int y) { return GetPixel(WindowDc(window).get(), x, y); }

}  // namespace

// The launcher runs without a message loop: Repaint must paint the form and its
// children before it returns.
TEST(FormTest, RepaintsSynchronouslyWithoutAMessageLoop) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->SetClientSize(200, 100);
    auto* label = new TLabel(form.get());
    label->SetBounds(10, 10, 10, 10);
    form->Show();
    Application->ProcessMessages();

    form->SetColor(clRed);
    label->SetCaption("WWWWWWWW");
    ASSERT_TRUE(GetUpdateRect(form->Handle(), nullptr, FALSE));
    form->Repaint();
    EXPECT_FALSE(GetUpdateRect(form->Handle(), nullptr, FALSE));
    EXPECT_EQ(RGB(255, 0, 0), PixelAt(form->Handle(), 150, 80));
    // The label has no window: the form paints it, in its parent's colour.
    EXPECT_EQ(nullptr, label->Handle());
    EXPECT_EQ(RGB(255, 0, 0), PixelAt(form->Handle(), label->Left(), label->Top()));
    EXPECT_GT(DarkPixels(form->Handle(), RECT{label->Left(), label->Top(), label->Left() + label->Width(),
                                              label->Top() + label->Height()}),
              20);
}

// A click (here BM_CLICK) fires OnClick and ends ShowModal with the button's result;
// the standard Close button closes the form (mrCancel) and still fires OnClick.
TEST(FormTest, ButtonClicksEndShowModal) {
    ScopedApplication app;
    for (bool closeButton : {false, true}) {
        SCOPED_TRACE(closeButton ? "TBitBtn bkClose" : "TButton mrYes");
        Owned<TForm> form = MakeOwned<TForm>(nullptr);
        TButton* button;
        if (closeButton) {
            auto* b = new TBitBtn(form.get());
            b->SetKind(bkClose);
            EXPECT_EQ("&Close", b->Caption());
            button = b;
        } else {
            button = new TButton(form.get());
            button->SetModalResult(mrYes);
        }
        int clicks = 0;
        button->OnClick = [&](TObject* sender) {
            EXPECT_EQ(button, sender);
            ++clicks;
        };
        auto* timer = new TTimer(form.get());
        timer->SetInterval(30);
        timer->OnTimer = [&](TObject*) {
            timer->SetEnabled(false);
            SendMessageA(button->Handle(), BM_CLICK, 0, 0);
        };
        EXPECT_EQ(closeButton ? mrCancel : mrYes, form->ShowModal());
        EXPECT_EQ(1, clicks);
        EXPECT_FALSE(form->Visible());
        EXPECT_FALSE(form->Modal());
    }
}

// OnClose may refuse a close; a modal form stays up until it allows it.
TEST(FormTest, OnCloseCanKeepAModalFormOpen) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    int asked = 0;
    form->OnClose = [&](TObject*, TCloseAction& action) {
        if (++asked == 1) action = caNone;
    };
    auto* timer = new TTimer(form.get());
    timer->SetInterval(30);
    timer->OnTimer = [&](TObject*) {
        PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
        if (asked >= 1) timer->SetEnabled(false);
    };
    EXPECT_EQ(mrCancel, form->ShowModal());
    EXPECT_EQ(2, asked);
}

TEST(FormTest, CreateAndDestroyEventsSeeTheWholeForm) {
    struct TTestForm : TForm {
        explicit TTestForm(TComponent* owner, std::vector<std::string>* log) : TForm(owner), Label(new TLabel(this)) {
            OnCreate = [this, log](TObject*) { log->push_back("create " + Label->Caption()); };
            OnDestroy = [this, log](TObject*) { log->push_back("destroy " + Label->Caption()); };
            Label->SetCaption("label");
        }
        TLabel* Label;
    };
    std::vector<std::string> log;
    {
        Owned<TComponent> owner = MakeOwned<TComponent>(nullptr);
        Create<TTestForm>(owner.get(), &log);
        EXPECT_EQ(1, owner->ComponentCount());
    }
    EXPECT_EQ((std::vector<std::string>{"create label", "destroy label"}), log);
}

TEST(FormTest, FrameAndControlBasics) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->SetClientSize(312, 73);
    // Border changes keep the client area that the form was given.
    for (TFormBorderStyle style : {bsSingle, bsDialog, bsNone, bsSizeable}) {
        form->SetBorderStyle(style);
        EXPECT_EQ(312, form->ClientWidth());
        EXPECT_EQ(73, form->ClientHeight());
    }
    form->SetBorderIcons(0);
    EXPECT_FALSE(GetWindowLongPtrA(form->Handle(), GWL_STYLE) & WS_SYSMENU);

    auto* label = new TLabel(form.get());
    label->SetCaption("Go");
    const int shortWidth = label->Width();
    label->SetCaption("Current task in progress:");
    EXPECT_GT(label->Width(), shortWidth);  // auto size
    TFont bold = label->Font();
    bold.Style.Include(fsBold);
    label->SetFont(bold);
    EXPECT_FALSE(label->ParentFont());

    auto* bar = new TProgressBar(form.get());
    bar->SetPosition(60);
    EXPECT_EQ(60, bar->Position());
    bar->SetPosition(150);
    EXPECT_EQ(100, bar->Position());

    // The tab order decides which control the dialog manager visits first.
    auto* first = new TButton(form.get());
    auto* second = new TButton(form.get());
    second->SetTabOrder(0);
    EXPECT_EQ(0, second->TabOrder());
    EXPECT_EQ(second->Handle(), GetNextDlgTabItem(form->Handle(), nullptr, FALSE));
    EXPECT_EQ(second->Handle(), GetWindow(form->Handle(), GW_CHILD));
    (void)first;
}

namespace {

void PressAlt(char letter) {
    PostAltKey(GetFocus(), letter);
    Application->ProcessMessages();
}

}  // namespace

// The accelerator of a label (no window) or of a group frame moves the focus to the
// first control after it in tab order that takes it, searching round from the
// focus; a button's own accelerator stays the dialog manager's, in the same order;
// hidden labels, disabled targets and "&&" are passed over.
TEST(FormTest, LabelAndGroupAcceleratorsFocusTheControlAfterThem) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->SetClientSize(400, 300);
    int top = 4;
    auto place = [&top](TControl* c, int height = 21) {
        c->SetBounds(8, top, 150, height);
        top += height + 2;
        return c;
    };
    auto label = [&](TControl* parent, const char* caption) {
        auto* l = new TLabel(parent);
        l->SetCaption(caption);
        return place(l, 15);
    };
    label(form.get(), "&Name:");
    TControl* name = place(new TEdit(form.get()));
    auto* group = static_cast<TGroupBox*>(place(new TGroupBox(form.get()), 40));
    group->SetCaption("&Options: ");
    auto* check = new TCheckBox(group);
    check->SetBounds(8, 16, 100, 17);
    label(form.get(), "&Go to:");
    TControl* goTo = place(new TEdit(form.get()));
    auto* go = static_cast<TButton*>(place(new TButton(form.get()), 25));
    go->SetCaption("&Go");
    int clicks = 0;
    go->OnClick = [&clicks](TObject*) { ++clicks; };
    auto* panel = static_cast<TPanel*>(place(new TPanel(form.get()), 40));
    label(panel, "&Hidden:");
    new TEdit(panel);
    panel->SetVisible(false);
    label(form.get(), "&Disabled:");
    place(new TEdit(form.get()))->SetEnabled(false);
    TControl* after = place(new TEdit(form.get()));
    label(form.get(), "R&&D");
    place(new TEdit(form.get()));
    form->Show();
    name->SetFocus();
    Application->ProcessMessages();

    const struct {
        char key;
        TControl* focus;
        int clicks;
    } rows[] = {
        {'o', check, 0},  // the group's first control
        {'n', name, 0},
        {'g', goTo, 0},   // the label comes first after the focus...
        {'g', go, 1},     // ...then the button, which the dialog manager clicks
        {'h', go, 1},     // hidden: nothing
        {'d', after, 1},  // its own control disabled: the next one
        {'r', after, 1},  // "&&" is no accelerator
        {'N', name, 1},   // either case
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(1, r.key));
        PressAlt(r.key);
        EXPECT_EQ(r.focus->Handle(), GetFocus());
        EXPECT_EQ(r.clicks, clicks);
    }
}

// A transparent image leaves out the colour of its bottom-left pixel.
TEST(FormTest, TransparentImageShowsTheFormColour) {
    ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->SetColor(clBlue);
    auto* image = new TImage(form.get());
    image->SetBounds(0, 0, 20, 20);
    // The left half holds the key colour (green, as the bottom-left pixel), the right half white.
    GdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(WindowDc(nullptr).get(), 20, 20));
    {
        MemoryDc mem(CreateCompatibleDC(nullptr));
        SelectedObject selected(mem.get(), bitmap.get());
        RECT white{0, 0, 20, 20}, key{0, 0, 10, 20};
        FillRect(mem.get(), &white, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        GdiObject<HBRUSH> green(CreateSolidBrush(RGB(0, 255, 0)));
        FillRect(mem.get(), &key, green.get());
    }
    image->SetBitmap(std::move(bitmap));
    image->SetTransparent(true);
    form->Show();
    form->Repaint();
    EXPECT_EQ(RGB(0, 0, 255), PixelAt(form->Handle(), 5, 5));
    EXPECT_EQ(RGB(255, 255, 255), PixelAt(form->Handle(), 15, 5));
}

// An exception that leaves ShowModal (here from OnClose) still ends the modal
// showing: the other windows are enabled again and the form is hidden.
TEST(FormTest, AnExceptionLeavingShowModalEndsTheModalShowing) {
    ScopedApplication app;
    Owned<TForm> other = MakeOwned<TForm>(nullptr);
    other->Show();
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->OnClose = [](TObject*, TCloseAction&) { throw EInvalidOperation("Close refused"); };
    bool otherDisabled = false;
    auto* timer = new TTimer(form.get());
    timer->SetInterval(30);
    timer->OnTimer = [&](TObject*) {
        timer->SetEnabled(false);
        otherDisabled = !IsWindowEnabled(other->Handle());
        PostMessageA(form->Handle(), WM_CLOSE, 0, 0);
    };
    EXPECT_THROW(form->ShowModal(), EInvalidOperation);
    EXPECT_TRUE(otherDisabled);
    EXPECT_TRUE(IsWindowEnabled(other->Handle()));
    EXPECT_FALSE(form->Visible());
    EXPECT_FALSE(form->Modal());
}

namespace {
// A form with an edit and, below it, a panel (as a page is) holding another.
struct EditAndPanel {
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    TEdit* first = new TEdit(form.get());
    TPanel* panel = Placed(new TPanel(form.get()));
    TEdit* inner = new TEdit(panel);
    static TPanel* Placed(TPanel* panel) {
        panel->SetTop(40);
        return panel;
    }
};
}  // namespace

// Activated again, the form gives the focus back to the control that had it, unless
// that one was hidden or disabled meanwhile: then to its first control that takes
// it. A focus given while the form is not active waits for its activation.
TEST(FormTest, ActivationGivesTheFocusBackOnlyWhereItCanBe) {
    ScopedApplication app;
    EditAndPanel f;
    TEdit *first = f.first, *inner = f.inner;
    TPanel* panel = f.panel;
    Owned<TForm>& form = f.form;
    Owned<TForm> other = MakeOwned<TForm>(nullptr);
    other->SetLeft(400);
    form->Show();
    Application->ProcessMessages();
    const struct {
        const char* what;
        TControl* focused;                // when the form was left
        std::function<void()> meanwhile;  // while the other form is active
        TControl* focus;                  // once the form is active again
    } rows[] = {
        {"nothing", inner, [] {}, inner},
        {"its page hidden", inner, [&] { panel->SetVisible(false); }, first},
        {"its page disabled", inner, [&] { panel->SetEnabled(false); }, first},
        {"a control selected", first, [&] { EXPECT_TRUE(panel->SelectFirst()); }, inner},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        panel->SetVisible(true);
        panel->SetEnabled(true);
        SetActiveWindow(form->Handle());
        r.focused->SetFocus();
        ASSERT_TRUE(r.focused->Focused());
        other->Show();
        SetActiveWindow(other->Handle());
        Application->ProcessMessages();
        r.meanwhile();
        EXPECT_FALSE(r.focus->Focused());
        SetActiveWindow(form->Handle());
        Application->ProcessMessages();
        EXPECT_TRUE(r.focus->Focused());
    }
}

// A key for a window that cannot have the focus (put there behind the library's
// back) goes where the focus can be: the focus moves to the form's first control
// that takes it, and the key goes there, never to the hidden window (from where the
// dialog manager, looking for an accelerator, would never come back).
TEST(FormTest, AKeyForAHiddenWindowGoesWhereTheFocusCanBe) {
    ScopedApplication app;
    EditAndPanel f;
    TEdit *first = f.first, *hidden = f.inner;
    f.form->Show();
    Application->ProcessMessages();
    ::SetFocus(hidden->Handle());
    ShowWindow(f.panel->Handle(), SW_HIDE);  // the focus stays on the edit inside
    ASSERT_EQ(hidden->Handle(), GetFocus());
    PostMessageA(hidden->Handle(), WM_CHAR, '7', 1);
    Application->ProcessMessages();
    EXPECT_EQ("", hidden->Text());
    EXPECT_EQ("7", first->Text());
    EXPECT_TRUE(first->Focused());
}
