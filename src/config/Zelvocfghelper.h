#pragma once
// Small list and dialog routines that the settings window's pages share.
#include <string>
#include <utility>

#include "ListView.h"

namespace classlib {
class TComboBox;
class TControl;
class TDeferredCalls;
}  // namespace classlib

// A list's change handler held back for a while; back in any case.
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

// Moves the selected item one place up or down, with everything it carries
// (caption, sub-items, record, check mark); false when nothing moved (no selection,
// or already first or last). The view's change and select-item handlers are held
// back meanwhile; the moved item ends selected, its select-item handler run.
bool MoveListItemUp(classlib::TListView* listView);
bool MoveListItemDown(classlib::TListView* listView);

// The lists select one item at a time: every other selected item is deselected.
void DeselectOthers(classlib::TListView* listView, const classlib::TListItem* item);
// The selection keeper of a list's change handler: the selected item's index is
// remembered; with none selected in a list that has items, the item at the
// remembered index (held within the list) is selected from a deferred call (not
// inside the notification: a selection moving on passes through none, and a
// deleted item is told of while it is still there).
void KeepListSelection(classlib::TListView* listView, int& rememberedIndex, classlib::TDeferredCalls& deferred);

// Selects the next item of the combo (after the last, the first) or the previous
// one (before the first, the last); false when the combo is empty.
bool StepComboItem(classlib::TComboBox* combo, bool forward);

// The colour dialog, seeded with the control's colour; true when the user chose one,
// which the control then has.
bool ChooseControlColor(classlib::TControl* control);

// Every occurrence of c in text becomes a blank.
void ReplaceCharWithBlank(std::string& text, char c);

// The error box of the settings window: warning beep, error dialog, OK.
void ShowErrorMessage(const std::string& text);
