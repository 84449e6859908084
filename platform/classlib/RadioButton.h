#pragma once
// Radio buttons: TRadioButton, one choice among the radio buttons of its parent,
// and TRadioGroup, a group box that lays out its items as radio buttons and tells
// the chosen one by its index.
#include <string>
#include <vector>

#include "StdCtrls.h"

namespace classlib {

// Checking one puts the other radio buttons of the same parent off. A click, or
// setting Checked on while it was off, fires OnClick (Wine sends no notification
// for BM_SETCHECK); setting it off fires nothing.
class TRadioButton : public TControl {
public:
    explicit TRadioButton(TControl* parent);

    bool Checked() const;
    void SetChecked(bool checked);

    TNotifyEvent OnClick;

protected:
    bool ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

// Its items in one column inside the frame. ItemIndex is the checked item (-1:
// none); a change, by a click or by SetItemIndex, fires OnClick.
class TRadioGroup : public TGroupBox {
public:
    explicit TRadioGroup(TControl* parent);

    void SetItems(const std::vector<std::string>& items);
    int Count() const { return static_cast<int>(buttons_.size()); }
    std::string Item(int index) const;  // "" out of range
    TRadioButton* Button(int index) const;  // null out of range
    int ItemIndex() const;
    void SetItemIndex(int index);  // out of range: none checked

    TNotifyEvent OnClick;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void Arrange();
    void ButtonClicked(TRadioButton* button);
    std::vector<TRadioButton*> buttons_;
    int index_ = -1;
};

}  // namespace classlib
