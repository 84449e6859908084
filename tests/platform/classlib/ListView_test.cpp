// The list view: its items and their states, sorting through OnCompare, and the
// events of selection and deletion.
#include "ListView.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Forms.h"
#include "Seams.h"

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
    Owned<TForm> form_;
    TListView* view_ = nullptr;
    std::vector<std::string> log_;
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
