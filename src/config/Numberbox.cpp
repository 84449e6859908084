/*
 * Holds a number box's text to its up-down: a whole number goes through the up-down's range, while
 * anything else shows an error and restores the stored value.
 */
#include "Numberbox.h"

#include <string>

#include "ComCtrls.h"
#include "StdCtrls.h"
#include "Strings.h"
#include "Zelvocfghelper.h"

bool CheckNumberBox(classlib::TEdit* edit, classlib::TUpDown* upDown, int storedValue) {
    int value = 0;
    const bool number = classlib::TryStrToInt(edit->Text(), value);
    if (!number) {
        ShowErrorMessage("Invalid input, please try again.");
        value = storedValue;
    }
    upDown->SetPosition(value);
    // Shows the up-down's position rather than the typed value, so the box and the up-down agree.
    edit->SetText(std::to_string(upDown->Position()));
    if (!number) edit->SetFocus();
    return number;
}
