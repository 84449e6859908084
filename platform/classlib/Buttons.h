#pragma once
// TBitBtn: a push button with an optional glyph left of its caption. Kind bkClose is
// the class library's standard Close button: caption "&Close", and a click closes
// the parent form before OnClick fires.
#include "StdCtrls.h"

namespace classlib {

enum TBitBtnKind { bkCustom, bkClose };

class TBitBtn : public TButton {
public:
    explicit TBitBtn(TControl* parent);

    TBitBtnKind Kind() const { return kind_; }
    void SetKind(TBitBtnKind kind);
    // The glyph is drawn transparently: its bottom-left pixel's colour is left out.
    void SetGlyph(GdiObject<HBITMAP> glyph);
    HBITMAP Glyph() const { return glyph_.get(); }

    void Click() override;

protected:
    bool ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void Draw(const DRAWITEMSTRUCT& item);
    TBitBtnKind kind_ = bkCustom;
    GdiObject<HBITMAP> glyph_;
};

}  // namespace classlib
