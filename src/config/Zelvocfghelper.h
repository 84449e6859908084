#pragma once
// Small list and dialog routines that the settings window's pages share.
#include <string>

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
