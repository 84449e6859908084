#pragma once
// Labels and push buttons.
#include "Controls.h"

namespace classlib {

// A static text. With AutoSize (the default) the label takes the size of its text,
// keeping its left and top; an "&" marks an accelerator and "&&" shows one "&".
class TLabel : public TControl {
public:
    explicit TLabel(TControl* parent);

    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment alignment);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);

protected:
    void FontChanged() override;

private:
    void ApplyStyle();
    bool autoSize_ = true;
    TAlignment alignment_ = taLeftJustify;
    bool wordWrap_ = false;
};

// A push button. Click (by the user, BM_CLICK or a call) sets the parent form's
// ModalResult to the button's own when that is not mrNone, then fires OnClick.
class TButton : public TControl {
public:
    explicit TButton(TControl* parent);

    virtual void Click();
    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }

    TNotifyEvent OnClick;

protected:
    TButton(TControl* parent, DWORD style);
    bool ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    TModalResult modalResult_ = mrNone;
};

}  // namespace classlib
