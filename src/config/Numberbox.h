#pragma once
// The rule of every number box of the settings window (an edit with an up-down
// partner), run when the focus leaves the box: a whole number goes to the up-down,
// which keeps it within its range, and the box shows the value kept; anything else
// gives "Invalid input, please try again.", the stored value goes back through the
// up-down (so box and up-down agree, within the range) and the box takes the focus
// again. The store routines read the up-down's position.
namespace classlib {
class TEdit;
class TUpDown;
}  // namespace classlib

// True when the box held a number.
bool CheckNumberBox(classlib::TEdit* edit, classlib::TUpDown* upDown, int storedValue);
