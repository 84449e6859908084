/*
 * Handles the events of one record list. A selection deselects every other item and runs the
 * list's ShowSelected hook. Up, Down and Remove first check that an item is selected, and show the
 * host's hint when none is. They then call the shared list helpers and run Changed, plus Emptied
 * when Remove leaves no items. The remembered index and the reminder flag live in the page's
 * TRunState.
 */
#include "Recordlist.h"

#include "Listkeeper.h"
#include "Zelvocfghelper.h"

TRecordList::TRecordList(IPageHost& host, classlib::TListView* view, TRunState& state, TUse use)
    : host_(host), view_(view), state_(state), use_(std::move(use)) {
    host_.ColourRows(view_);
}

void TRecordList::SelectItem(classlib::TListItem* item, bool selected) {
    // Deselection events are ignored; only a newly selected item triggers the deselect and the
    // hook.
    if (!selected) return;
    DeselectOthers(view_, item);
    if (use_.ShowSelected) use_.ShowSelected();
}

void TRecordList::Change() { KeepListSelection(view_, state_.RememberedIndex, host_.Deferred()); }

bool TRecordList::HasSelection() {
    if (view_->Selected()) return true;
    host_.ShowSelectionHint(use_.SelectFirstHint);
    return false;
}

void TRecordList::Up() {
    if (HasSelection() && MoveListItemUp(view_) && use_.Changed) use_.Changed();
}

void TRecordList::Down() {
    if (HasSelection() && MoveListItemDown(view_) && use_.Changed) use_.Changed();
}

bool TRecordList::Remove() {
    if (!HasSelection() || !RemoveSelectedListItem(view_, state_.RemoveReminderShown, use_.RemoveQuestion))
        return false;
    if (use_.Changed) use_.Changed();
    // Emptied runs only after a removal that succeeded and left zero items.
    if (view_->Items().Count() == 0 && use_.Emptied) use_.Emptied();
    return true;
}
