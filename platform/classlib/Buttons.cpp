#include "Buttons.h"

#include <algorithm>

#include "Forms.h"

namespace classlib {

TBitBtn::TBitBtn(TControl* parent) : TButton(parent, BS_OWNERDRAW) {}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    if (kind_ == bkClose) SetCaption("&Close");
}

void TBitBtn::SetGlyph(GdiObject<HBITMAP> glyph) {
    glyph_ = std::move(glyph);
    Invalidate();
}

void TBitBtn::Click() {
    if (kind_ == bkClose)
        if (TForm* form = GetParentForm(this)) form->Close();
    TButton::Click();
}

bool TBitBtn::ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_DRAWITEM) {
        Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        result = TRUE;
        return true;
    }
    return TButton::ParentNotify(message, wParam, lParam, result);
}

void TBitBtn::Draw(const DRAWITEMSTRUCT& item) {
    HDC dc = item.hDC;
    RECT r = item.rcItem;
    const bool pushed = (item.itemState & ODS_SELECTED) != 0;
    const bool disabled = (item.itemState & ODS_DISABLED) != 0;
    DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH | (pushed ? DFCS_PUSHED : 0));

    GdiObject<HFONT> font = CreateFontHandle(Font());
    SelectedObject fontSelected(dc, font.get());
    RECT textSize{0, 0, 0, 0};
    if (!Caption().empty()) DrawTextA(dc, Caption().c_str(), -1, &textSize, DT_CALCRECT | DT_SINGLELINE);

    BITMAP bm{};
    if (glyph_) GetObjectA(glyph_.get(), sizeof bm, &bm);
    const int gap = glyph_ && !Caption().empty() ? 4 : 0;
    const int total = static_cast<int>(bm.bmWidth) + gap + textSize.right;
    const int shift = pushed ? 1 : 0;
    int x = r.left + (r.right - r.left - total) / 2 + shift;

    if (glyph_) {
        MemoryDc mem(CreateCompatibleDC(dc));
        SelectedObject glyphSelected(mem.get(), glyph_.get());
        const COLORREF key = GetPixel(mem.get(), 0, bm.bmHeight - 1);
        const int y = r.top + (r.bottom - r.top - bm.bmHeight) / 2 + shift;
        TransparentBlt(dc, x, y, bm.bmWidth, bm.bmHeight, mem.get(), 0, 0, bm.bmWidth, bm.bmHeight, key);
        x += bm.bmWidth + gap;
    }
    if (!Caption().empty()) {
        RECT t{x, r.top + shift, x + textSize.right, r.bottom + shift};
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, disabled ? GetSysColor(COLOR_GRAYTEXT) : ColorToRGB(Font().Color));
        DrawTextA(dc, Caption().c_str(), -1, &t, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    }
    if (item.itemState & ODS_FOCUS) {
        RECT f = r;
        InflateRect(&f, -4, -4);
        DrawFocusRect(dc, &f);
    }
}

}  // namespace classlib
