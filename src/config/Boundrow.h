#pragma once
// What a page's binding table tells of a row, for the tests that take every row from
// the tables themselves: the option member the row binds, named by its place in the
// option file, and what a user does to give the row's control another valid value.
#include <windows.h>

#include <string>

namespace classlib {
class TComboBox;
class TControl;
class TEdit;
}  // namespace classlib

struct TUserChange {
    enum TKind {
        ucClick,   // a click on the control (At, else its middle)
        ucType,    // Text typed over the edit's text, then the edit left
        ucChoose,  // the item Text chosen in the combo box
        ucKey,     // Key pressed on the control, which has the focus
    };
    // The box the click opens, to be answered with a value other than the one shown.
    enum TDialog { udNone, udColour, udFont, udFolder };
    TKind Kind = ucClick;
    classlib::TControl* Control = nullptr;
    std::string Text;
    WORD Key = 0;
    POINT At{-1, -1};
    TDialog Dialog = udNone;
};

struct TBoundRow {
    std::string File;    // the element of the options the row binds: "ZelvoOptions"
    std::string Member;  // the member's place in it: "Margin", "ScrWaitTime/TimePeriod@Amount"
    TUserChange Change;  // of a page that is made
};

// The usual changes: a click on the control (opening the box given), a number typed
// into the edit, the item after the one chosen in the combo box (the first after the
// last).
TUserChange ClickedChange(classlib::TControl* control, TUserChange::TDialog dialog = TUserChange::udNone);
TUserChange TypedChange(classlib::TEdit* edit, int value);
TUserChange NextItemChange(const classlib::TComboBox* box);
// A number in min..max other than value (one up, or one down from the top).
int OtherNumber(int value, int min, int max);
