#pragma once
// Small list and dialog routines that the settings window's pages share.
#include <string>
#include <utility>

namespace classlib {
class TComboBox;
class TControl;
class TListView;
}  // namespace classlib

// Moves the selected item one place up or down, with everything it carries
// (caption, sub-items, record, check mark); false when nothing moved (no selection,
// or already first or last). The view's change and select-item handlers are held
// back meanwhile; the moved item ends selected, its select-item handler run.
bool MoveListItemUp(classlib::TListView* listView);
bool MoveListItemDown(classlib::TListView* listView);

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

// A page's Reset to default question: default beep, confirmation box with Yes and
// Cancel; true on Yes.
bool ConfirmResetToDefault(const std::string& question);

// A flag set for a scope and put back as it was afterwards (also when the scope is
// left by an exception): a page being filled, a preview held.
class ScopedFlag {
public:
    ScopedFlag(bool& flag, bool value) : flag_(flag), was_(std::exchange(flag, value)) {}
    ~ScopedFlag() { flag_ = was_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
    bool was_;
};
