#pragma once
// What the settings window's record lists share while their items change: the change
// handling held back, the selection kept, and Remove with its once-a-run reminder.
#include <string>
#include <utility>

#include "ListView.h"

namespace classlib {
class TDeferredCalls;
}

// The list's change handling held back for a while; back in any case.
class HeldChange {
public:
    explicit HeldChange(classlib::TListView* view) : view_(view), handler_(std::exchange(view->OnChange, nullptr)) {}
    ~HeldChange() {
        if (!view_->OnChange) view_->OnChange = std::move(handler_);
    }
    HeldChange(const HeldChange&) = delete;
    HeldChange& operator=(const HeldChange&) = delete;

private:
    classlib::TListView* view_;
    classlib::TLVChangeEvent handler_;
};

// The change handler's selection keeper: a selected item's index is remembered; a
// list with items but no selection gets the remembered one back (held within the
// list) once the message being handled is done. remembered lives as long as the
// process (a page's run-long state).
void KeepListSelection(classlib::TListView* view, int& remembered, classlib::TDeferredCalls& deferred);

// Remove of the selected item: the first time in a run (reminderShown off) the
// question comes first (question beep, Yes and Cancel; it counts as shown once it
// opens), and any answer but Yes keeps the item. The item then at the removed one's
// place, or the last, becomes selected. False when nothing was removed.
bool RemoveSelectedListItem(classlib::TListView* view, bool& reminderShown, const std::string& question);

// The select-item handler's first step: every item but item deselected.
void DeselectOthers(classlib::TListView* view, const classlib::TListItem* item);
