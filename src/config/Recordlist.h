#pragma once
// TRecordList: the handler set the settings window's three record lists (images,
// proverbs, mail accounts) share: a selection shows the selected record (every other
// item deselected first), the change handler keeps a selection, Up and Down move the
// selected item, Remove removes it after its once-a-run reminder; each asks the user
// to select first when nothing is. The rows take the window's alternating colours.
// A page holds one per list, and its handlers (ImgUpBtnClick, ...) call these.
#include <functional>
#include <string>

#include "ListView.h"
#include "Pagehost.h"

class TRecordList {
public:
    // What one list does beyond the shared steps.
    struct TUse {
        std::string SelectFirstHint;  // Up, Down and Remove with nothing selected
        std::string RemoveQuestion;   // Remove's once-a-run reminder
        std::function<void()> ShowSelected;  // after a selection
        std::function<void()> Changed;       // Up, Down or Remove changed the list
        std::function<void()> Emptied;       // Remove left the list empty
    };
    // Kept for the process's life by the page (its run-long state).
    struct TRunState {
        int RememberedIndex = -1;
        bool RemoveReminderShown = false;
    };

    TRecordList(IPageHost& host, classlib::TListView* view, TRunState& state, TUse use);

    classlib::TListView* View() const { return view_; }
    void SelectItem(classlib::TListItem* item, bool selected);
    void Change();
    void Up();
    void Down();
    // False when nothing was removed.
    bool Remove();

private:
    bool HasSelection();
    IPageHost& host_;
    classlib::TListView* view_;
    TRunState& state_;
    TUse use_;
};
