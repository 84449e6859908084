#pragma once
// Small list and dialog routines that the settings window's pages share.
#include <string>
#include <utility>

#include "ListView.h"

namespace classlib {
class TControl;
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

// The colour dialog, seeded with the control's colour; true when the user chose one,
// which the control then has.
bool ChooseControlColor(classlib::TControl* control);

// Every occurrence of c in text becomes a blank.
void ReplaceCharWithBlank(std::string& text, char c);

// The error box of the settings window: warning beep, error dialog, OK.
void ShowErrorMessage(const std::string& text);
