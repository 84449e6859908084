// The list-view manager on a real list view: sorting by header clicks made with the
// mouse, the view's earlier click handler, and each record freed exactly once.
#include "Listviewmanager.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Application.h"
#include "Controlsnapshot.h"
#include "Forms.h"
#include "Seams.h"
#include "Strings.h"

using classlib::TListView;

namespace {

int g_freed = 0;

// A record that counts its own end.
struct Rec {
    std::string name, type;
    Rec(std::string n, std::string t) : name(std::move(n)), type(std::move(t)) {}
    virtual ~Rec() { ++g_freed; }
};

std::string GetColumnText(const Rec& record, int column) {
    return column == 0 ? record.name : column == 1 ? record.type : std::string();
}

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_freed = 0;
        form_ = classlib::MakeOwned<classlib::TForm>(nullptr);
        form_->SetClientSize(400, 200);
        view_ = new TListView(form_.get());
        view_->SetBounds(0, 0, 400, 200);
        view_->AddColumn("Name", 140);
        view_->AddColumn("Type", 40);
        view_->AddColumn("Location", -1);
        view_->OnColumnClick = [this](classlib::TObject* sender, classlib::TListColumn* column) {
            clicks_.push_back((sender == view_ ? "" : "?") + (column ? column->Caption() : "none"));
        };
        manager_ = new kx::vcl::ListViewManager<Rec>(view_);
        form_->Show();
    }
    // The texts the control itself holds, row by row.
    std::string Column(int column) const {
        std::string all;
        const int count = static_cast<int>(SendMessageA(view_->Handle(), LVM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            all += (i ? "," : "") + testsupport::ListViewItemText(view_->Handle(), i, column);
        }
        return all;
    }
    // Down and up on the header over the column, as the mouse gives them.
    void ClickHeader(int column) const {
        const HWND header = reinterpret_cast<HWND>(SendMessageA(view_->Handle(), LVM_GETHEADER, 0, 0));
        RECT r{};
        SendMessageA(header, HDM_GETITEMRECT, static_cast<WPARAM>(column), reinterpret_cast<LPARAM>(&r));
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageA(header, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(header, WM_LBUTTONUP, 0, at);
    }

    testsupport::ScopedApplication app_;
    classlib::Owned<classlib::TForm> form_;
    TListView* view_ = nullptr;
    kx::vcl::ListViewManager<Rec>* manager_ = nullptr;
    std::vector<std::string> clicks_;
};

}  // namespace

TEST_F(ManagerTest, HeaderClicksSortByTurns) {
    for (const auto& r : {Rec("b", "JPG"), Rec("C", "BMP"), Rec("a", "GIF"), Rec("B", "AAA")})
        manager_->AddItem(new Rec(r.name, r.type));
    g_freed = 0;  // the table's temporaries
    EXPECT_EQ("b,C,a,B", Column(0));
    EXPECT_EQ(",,,", Column(2));
    const struct {
        int column;
        const char* names;
    } clicks[] = {
        {0, "a,b,B,C"}, {0, "C,b,B,a"}, {0, "a,b,B,C"},  // ascending, descending, ascending; b and B equal
        {0, "C,b,B,a"}, {1, "B,C,a,b"}, {1, "b,a,C,B"},  // another column starts ascending
    };
    for (const auto& c : clicks) {
        ClickHeader(c.column);
        std::string names = Column(0);
        // Equal texts keep the control's order: compare them as one.
        for (char& ch : names) ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
        std::string expected = c.names;
        for (char& ch : expected) ch = static_cast<char>(tolower(static_cast<unsigned char>(ch)));
        EXPECT_EQ(expected, names) << "after a click on column " << c.column;
    }
    // The items follow the control's order.
    for (int i = 0; i < view_->Items().Count(); ++i)
        EXPECT_EQ(static_cast<Rec*>(view_->Items()[i]->Data())->name, view_->Items()[i]->Caption());
    EXPECT_EQ((std::vector<std::string>{"Name", "Name", "Name", "Name", "Type", "Type"}), clicks_);
    EXPECT_EQ(0, g_freed);
}

TEST_F(ManagerTest, RefreshGivesOneSubItemPerFurtherColumn) {
    Rec* rec = new Rec("one", "JPG");
    classlib::TListItem* item = manager_->AddItem(rec);
    for (const char* extra : {"x", "y", "z", "w"}) item->AddSubItem(extra);
    rec->name = "two";
    manager_->RefreshItem(item);
    EXPECT_EQ("two", item->Caption());
    ASSERT_EQ(2, item->SubItemCount());
    EXPECT_EQ("JPG", item->SubItem(0));
    EXPECT_EQ("", item->SubItem(1));
    EXPECT_EQ("two", Column(0));
    manager_->RefreshItem(nullptr);  // nothing happens
}

TEST_F(ManagerTest, EachRecordIsFreedOnce) {
    for (int i = 0; i < 5; ++i) manager_->AddItem(new Rec("r" + std::to_string(i), ""));
    view_->Items().Delete(1);
    EXPECT_EQ(1, g_freed);
    // An item whose record was taken away goes without touching it.
    Rec* kept = static_cast<Rec*>(view_->Items()[0]->Data());
    view_->Items()[0]->SetData(nullptr);
    view_->Items().Delete(0);
    EXPECT_EQ(1, g_freed);
    delete kept;
    g_freed = 0;
    view_->Items().Clear();
    EXPECT_EQ(3, g_freed);
    EXPECT_EQ(0, view_->Items().Count());

    for (int i = 0; i < 4; ++i) manager_->AddItem(new Rec("s" + std::to_string(i), ""));
    g_freed = 0;
    form_.reset();  // the view goes with its items, then its manager
    EXPECT_EQ(4, g_freed);
}

// A header click on 10,000 items gives the order the pairwise comparison gives:
// every neighbour in order by AnsiCompareText (descending after the second click),
// every record still with its item and row.
TEST_F(ManagerTest, TenThousandSortAsThePairwiseCompareDoes) {
    const char* const stems[] = {"Rose", "rose", "r\xf6se", "R\xd6SE", "ros-e", "stra\xdf" "e", "strasse", "\xe6on",
                                 "aeon", "Zebra", "_x", "10", "9", "a b", "ab"};
    std::vector<Rec*> records;
    {
        classlib::TListItemsUpdate update(view_->Items());  // a fill, as the pages fill
        for (int i = 0; i < 10000; ++i) {
            // Made in an order that is not the sorted one.
            const int k = static_cast<int>((i * 7919u) % 10000u);
            records.push_back(new Rec(std::string(stems[k % 15]) + std::to_string(k % 613), k % 2 ? "JPG" : "bmp"));
            manager_->AddItem(records.back());
        }
    }
    for (int click = 0; click < 2; ++click) {
        ClickHeader(0);
        ASSERT_EQ(10000, view_->Items().Count());
        std::vector<const Rec*> seen;
        for (int i = 0; i < view_->Items().Count(); ++i) {
            classlib::TListItem* item = view_->Items()[i];
            LVITEMA row{};
            row.mask = LVIF_PARAM;
            row.iItem = i;
            SendMessageA(view_->Handle(), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&row));
            ASSERT_EQ(reinterpret_cast<LPARAM>(item), row.lParam);
            ASSERT_EQ(i, item->Index());
            const Rec* rec = static_cast<const Rec*>(item->Data());
            ASSERT_EQ(rec->name, item->Caption());
            seen.push_back(rec);
            if (i > 0) {
                const int order = classlib::AnsiCompareText(view_->Items()[i - 1]->Caption(), item->Caption());
                if (click == 0)
                    ASSERT_LE(order, 0) << "row " << i;
                else
                    ASSERT_GE(order, 0) << "row " << i;
            }
        }
        std::sort(seen.begin(), seen.end());
        std::vector<const Rec*> made(records.begin(), records.end());
        std::sort(made.begin(), made.end());
        EXPECT_EQ(made, seen);
    }
    EXPECT_EQ(0, g_freed);
}
