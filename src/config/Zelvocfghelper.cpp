#include "Zelvocfghelper.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Application.h"
#include "Dialogs.h"
#include "Functions.h"
#include "ListView.h"
#include "StdCtrls.h"

namespace {

// Exchanges two items' contents; each record stays with exactly one item.
void ExchangeItems(classlib::TListItem* a, classlib::TListItem* b) {
    const std::string caption = a->Caption();
    std::vector<std::string> subItems;
    for (int i = 0; i < a->SubItemCount(); ++i) subItems.push_back(a->SubItem(i));
    void* data = a->Data();

    a->SetCaption(b->Caption());
    a->ClearSubItems();
    for (int i = 0; i < b->SubItemCount(); ++i) a->AddSubItem(b->SubItem(i));
    a->SetData(b->Data());

    b->SetCaption(caption);
    b->ClearSubItems();
    for (const std::string& s : subItems) b->AddSubItem(s);
    b->SetData(data);
}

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
        ~HeldHandlers() {
            if (select) view->OnSelectItem = std::move(select);
            if (change) view->OnChange = std::move(change);
        }
    } held{view, std::exchange(view->OnChange, nullptr), std::exchange(view->OnSelectItem, nullptr)};

    std::vector<bool> marks;
    for (int i = 0; i < view->Items().Count(); ++i) marks.push_back(view->Items()[i]->Checked());
    std::vector<bool>::swap(marks[static_cast<size_t>(from)], marks[static_cast<size_t>(to)]);
    classlib::TListItem* moved = view->Items()[to];
    ExchangeItems(selected, moved);
    if (view->CheckBoxes())
        for (int i = 0; i < view->Items().Count(); ++i) view->Items()[i]->SetChecked(marks[static_cast<size_t>(i)]);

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
    auto dialog = classlib::MakeOwned<classlib::TColorDialog>(classlib::Application);
    dialog->Color = control->Color();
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
