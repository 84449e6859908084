// Page controls and up-downs: silent setters, events only from the user, hidden
// tabs, the focus at a turn, the up-down's range and its box.
#include "ComCtrls.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <vector>

#include "Application.h"
#include "Forms.h"
#include "Keyboard.h"
#include "Mouse.h"
#include "Processes.h"
#include "Seams.h"
#include "StdCtrls.h"

using namespace classlib;

TEST(ComCtrlsTest, PageControlShowsOneSheetAndTellsOnlyTheUsersChoice) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    for (bool tabs : {true, false}) {
        SCOPED_TRACE(tabs ? "tabs" : "no tabs");
        auto* pages = new TPageControl(form.get());
        pages->SetShowTabs(tabs);
        pages->SetBounds(0, 0, 300, 200);
        for (const char* caption : {"Images", "Image Options", "Third"}) (new TTabSheet(pages))->SetCaption(caption);
        int changes = 0;
        pages->OnChange = [&](TObject*) { ++changes; };
        EXPECT_EQ(tabs ? 3 : 0, static_cast<int>(SendMessageA(pages->Handle(), TCM_GETITEMCOUNT, 0, 0)));
        EXPECT_EQ(0, pages->ActivePageIndex());
        pages->SetActivePageIndex(2);
        pages->SetActivePageIndex(7);  // out of range: nothing
        EXPECT_EQ(2, pages->ActivePageIndex());
        EXPECT_EQ("Third", pages->ActivePage()->Caption());
        EXPECT_EQ(0, changes);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(i == 2, pages->Pages(i)->Visible()) << i;
        const RECT display = pages->DisplayRect();
        EXPECT_EQ(tabs, display.top > 0);  // below the tabs, or the whole control
        EXPECT_EQ(display.right - display.left, pages->Pages(0)->Width());
        if (tabs) {
            // A tab picked as the keyboard or mouse does: the control notifies.
            SendMessageA(pages->Handle(), TCM_SETCURFOCUS, 1, 0);
            EXPECT_EQ(1, changes);
            EXPECT_EQ(1, pages->ActivePageIndex());
            EXPECT_TRUE(pages->Pages(1)->Visible());
            EXPECT_FALSE(pages->Pages(2)->Visible());
        }
        Free(pages->Pages(1));
        EXPECT_EQ(2, pages->PageCount());
        Free(pages);
    }
}

namespace {
// The texts of the control's tabs, and which one is selected ("*" before it).
std::string Tabs(const TPageControl& pages) {
    std::string tabs;
    const int selected = static_cast<int>(SendMessageA(pages.Handle(), TCM_GETCURSEL, 0, 0));
    const int count = static_cast<int>(SendMessageA(pages.Handle(), TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        char text[32] = {};
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = sizeof text;
        SendMessageA(pages.Handle(), TCM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        tabs += std::string(i ? " " : "") + (i == selected ? "*" : "") + text;
    }
    return tabs;
}
}  // namespace

// A hidden tab leaves its page in the control: picked in code, never by a tab, and
// passed over by the next-page step.
TEST(ComCtrlsTest, HiddenTabsKeepTheirPagesAndTheNextPageStepPassesThem) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* pages = new TPageControl(form.get());
    for (const char* caption : {"p0", "p1", "p2", "p3"}) (new TTabSheet(pages))->SetCaption(caption);
    int changes = 0;
    pages->OnChange = [&](TObject*) { ++changes; };

    pages->Pages(1)->SetTabVisible(false);
    EXPECT_FALSE(pages->Pages(1)->TabVisible());
    EXPECT_EQ(4, pages->PageCount());
    EXPECT_EQ("*p0 p2 p3", Tabs(*pages));
    pages->Pages(2)->SetCaption("two");  // the tab after the hidden one
    EXPECT_EQ("*p0 two p3", Tabs(*pages));

    // The user's second tab is the third page.
    SendMessageA(pages->Handle(), TCM_SETCURFOCUS, 1, 0);
    EXPECT_EQ(2, pages->ActivePageIndex());
    EXPECT_EQ(1, changes);

    // A page without a tab is shown when made active, no tab selected.
    pages->SetActivePageIndex(1);
    EXPECT_TRUE(pages->Pages(1)->Visible());
    EXPECT_EQ("p0 two p3", Tabs(*pages));

    // Steps from the hidden page, round the end, back past the hidden page.
    const struct {
        bool forward;
        int active;
    } steps[] = {{true, 2}, {true, 3}, {true, 0}, {true, 2}, {false, 0}, {false, 3}};
    for (const auto& step : steps) {
        pages->SelectNextPage(step.forward);
        EXPECT_EQ(step.active, pages->ActivePageIndex()) << (step.forward ? "forward" : "backward");
        EXPECT_TRUE(pages->ActivePage()->Visible());
    }
    EXPECT_EQ("p0 two *p3", Tabs(*pages));
    EXPECT_EQ(1, changes);  // the steps are silent

    // Hiding the active page's tab keeps the page; with one tab left there is nowhere to go.
    pages->Pages(0)->SetTabVisible(false);
    pages->Pages(2)->SetTabVisible(false);
    pages->Pages(3)->SetTabVisible(false);
    EXPECT_EQ(3, pages->ActivePageIndex());
    EXPECT_EQ("", Tabs(*pages));
    pages->SelectNextPage(true);
    EXPECT_EQ(3, pages->ActivePageIndex());
    pages->Pages(1)->SetTabVisible(true);
    EXPECT_EQ("p1", Tabs(*pages));
    pages->SelectNextPage(false);
    EXPECT_EQ(1, pages->ActivePageIndex());
    EXPECT_EQ("*p1", Tabs(*pages));
    pages->SelectNextPage(false);
    EXPECT_EQ(1, pages->ActivePageIndex());
}

namespace {

// An up-down with its box on a shown form.
struct UpDownOnAForm {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    TEdit* edit = new TEdit(form.get());
    TUpDown* upDown = new TUpDown(form.get());
    UpDownOnAForm() {
        form->Show();
        upDown->SetAssociate(edit);
    }
};

}  // namespace

TEST(ComCtrlsTest, UpDownKeepsItsRangeAndShowsItsPositionInTheBox) {
    UpDownOnAForm shown;
    TEdit* edit = shown.edit;
    TUpDown* upDown = shown.upDown;
    upDown->SetRange(1, 60);
    const struct {
        int set, position;
    } rows[] = {{8, 8}, {75, 60}, {0, 1}, {-5, 1}, {60, 60}};
    for (const auto& r : rows) {
        upDown->SetPosition(r.set);
        EXPECT_EQ(r.position, upDown->Position()) << r.set;
        EXPECT_EQ(std::to_string(r.position), edit->Text()) << r.set;
    }
    // The up arrow at the top: no wrap past the maximum.
    auto arrow = [&](bool up) { testsupport::ClickUpDownArrow(upDown->Handle(), up); };
    arrow(true);
    EXPECT_EQ(60, upDown->Position());
    arrow(false);
    EXPECT_EQ(59, upDown->Position());
    EXPECT_EQ("59", edit->Text());
    // A whole number typed within the range is the position before the box is left
    // (a save by keyboard reads it so); other text leaves the position it had, the
    // last such number included.
    const struct {
        const char* typed;
        int position;
    } typed[] = {{"3a", 59}, {"1", 1}, {"30", 30}, {"61", 30}, {"0", 30}, {"3a", 30}, {"", 30}};
    for (const auto& t : typed) {
        edit->SetText(t.typed);
        EXPECT_EQ(t.position, upDown->Position()) << '"' << t.typed << '"';
    }
    edit->SetText("30");
    // A narrower range moves the position inside and rewrites the box.
    upDown->SetRange(1, 7);
    EXPECT_EQ(7, upDown->Position());
    EXPECT_EQ("7", edit->Text());
}

// Each arrow click tells its arrow after the position moved, also at the end of the
// range; program changes tell nothing.
TEST(ComCtrlsTest, UpDownTellsItsArrowClicks) {
    UpDownOnAForm shown;
    TUpDown* upDown = shown.upDown;
    upDown->SetRange(0, 2);
    std::vector<std::pair<TUDBtnType, int>> clicks;
    upDown->OnClick = [&](TObject* sender, TUDBtnType button) {
        EXPECT_EQ(upDown, sender);
        clicks.emplace_back(button, upDown->Position());
    };
    upDown->SetPosition(1);
    upDown->SetRange(0, 3);
    EXPECT_TRUE(clicks.empty());
    auto arrow = [&](bool up) { testsupport::ClickUpDownArrow(upDown->Handle(), up); };
    for (bool up : {true, true, true, false, false, false, false}) arrow(up);
    const std::vector<std::pair<TUDBtnType, int>> expected = {
        {btNext, 2}, {btNext, 3}, {btNext, 3}, {btPrev, 2}, {btPrev, 1}, {btPrev, 0}, {btPrev, 0}};
    EXPECT_EQ(expected, clicks);
}

// The keyboard turns the tabs of the innermost page control with tabs around the
// focus, as the user's pick does (OnChange, the focus into the page shown): Ctrl+Tab
// and Ctrl+PageDown to the next shown tab, Ctrl+Shift+Tab and Ctrl+PageUp back, going
// round and passing a tab that is not shown; a page control without tabs is left.
TEST(ComCtrlsTest, CtrlTabTurnsTheTabsAroundTheFocus) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->SetClientSize(420, 300);
    auto* outer = new TPageControl(form.get());
    outer->SetBounds(0, 0, 400, 280);
    for (const char* caption : {"One", "Hidden", "Two", "Three"}) (new TTabSheet(outer))->SetCaption(caption);
    outer->Pages(1)->SetTabVisible(false);
    std::vector<TEdit*> edits;
    for (int i = 0; i < outer->PageCount(); ++i) edits.push_back(new TEdit(outer->Pages(i)));
    // A page control inside page "Two", and one without tabs inside page "Three".
    auto* inner = new TPageControl(outer->Pages(2));
    inner->SetBounds(0, 40, 300, 150);
    for (const char* caption : {"Inner A", "Inner B"}) (new TTabSheet(inner))->SetCaption(caption);
    auto* innerA = new TEdit(inner->Pages(0));
    auto* innerB = new TEdit(inner->Pages(1));
    auto* bare = new TPageControl(outer->Pages(3));
    bare->SetBounds(0, 40, 300, 150);
    bare->SetShowTabs(false);
    for (int i = 0; i < 2; ++i) new TTabSheet(bare);
    auto* bareEdit = new TEdit(bare->Pages(0));
    int outerChanges = 0, innerChanges = 0;
    outer->OnChange = [&](TObject*) { ++outerChanges; };
    inner->OnChange = [&](TObject*) { ++innerChanges; };
    form->Show();
    SetForegroundWindow(form->Handle());
    Application->ProcessMessages();
    edits[0]->SetFocus();
    const struct {
        const char* what;
        WORD key;
        bool shift;
        TControl* focus;  // before the key
        TPageControl* turned;
        int page;
        TControl* focused;  // after it
    } rows[] = {
        {"Ctrl+Tab passes the tab not shown", VK_TAB, false, edits[0], outer, 2, edits[2]},
        {"Ctrl+PageDown", VK_NEXT, false, edits[2], outer, 3, edits[3]},
        {"round to the first", VK_TAB, false, edits[3], outer, 0, edits[0]},
        {"Ctrl+Shift+Tab round to the last", VK_TAB, true, edits[0], outer, 3, edits[3]},
        {"Ctrl+PageUp", VK_PRIOR, false, edits[3], outer, 2, edits[2]},
        {"inside the inner tabs they turn", VK_TAB, false, innerA, inner, 1, innerB},
        {"and back", VK_TAB, true, innerB, inner, 0, innerA},
        {"a page control without tabs passes the key out", VK_TAB, false, bareEdit, outer, 0, edits[0]},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        // The focus's page shows (a turn in code, which raises nothing).
        for (int i = 0; i < outer->PageCount(); ++i)
            if (IsChild(outer->Pages(i)->Handle(), r.focus->Handle())) outer->SetActivePageIndex(i);
        r.focus->SetFocus();
        Application->ProcessMessages();
        ASSERT_TRUE(r.focus->Focused());
        const int outerBefore = outerChanges, innerBefore = innerChanges;
        testsupport::SendKey(r.key, r.shift, false, true);
        testsupport::PumpUntil([&] { return r.turned->ActivePageIndex() == r.page && r.focused->Focused(); }, 2000);
        EXPECT_EQ(r.page, r.turned->ActivePageIndex());
        EXPECT_TRUE(r.focused->Focused());
        EXPECT_EQ(r.turned == outer ? outerBefore + 1 : outerBefore, outerChanges);
        EXPECT_EQ(r.turned == inner ? innerBefore + 1 : innerBefore, innerChanges);
    }
    EXPECT_EQ(0, bare->ActivePageIndex());
}

// A turn never leaves the focus on the page it hides: the user's pick takes it into
// the page shown, to its first control (made by OnChange, if need be); a turn in code
// moves it only off the page hidden; a page with nothing to focus lets it go on past
// the page control, or keeps it where it can be.
TEST(ComCtrlsTest, ATurnTakesTheFocusIntoThePageShown) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->SetClientSize(420, 220);
    auto* pages = new TPageControl(form.get());
    pages->SetBounds(0, 0, 300, 200);
    for (const char* caption : {"First", "Made on its pick", "Empty"}) (new TTabSheet(pages))->SetCaption(caption);
    auto* a0 = new TEdit(pages->Pages(0));
    auto* a1 = new TEdit(pages->Pages(0));
    a1->SetTop(30);
    TEdit* b0 = nullptr;
    pages->OnChange = [&](TObject*) {
        if (pages->ActivePageIndex() == 1 && !b0) b0 = new TEdit(pages->Pages(1));
    };
    auto* after = new TButton(form.get());
    after->SetBounds(310, 10, 80, 25);
    form->Show();
    Application->ProcessMessages();
    a1->SetFocus();
    auto pick = [&](int tab) { SendMessageA(pages->Handle(), TCM_SETCURFOCUS, static_cast<WPARAM>(tab), 0); };
    const struct {
        const char* what;
        std::function<void()> turn;
        std::function<TControl*()> focus;
    } rows[] = {
        {"code, off the page hidden to an empty one", [&] { pages->SetActivePageIndex(1); }, [&] { return after; }},
        {"code, the focus on no page", [&] { pages->SetActivePageIndex(0); }, [&] { return after; }},
        {"the user's pick, made then", [&] { pick(1); }, [&] { return b0; }},
        {"the user's pick of an empty page", [&] { pick(2); }, [&] { return after; }},
        {"the user's pick", [&] { pick(0); }, [&] { return a0; }},
        {"code, off the page hidden", [&] { pages->SetActivePageIndex(1); }, [&] { return b0; }},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        r.turn();
        Application->ProcessMessages();
        ASSERT_NE(nullptr, r.focus());
        EXPECT_TRUE(r.focus()->Focused());
    }
}
