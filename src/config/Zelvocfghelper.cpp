/*
 * Gives the settings pages their shared routines. MoveListItemUp and MoveListItemDown are thin
 * wrappers over one MoveListItem that takes a step of -1 or +1 and detaches the view's handlers
 * around the swap. The other routines each stand alone and keep no state between calls.
 */
#include "Zelvocfghelper.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Application.h"
#include "Dialogs.h"
#include "Functions.h"
#include "ListView.h"
#include "StdCtrls.h"

namespace {

// step is -1 or +1. For example, a selection at index 0 with step -1 gives to = -1, and the
// function returns false before any handler is touched.
bool MoveListItem(classlib::TListView* view, int step) {
    classlib::TListItem* selected = view ? view->Selected() : nullptr;
    if (!selected) return false;
    const int from = selected->Index(), to = from + step;
    if (to < 0 || to >= view->Items().Count()) return false;

    // Held back while the items change; back in any case.
    struct HeldHandlers {
        classlib::TListView* view;
        classlib::TLVChangeEvent change;
        classlib::TLVSelectItemEvent select;
        // Restores only what is still held. On the normal path both members were exchanged to null
        // below, so this puts the handlers back only when Exchange or SetSelected throws.
        ~HeldHandlers() {
            if (select) view->OnSelectItem = std::move(select);
            if (change) view->OnChange = std::move(change);
        }
    } held{view, std::exchange(view->OnChange, nullptr), std::exchange(view->OnSelectItem, nullptr)};

    // The two items change places with their records and check marks; the others
    // are not touched.
    view->Items().Exchange(from, to);
    classlib::TListItem* moved = view->Items()[to];

    // The select-item handler runs for the item in its new place, the change
    // handler only afterwards.
    view->OnSelectItem = std::exchange(held.select, nullptr);
    moved->SetSelected(true);
    view->OnChange = std::exchange(held.change, nullptr);
    return true;
}

}  // namespace

bool MoveListItemUp(classlib::TListView* listView) { return MoveListItem(listView, -1); }

bool MoveListItemDown(classlib::TListView* listView) { return MoveListItem(listView, 1); }

bool ChooseControlColor(classlib::TControl* control) {
    // The Owned wrapper frees the dialog on either return below.
    auto dialog = classlib::MakeOwned<classlib::TColorDialog>(classlib::Application);
    dialog->Color = control->Color();
    // Cancelling leaves the control's colour untouched.
    if (!dialog->Execute()) return false;
    control->SetColor(dialog->Color);
    return true;
}

void ReplaceCharWithBlank(std::string& text, char c) { std::replace(text.begin(), text.end(), c, ' '); }

void ShowErrorMessage(const std::string& text) { ShowErrorBox(text, true); }

bool ConfirmResetToDefault(const std::string& question) {
    MessageBeep(MB_OK);
    return classlib::MessageDlg(question, classlib::mtConfirmation, {classlib::mbYes, classlib::mbCancel}, 0) ==
           classlib::mrYes;
}

// No selection counts as an edge. With count 3 and ItemIndex -1, forward gives 0 and backward
// gives 2. Forward from index 2 wraps to 0, and backward from index 0 gives 2.
bool StepComboItem(classlib::TComboBox* combo, bool forward) {
    const int count = combo->Count();
    if (count == 0) return false;
    const int index = combo->ItemIndex();
    if (forward)
        combo->SetItemIndex(index < 0 || index >= count - 1 ? 0 : index + 1);
    else
        combo->SetItemIndex(index <= 0 ? count - 1 : index - 1);
    return true;
}
