#pragma once
// kx::vcl::ListViewManager<T>: binds a report list view to records of type T. Every
// item carries one record that it owns (a heap object handed to AddItem), its column
// texts come from GetColumnText(const T&, int column), found by argument lookup, and
// the record is destroyed when its item goes (Delete, Clear, the view's end). A click
// on a column header sorts by that column, ascending and descending by turns, and is
// then handed to the view's earlier column-click handler.
//
// The manager is a component owned by its view: it lives exactly as long as the view.
// T must be destroyed through a virtual destructor.
#include <string>
#include <utility>
#include <vector>

#include "Component.h"
#include "ListView.h"
#include "Strings.h"

namespace kx {
namespace vcl {

template <typename T>
class ListViewManager : public classlib::TComponent {
public:
    explicit ListViewManager(classlib::TListView* listView)
        : classlib::TComponent(listView),
          FOldOnDeletion(listView->OnDeletion),
          FOldOnCompare(listView->OnCompare),
          FOldOnColumnClick(listView->OnColumnClick),
          FListView(listView) {
        listView->OnDeletion = [this](classlib::TObject* sender, classlib::TListItem* item) {
            ListViewDeletion(sender, item);
        };
        listView->OnCompare = [this](classlib::TObject* sender, classlib::TListItem* a, classlib::TListItem* b,
                                     int data, int& compare) { ListViewCompare(sender, a, b, data, compare); };
        listView->OnColumnClick = [this](classlib::TObject* sender, classlib::TListColumn* column) {
            ListViewColumnClick(sender, column);
        };
    }
    // The view's handlers are not put back: the view goes with the manager.
    ~ListViewManager() override = default;

    // Appends an item that owns record and shows its texts, each told the view once.
    classlib::TListItem* AddItem(T* record) {
        std::vector<std::string> subItems;
        for (int i = 1; i < FListView->ColumnCount(); ++i) subItems.push_back(GetColumnText(*record, i));
        return FListView->Items().Add(FListView->ColumnCount() > 0 ? GetColumnText(*record, 0) : std::string(),
                                      std::move(subItems), record, 0);
    }

    // The item's caption and one sub-item per further column, from its record.
    void RefreshItem(classlib::TListItem* item) {
        if (!item || !item->Data()) return;
        const T& record = *static_cast<T*>(item->Data());
        item->ClearSubItems();
        for (int i = 0; i < FListView->ColumnCount(); ++i) {
            const std::string text = GetColumnText(record, i);
            if (i == 0)
                item->SetCaption(text);
            else
                item->AddSubItem(text);
        }
        item->SetImageIndex(0);
    }

    void ListViewDeletion(classlib::TObject*, classlib::TListItem* item) {
        if (!item || !item->Data()) return;
        delete static_cast<T*>(item->Data());
        item->SetData(nullptr);
    }

    // data is the column to sort by; the sort just recorded is reversed.
    void ListViewCompare(classlib::TObject*, classlib::TListItem* first, classlib::TListItem* second, int data,
                         int& compare) {
        const std::string& a = data == 0 ? first->Caption() : first->SubItem(data - 1);
        const std::string& b = data == 0 ? second->Caption() : second->SubItem(data - 1);
        compare = classlib::AnsiCompareText(a, b);
        if (data == FSortColumn) compare = -compare;
    }

    void ListViewColumnClick(classlib::TObject* sender, classlib::TListColumn* column) {
        const int c = column && column->Index() >= 0 && column->Index() < FListView->ColumnCount() ? column->Index() : 0;
        FListView->CustomSort(c);
        FSortColumn = c == FSortColumn ? -1 : c;
        if (FOldOnColumnClick) FOldOnColumnClick(sender, column);
    }

private:
    // Kept as they were when the manager came; only the column-click one is called.
    classlib::TLVDeletedEvent FOldOnDeletion;
    classlib::TLVCompareEvent FOldOnCompare;
    classlib::TLVColumnClickEvent FOldOnColumnClick;
    int FSortColumn = -1;  // the column last sorted ascending
    classlib::TListView* FListView;
};

}  // namespace vcl
}  // namespace kx
