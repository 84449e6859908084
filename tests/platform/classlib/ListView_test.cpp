// The list view: its items and their states, sorting through OnCompare, and the
// events of selection, deletion and released keys.
#include "ListView.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "Controlsnapshot.h"
#include "DialogWatch.h"
#include "Forms.h"
#include "Keyboard.h"
#include "Processes.h"
#include "Seams.h"
#include "StdCtrls.h"

using namespace classlib;

namespace {
class ListViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = MakeOwned<TForm>(nullptr);
        view_ = new TListView(form_.get());
        view_->SetBounds(0, 0, 300, 150);
        view_->AddColumn("Title", -1);
        view_->AddColumn("Server", 110);
        view_->OnDeletion = [this](TObject*, TListItem* item) { log_.push_back("delete " + item->Caption()); };
        view_->OnSelectItem = [this](TObject*, TListItem* item, bool selected) {
            log_.push_back((selected ? "select " : "deselect ") + item->Caption());
        };
        for (const char* name : {"b", "a", "c"}) {
            TListItem* item = view_->Items().Add();
            item->SetCaption(name);
            item->AddSubItem(std::string("pop.") + name);
        }
    }
    std::string Captions() const {
        std::string s;
        for (int i = 0; i < view_->Items().Count(); ++i) s += view_->Items()[i]->Caption();
        return s;
    }
    testsupport::ScopedApplication app_;
    // Before the form: the view tells of its items' deletions at its end.
    std::vector<std::string> log_;
    Owned<TForm> form_;
    TListView* view_ = nullptr;
};
}  // namespace

TEST_F(ListViewTest, ColumnsFillAndItemsCarryTheirTexts) {
    EXPECT_EQ(view_->ClientWidth() - 110, view_->Column(0)->Width());
    EXPECT_EQ(view_->Column(0)->Width(), static_cast<int>(SendMessageA(view_->Handle(), LVM_GETCOLUMNWIDTH, 0, 0)));
    EXPECT_EQ("pop.a", view_->Items()[1]->SubItem(0));
    EXPECT_EQ("", view_->Items()[1]->SubItem(5));
    EXPECT_EQ(nullptr, view_->Selected());
}

TEST_F(ListViewTest, CustomSortAsksOnCompareAndTheItemsFollow) {
    int seen = -1;
    view_->OnCompare = [&](TObject*, TListItem* a, TListItem* b, int data, int& compare) {
        seen = data;
        compare = a->Caption().compare(b->Caption());
    };
    view_->Items()[0]->SetSelected(true);  // "b"
    EXPECT_TRUE(view_->CustomSort(7));
    EXPECT_EQ(7, seen);
    EXPECT_EQ("abc", Captions());
    EXPECT_EQ("b", view_->Selected()->Caption());  // the selection stays with its item
    EXPECT_EQ(1, view_->Selected()->Index());
}

TEST_F(ListViewTest, SelectionAndDeletionEvents) {
    view_->Items()[1]->SetSelected(true);
    view_->Items()[2]->SetSelected(true);  // one selected at a time
    view_->Items().Delete(2);
    EXPECT_EQ((std::vector<std::string>{"select a", "deselect a", "select c", "deselect c", "delete c"}), log_);
    log_.clear();
    view_->Items().Clear();  // each told once, in the control's order
    std::sort(log_.begin(), log_.end());
    EXPECT_EQ((std::vector<std::string>{"delete a", "delete b"}), log_);
    EXPECT_EQ(0, view_->Items().Count());
}

TEST_F(ListViewTest, CheckMarksAndTheViewsEnd) {
    view_->SetCheckBoxes(true);
    view_->Items()[0]->SetChecked(true);
    EXPECT_TRUE(view_->Items()[0]->Checked());
    EXPECT_FALSE(view_->Items()[1]->Checked());
    log_.clear();
    Free(view_);  // its items go first, each told
    std::sort(log_.begin(), log_.end());
    EXPECT_EQ((std::vector<std::string>{"delete a", "delete b", "delete c"}), log_);
}

// Keys released in the focused view reach OnKeyUp through the message loop (the
// form's dialog manager included); a key set to 0 goes no further.
TEST_F(ListViewTest, ReleasedKeysReachOnKeyUp) {
    form_->Show();
    view_->SetFocus();
    std::vector<WORD> keys;
    view_->OnKeyUp = [&](TObject* sender, WORD& key, TShiftState) {
        EXPECT_EQ(view_, sender);
        keys.push_back(key);
        key = 0;
    };
    for (WORD key : {static_cast<WORD>(VK_RETURN), static_cast<WORD>(VK_INSERT), static_cast<WORD>(VK_DELETE)}) {
        PostMessageA(view_->Handle(), WM_KEYDOWN, key, 1);
        PostMessageA(view_->Handle(), WM_KEYUP, key, 1 | (3u << 30));
    }
    testsupport::PumpUntil([&] { return keys.size() == 3; }, 2000);
    EXPECT_EQ((std::vector<WORD>{VK_RETURN, VK_INSERT, VK_DELETE}), keys);
}

namespace {
// The view's form with an edit below the view, in front so that the system's input
// comes to it; true once a letter typed as the keyboard types it reached the edit
// (the input goes where the test means it to).
bool InFront(TForm* form, TEdit* edit) {
    edit->SetBounds(0, 160, 100, 22);
    form->Show();
    SetForegroundWindow(form->Handle());
    if (!testsupport::PumpUntil([&] { return GetForegroundWindow() == form->Handle(); }, 5000)) return false;
    edit->SetFocus();
    testsupport::SendKey('A');
    return testsupport::PumpUntil([&] { return edit->Text() == "a"; }, 5000);
}
}  // namespace

// A key pressed in another control and released once the view has the focus raises
// no OnKeyUp; a fresh press and release in the view after it raises it. Real keys
// through the system's input; Insert, pressed last, shows that every key before it
// was handled.
TEST_F(ListViewTest, AKeyPressedInAnotherControlRaisesNoOnKeyUp) {
    auto* edit = new TEdit(form_.get());
    ASSERT_TRUE(InFront(form_.get(), edit));
    std::vector<WORD> keys;
    view_->OnKeyUp = [&](TObject*, WORD& key, TShiftState) { keys.push_back(key); };
    testsupport::SendKeyDown(VK_RETURN);
    ASSERT_TRUE(testsupport::PumpUntil([] { return GetKeyState(VK_RETURN) < 0; }, 5000));
    view_->SetFocus();
    testsupport::SendKeyUp(VK_RETURN);
    testsupport::SendKey(VK_RETURN);
    testsupport::SendKey(VK_INSERT);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !keys.empty() && keys.back() == VK_INSERT; }, 10000));
    EXPECT_EQ((std::vector<WORD>{VK_RETURN, VK_INSERT}), keys);
}

// The Enter that answers a box opened from OnKeyUp on Delete raises nothing: the box
// closes on the press and the release comes to the view, which has the focus again.
// Delete, pressed and released in the view, raises OnKeyUp once.
TEST_F(ListViewTest, TheEnterThatAnswersABoxRaisesNoOnKeyUp) {
    auto* edit = new TEdit(form_.get());
    ASSERT_TRUE(InFront(form_.get(), edit));
    std::vector<WORD> keys;
    int answer = 0;
    view_->OnKeyUp = [&](TObject*, WORD& key, TShiftState) {
        keys.push_back(key);
        if (key != VK_DELETE) return;
        // Answered with Enter, as a user answers it, once it is the window in front.
        std::thread user([] {
            for (int i = 0; i < 1000; ++i) {
                const std::vector<HWND> boxes = testsupport::FindDialogs({GetCurrentProcessId(), "#32770", "Remove"});
                if (!boxes.empty() && GetForegroundWindow() == boxes[0]) {
                    testsupport::SendKey(VK_RETURN);
                    return;
                }
                Sleep(10);
            }
        });
        const int pressed = MessageBoxA(form_->Handle(), "Remove the record?", "Remove", MB_OKCANCEL | MB_ICONQUESTION);
        user.join();
        answer = pressed;
    };
    view_->SetFocus();
    testsupport::SendKey(VK_DELETE);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return answer != 0; }, 15000));
    EXPECT_EQ(IDOK, answer);
    EXPECT_EQ(view_->Handle(), GetFocus());
    testsupport::SendKey(VK_INSERT);  // after the box: the box would take it
    ASSERT_TRUE(testsupport::PumpUntil([&] { return !keys.empty() && keys.back() == VK_INSERT; }, 10000));
    EXPECT_EQ((std::vector<WORD>{VK_DELETE, VK_INSERT}), keys);
}

// Every item knows its place: through each sequence of adds, deletes, exchanges,
// sorts and clears, row i of the control holds item i as its data, with that item's
// texts and check mark, and the item reports i.
namespace {
struct PlaceStep {
    char op;  // a: Add() and setters, t: Add with texts, d: Delete(a), x: Exchange(a, b),
              // s: sort up, r: sort down, c: Clear
    int a = 0, b = 0;
};
struct PlaceCase {
    const char* name;
    std::vector<PlaceStep> steps;
};

}  // namespace

TEST(ListViewPlacesTest, ItemsKeepTheirPlacesThroughEveryChange) {
    const std::vector<PlaceStep> five = {{'t'}, {'a'}, {'t'}, {'t'}, {'a'}};
    auto with = [&](std::vector<PlaceStep> more) {
        std::vector<PlaceStep> all = five;
        all.insert(all.end(), more.begin(), more.end());
        return all;
    };
    const PlaceCase cases[] = {
        {"adds only", five},
        {"delete first, middle, last", with({{'d', 0}, {'d', 1}, {'d', 2}, {'t'}})},
        {"delete out of range", with({{'d', -1}, {'d', 5}})},
        {"exchange ends and neighbours", with({{'x', 0, 4}, {'x', 1, 2}, {'x', 3, 3}, {'x', 0, 9}})},
        {"sort, then delete and add", with({{'s'}, {'d', 0}, {'t'}, {'r'}, {'x', 0, 1}})},
        {"sort down then up", with({{'r'}, {'s'}, {'d', 4}})},
        {"clear and fill again", with({{'c'}, {'t'}, {'a'}, {'s'}, {'d', 1}})},
        {"delete all one by one", with({{'d', 4}, {'d', 0}, {'d', 1}, {'d', 0}, {'d', 0}, {'t'}})},
    };
    testsupport::ScopedApplication app;
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        Owned<TForm> form = MakeOwned<TForm>(nullptr);
        auto* view = new TListView(form.get());
        view->AddColumn("Name", -1);
        view->AddColumn("More", 60);
        view->SetCheckBoxes(true);
        view->OnCompare = [](TObject*, TListItem* a, TListItem* b, int down, int& compare) {
            compare = down ? b->Caption().compare(a->Caption()) : a->Caption().compare(b->Caption());
        };
        std::vector<std::string> expected;  // captions in row order
        int made = 0;
        auto sortExpected = [&](bool down) {
            std::sort(expected.begin(), expected.end());
            if (down) std::reverse(expected.begin(), expected.end());
        };
        for (const PlaceStep& step : c.steps) {
            const int n = static_cast<int>(expected.size());
            switch (step.op) {
            case 'a': case 't': {
                // Names that do not sort as they were made.
                const std::string name = std::string(1, static_cast<char>('a' + (made * 7) % 26)) + std::to_string(made);
                TListItem* item;
                if (step.op == 'a') {
                    item = view->Items().Add();
                    item->SetCaption(name);
                    item->AddSubItem("sub " + name);
                } else {
                    item = view->Items().Add(name, {"sub " + name}, nullptr, 0);
                }
                item->SetChecked(made % 3 == 0);
                expected.push_back(name);
                ++made;
                break;
            }
            case 'd':
                view->Items().Delete(step.a);
                if (step.a >= 0 && step.a < n) expected.erase(expected.begin() + step.a);
                break;
            case 'x':
                view->Items().Exchange(step.a, step.b);
                if (step.a >= 0 && step.a < n && step.b >= 0 && step.b < n)
                    std::swap(expected[static_cast<size_t>(step.a)], expected[static_cast<size_t>(step.b)]);
                break;
            case 's': case 'r':
                EXPECT_TRUE(view->CustomSort(step.op == 'r'));
                sortExpected(step.op == 'r');
                break;
            case 'c':
                view->Items().Clear();
                expected.clear();
                break;
            }
            ASSERT_EQ(static_cast<int>(expected.size()), view->Items().Count());
            ASSERT_EQ(view->Items().Count(), static_cast<int>(SendMessageA(view->Handle(), LVM_GETITEMCOUNT, 0, 0)));
            for (int i = 0; i < view->Items().Count(); ++i) {
                TListItem* item = view->Items()[i];
                LVITEMA row{};
                row.mask = LVIF_PARAM;
                row.iItem = i;
                ASSERT_TRUE(SendMessageA(view->Handle(), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&row)));
                EXPECT_EQ(reinterpret_cast<LPARAM>(item), row.lParam) << "row " << i << " after " << step.op;
                EXPECT_EQ(i, item->Index());
                EXPECT_EQ(i, view->Items().IndexOf(item));
                EXPECT_EQ(expected[static_cast<size_t>(i)], item->Caption());
                EXPECT_EQ(item->Caption(), testsupport::ListViewItemText(view->Handle(), i, 0));
                EXPECT_EQ("sub " + item->Caption(), testsupport::ListViewItemText(view->Handle(), i, 1));
                const int number = std::stoi(item->Caption().substr(1));
                EXPECT_EQ(number % 3 == 0, item->Checked()) << item->Caption();
                // The mark the control shows is the item's.
                const UINT state = static_cast<UINT>(
                    SendMessageA(view->Handle(), LVM_GETITEMSTATE, static_cast<WPARAM>(i), LVIS_STATEIMAGEMASK));
                EXPECT_EQ(item->Checked() ? 2u : 1u, (state & LVIS_STATEIMAGEMASK) >> 12) << item->Caption();
            }
        }
    }
}

// An item of another view, or one deleted, has no place here.
TEST_F(ListViewTest, IndexOfForeignItems) {
    TListView* other = new TListView(form_.get());
    TListItem* foreign = other->Items().Add();
    EXPECT_EQ(-1, view_->Items().IndexOf(foreign));
    EXPECT_EQ(-1, view_->Items().IndexOf(nullptr));
    EXPECT_EQ(0, other->Items().IndexOf(foreign));
}

// The selection stays on its row through an exchange; SelectedItems names it.
TEST_F(ListViewTest, ExchangeLeavesTheSelectionOnItsRow) {
    view_->Items()[0]->SetSelected(true);  // "b"
    view_->Items().Exchange(0, 2);
    EXPECT_EQ("cab", Captions());
    ASSERT_EQ(1u, view_->SelectedItems().size());
    EXPECT_EQ("c", view_->SelectedItems()[0]->Caption());
    view_->ClearSelection();
    EXPECT_TRUE(view_->SelectedItems().empty());
}

// The control keeps each row's selection; it follows its item when rows go before
// it or the order changes.
TEST_F(ListViewTest, TheSelectionFollowsItsItem) {
    view_->Items()[2]->SetSelected(true);  // "c"
    view_->Items().Delete(0);
    ASSERT_NE(nullptr, view_->Selected());
    EXPECT_EQ("c", view_->Selected()->Caption());
    EXPECT_EQ(1, view_->Selected()->Index());
    view_->OnCompare = [](TObject*, TListItem* a, TListItem* b, int, int& compare) {
        compare = b->Caption().compare(a->Caption());
    };
    log_.clear();
    EXPECT_TRUE(view_->CustomSort(0));
    EXPECT_EQ("ca", Captions());
    ASSERT_EQ(1u, view_->SelectedItems().size());
    EXPECT_EQ("c", view_->SelectedItems()[0]->Caption());
    EXPECT_EQ(0, static_cast<int>(SendMessageA(view_->Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)));
    EXPECT_TRUE(log_.empty());  // the sort selects nothing anew
}

// A click on a row's box turns its mark, as the item tells and the control shows.
TEST_F(ListViewTest, AClickOnTheBoxTurnsTheMark) {
    view_->SetCheckBoxes(true);
    form_->Show();
    std::vector<TItemChange> changes;
    view_->OnChange = [&](TObject*, TListItem*, TItemChange change) { changes.push_back(change); };
    RECT row{};
    row.left = LVIR_BOUNDS;
    SendMessageA(view_->Handle(), LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
    LVHITTESTINFO hit{};
    hit.pt.y = (row.top + row.bottom) / 2;
    for (hit.pt.x = row.left; hit.pt.x < row.left + 40; ++hit.pt.x) {
        SendMessageA(view_->Handle(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        if (hit.flags & LVHT_ONITEMSTATEICON) break;
    }
    ASSERT_TRUE(hit.flags & LVHT_ONITEMSTATEICON);
    ASSERT_EQ(1, hit.iItem);
    for (bool expected : {true, false}) {
        const LPARAM where = MAKELPARAM(hit.pt.x, hit.pt.y);
        SendMessageA(view_->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, where);
        SendMessageA(view_->Handle(), WM_LBUTTONUP, 0, where);
        EXPECT_EQ(expected, view_->Items()[1]->Checked());
        EXPECT_FALSE(view_->Items()[0]->Checked());
        const UINT state = static_cast<UINT>(SendMessageA(view_->Handle(), LVM_GETITEMSTATE, 1, LVIS_STATEIMAGEMASK));
        EXPECT_EQ(expected ? 2u : 1u, (state & LVIS_STATEIMAGEMASK) >> 12);
    }
    EXPECT_NE(changes.end(), std::find(changes.begin(), changes.end(), ctState));
}

// A typed letter selects the next row whose caption begins with it, case blind.
TEST_F(ListViewTest, ATypedLetterFindsItsRow) {
    form_->Show();
    view_->SetFocus();
    view_->Items()[0]->SetSelected(true);  // "b"
    SendMessageA(view_->Handle(), WM_CHAR, 'C', 1);
    ASSERT_NE(nullptr, view_->Selected());
    EXPECT_EQ("c", view_->Selected()->Caption());
}
