#pragma once
// TCheckListBox: a list of items each with a check box, drawn here (owner-drawn
// list box), in one or more columns. A click on an item's box or the space bar on
// the selected item toggles it and fires OnClickCheck; SetChecked is silent.
#include <string>
#include <vector>

#include "Controls.h"

namespace classlib {

class TCheckListBox : public TControl {
public:
    explicit TCheckListBox(TControl* parent);

    void Clear();
    int Add(const std::string& item);
    int Count() const { return static_cast<int>(checked_.size()); }
    std::string Item(int index) const;
    bool Checked(int index) const;  // false out of range
    void SetChecked(int index, bool checked);
    int Columns() const { return columns_; }
    void SetColumns(int columns);   // 0 or 1: one column
    void SetBorder(bool border);

    TNotifyEvent OnClickCheck;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void Toggle(int index);
    void Draw(const DRAWITEMSTRUCT& item);
    int ItemHeight() const;
    std::vector<bool> checked_;
    int columns_ = 0;
};

}  // namespace classlib
