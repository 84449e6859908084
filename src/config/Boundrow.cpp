/*
 * Builds the usual TUserChange values and fills only the fields each kind uses; the rest keep
 * their defaults.
 */
#include "Boundrow.h"

#include <algorithm>

#include "StdCtrls.h"

TUserChange ClickedChange(classlib::TControl* control, TUserChange::TDialog dialog) {
    TUserChange change;
    change.Control = control;
    change.Dialog = dialog;
    return change;
}

TUserChange TypedChange(classlib::TEdit* edit, int value) {
    TUserChange change;
    change.Kind = TUserChange::ucType;
    change.Control = edit;
    change.Text = std::to_string(value);
    return change;
}

TUserChange NextItemChange(const classlib::TComboBox* box) {
    TUserChange change;
    change.Kind = TUserChange::ucChoose;
    change.Control = const_cast<classlib::TComboBox*>(box);
    const int count = box->Count();
    // Example: three items with index 2 give item 0, and index -1 (none chosen) also gives item 0.
    // An empty box gives empty text.
    change.Text = count > 0 ? box->Item((std::max(box->ItemIndex(), -1) + 1) % count) : std::string();
    return change;
}

// Example: 5 in 0..99 gives 6, and 99 gives 98. A value below min gives min.
int OtherNumber(int value, int min, int max) { return value < max ? std::max(value + 1, min) : max - 1; }
