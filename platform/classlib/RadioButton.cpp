/*
 * Radio buttons whose exclusive checking is done here, not by the system. SetChecked(true) checks
 * one button, unchecks every other TRadioButton of the same parent and fires OnClick; a click
 * reported to the parent is routed into SetChecked. TRadioGroup creates one button per item and
 * hooks each button's OnClick to ButtonClicked, which records the index and fires the group's
 * OnClick. It lays the buttons out again whenever the box is resized.
 */
#include "RadioButton.h"

#include <algorithm>

namespace classlib {

TRadioButton::TRadioButton(TControl* parent) : TControl(parent, parent) {
    // Not an automatic radio button: the dialog manager would check it on focus
    // and uncheck siblings by window groups; the control keeps its parent's rule.
    CreateHandle("BUTTON", WS_VISIBLE | WS_TABSTOP | BS_RADIOBUTTON, 0, 0, 0, 113, 17);
}

bool TRadioButton::Checked() const { return SendMessageA(Handle(), BM_GETCHECK, 0, 0) == BST_CHECKED; }

void TRadioButton::SetChecked(bool checked) {
    // Returning when nothing changes keeps OnClick, and with it the group's index update, from
    // firing on a repeat.
    if (checked == Checked()) return;
    SendMessageA(Handle(), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    if (!checked) return;
    if (TControl* parent = Parent())
        for (int i = 0; i < parent->ControlCount(); ++i) {
            auto* sibling = dynamic_cast<TRadioButton*>(parent->Controls(i));
            // Siblings are unchecked by message, not by SetChecked, so their OnClick stays silent;
            // only this button reports the change.
            if (sibling && sibling != this) SendMessageA(sibling->Handle(), BM_SETCHECK, BST_UNCHECKED, 0);
        }
    if (OnClick) OnClick(this);
}

bool TRadioButton::ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // A double click is treated as a click; on a button that is already checked, SetChecked
    // returns at once.
    if (message == WM_COMMAND && (HIWORD(wParam) == BN_CLICKED || HIWORD(wParam) == BN_DOUBLECLICKED)) {
        SetChecked(true);
        result = 0;
        return true;
    }
    return TControl::ParentNotify(message, wParam, lParam, result);
}

TRadioGroup::TRadioGroup(TControl* parent) : TGroupBox(parent) {}

void TRadioGroup::SetItems(const std::vector<std::string>& items) {
    // The earlier buttons are freed and the index reset before the new items are added; an empty
    // list leaves no buttons, and Arrange then does nothing.
    for (TRadioButton* b : buttons_) Free(b);
    buttons_.clear();
    index_ = -1;
    for (const std::string& item : items) {
        auto* button = new TRadioButton(this);
        button->SetCaption(item);
        button->OnClick = [this](TObject* sender) { ButtonClicked(static_cast<TRadioButton*>(sender)); };
        buttons_.push_back(button);
    }
    Arrange();
}

std::string TRadioGroup::Item(int index) const {
    const TRadioButton* b = Button(index);
    return b ? b->Caption() : std::string();
}

TRadioButton* TRadioGroup::Button(int index) const {
    return index >= 0 && index < Count() ? buttons_[static_cast<size_t>(index)] : nullptr;
}

int TRadioGroup::ItemIndex() const { return index_; }

void TRadioGroup::SetItemIndex(int index) {
    if (index < 0 || index >= Count()) index = -1;
    if (index == index_) return;
    if (index >= 0) {
        buttons_[static_cast<size_t>(index)]->SetChecked(true);  // its click tells the group
        return;
    }
    // Unchecking fires no button's OnClick, so the group clears index_ and fires its own OnClick
    // here.
    for (TRadioButton* b : buttons_) b->SetChecked(false);
    index_ = -1;
    if (OnClick) OnClick(this);
}

void TRadioGroup::ButtonClicked(TRadioButton* button) {
    const auto found = std::find(buttons_.begin(), buttons_.end(), button);
    if (found == buttons_.end()) return;
    index_ = static_cast<int>(found - buttons_.begin());
    if (OnClick) OnClick(this);
}

LRESULT TRadioGroup::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = TGroupBox::WndProc(message, wParam, lParam);
    if (message == WM_SIZE) Arrange();
    return result;
}

void TRadioGroup::Arrange() {
    if (buttons_.empty()) return;
    // Below the caption, the rows share the height that is left.
    TEXTMETRICA metrics{};
    {
        WindowDc screen(nullptr);
        GdiObject<HFONT> font = CreateFontHandle(Font());
        SelectedObject selected(screen.get(), font.get());
        GetTextMetricsA(screen.get(), &metrics);
    }
    // Example: tmHeight 16 gives top 18 and rowHeight 20. With three items in a client height of
    // 105, room is max(83, 60) = 83 and step is 27, so button i sits at y = 21 + 27i. In a box
    // that is too short, each row still gets rowHeight and the rows run past the frame.
    const int top = metrics.tmHeight + 2, rowHeight = std::max(static_cast<int>(metrics.tmHeight) + 4, 17);
    const int count = Count();
    const int room = std::max(ClientHeight() - top - 4, rowHeight * count);
    const int step = room / count;
    for (int i = 0; i < count; ++i)
        buttons_[static_cast<size_t>(i)]->SetBounds(8, top + i * step + (step - rowHeight) / 2, ClientWidth() - 16,
                                                    rowHeight);
}

}  // namespace classlib
