#include "StdCtrls.h"

#include "Forms.h"

namespace classlib {

TLabel::TLabel(TControl* parent) : TControl(parent, parent) {
    CreateHandle("STATIC", WS_VISIBLE | SS_LEFTNOWORDWRAP, 0, 0, 0, 65, 13);
    FontChanged();
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    FontChanged();
}

void TLabel::SetAlignment(TAlignment alignment) {
    alignment_ = alignment;
    ApplyStyle();
}

void TLabel::SetWordWrap(bool wordWrap) {
    wordWrap_ = wordWrap;
    ApplyStyle();
    FontChanged();
}

void TLabel::ApplyStyle() {
    LONG_PTR style = GetWindowLongPtrA(Handle(), GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK);
    switch (alignment_) {
    case taLeftJustify: style |= wordWrap_ ? SS_LEFT : SS_LEFTNOWORDWRAP; break;
    case taCenter: style |= SS_CENTER; break;
    case taRightJustify: style |= SS_RIGHT; break;
    }
    SetWindowLongPtrA(Handle(), GWL_STYLE, style);
    Invalidate();
}

void TLabel::FontChanged() {
    if (!autoSize_ || !Handle()) return;
    // An empty label keeps the height of one line.
    const std::string text = Caption().empty() ? " " : Caption();
    GdiObject<HFONT> font = CreateFontHandle(Font());
    RECT r{0, 0, wordWrap_ ? Width() : 0, 0};
    {
        WindowDc screen(nullptr);
        SelectedObject selected(screen.get(), font.get());
        DrawTextA(screen.get(), text.c_str(), -1, &r,
                  DT_CALCRECT | DT_EXPANDTABS | (wordWrap_ ? DT_WORDBREAK : 0));
    }
    SetBounds(Left(), Top(), r.right, r.bottom);
}

TButton::TButton(TControl* parent) : TButton(parent, BS_PUSHBUTTON) {}

TButton::TButton(TControl* parent, DWORD style) : TControl(parent, parent) {
    CreateHandle("BUTTON", WS_VISIBLE | WS_TABSTOP | style, 0, 0, 0, 75, 25);
}

void TButton::Click() {
    if (modalResult_ != mrNone)
        if (TForm* form = GetParentForm(this)) form->SetModalResult(modalResult_);
    if (OnClick) OnClick(this);
}

bool TButton::ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        Click();
        result = 0;
        return true;
    }
    return TControl::ParentNotify(message, wParam, lParam, result);
}

}  // namespace classlib
