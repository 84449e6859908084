/*
 * Implements two buttons. TBitBtn is a native owner-drawn button: its parent hands WM_DRAWITEM
 * back through ParentNotify, and Draw centres glyph and caption as one block. TSpeedButton has no
 * window and paints itself in Paint. Each speed button keeps its own down_ flag, and groups stay
 * consistent by scanning the parent's children. The free functions at the end read a group as a
 * choice by walking that same sibling list in child order.
 */
#include "Buttons.h"

#include <algorithm>

#include "Forms.h"

namespace classlib {

// BS_OWNERDRAW makes the system send WM_DRAWITEM to the parent instead of drawing the face itself.
TBitBtn::TBitBtn(TControl* parent) : TButton(parent, BS_OWNERDRAW) {}

void TBitBtn::SetKind(TBitBtnKind kind) {
    kind_ = kind;
    // Only bkClose touches the caption; other kinds keep whatever caption is already set.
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
        // For WM_DRAWITEM, Windows passes a DRAWITEMSTRUCT pointer in lParam; returning TRUE
        // reports the item as drawn.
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
    // DT_CALCRECT only measures, and since the rectangle starts at the origin, textSize.right is
    // the caption width.
    if (!Caption().empty()) DrawTextA(dc, Caption().c_str(), -1, &textSize, DT_CALCRECT | DT_SINGLELINE);

    BITMAP bm{};
    // Without a glyph, bm stays zeroed, so its width of 0 adds nothing to total.
    if (glyph_) GetObjectA(glyph_.get(), sizeof bm, &bm);
    const int gap = glyph_ && !Caption().empty() ? 4 : 0;
    const int total = static_cast<int>(bm.bmWidth) + gap + textSize.right;
    const int shift = pushed ? 1 : 0;
    // Glyph, gap and caption are centred together; e.g. a 75-wide button with a 16-wide glyph, gap
    // 4 and a 40-wide caption gives total 60 and x = left + 7, plus 1 when pushed.
    int x = r.left + (r.right - r.left - total) / 2 + shift;

    if (glyph_) {
        MemoryDc mem(CreateCompatibleDC(dc));
        SelectedObject glyphSelected(mem.get(), glyph_.get());
        // Row bmHeight - 1 is the bottom row in device coordinates, so the transparent colour is
        // the bottom-left pixel.
        const COLORREF key = GetPixel(mem.get(), 0, bm.bmHeight - 1);
        const int y = r.top + (r.bottom - r.top - bm.bmHeight) / 2 + shift;
        TransparentBlt(dc, x, y, bm.bmWidth, bm.bmHeight, mem.get(), 0, 0, bm.bmWidth, bm.bmHeight, key);
        x += bm.bmWidth + gap;
    }
    if (!Caption().empty()) {
        // The rectangle spans the full button height so that DT_VCENTER centres the caption; shift
        // moves it down with the pushed face.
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

TSpeedButton::TSpeedButton(TControl* parent) : TGraphicControl(parent) { SetBounds(0, 0, 23, 22); }

void TSpeedButton::SetGlyph(const TBitmap& glyph) {
    glyph_.Assign(glyph);
    Invalidate();
}

void TSpeedButton::SetFlat(bool flat) {
    flat_ = flat;
    Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout layout) {
    layout_ = layout;
    Invalidate();
}

void TSpeedButton::SetDown(bool down) {
    // A button with GroupIndex 0 is forced up whatever is asked.
    if (groupIndex_ == 0) down = false;
    if (down == down_) return;
    down_ = down;
    Invalidate();
    // Only going down affects siblings. Their flags are cleared directly rather than through
    // SetDown, so no further scans of the parent run.
    if (!down_ || !Parent()) return;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        auto* other = dynamic_cast<TSpeedButton*>(Parent()->Controls(i));
        if (other && other != this && other->groupIndex_ == groupIndex_ && other->down_) {
            other->down_ = false;
            other->Invalidate();
        }
    }
}

void TSpeedButton::Click() {
    // With AllowAllUp, a click on the down button passes false; otherwise it passes true, so
    // clicking the down button leaves it down.
    if (groupIndex_ != 0) SetDown(!(down_ && allowAllUp_));
    TGraphicControl::Click();
}

void TSpeedButton::Paint(HDC dc, const RECT& bounds) {
    FillBackground(dc, bounds);
    RECT r = bounds;
    const bool sunk = down_ || Pressed();
    // A flat button that is neither sunk nor hot gets no edge at all.
    if (sunk)
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    else if (!flat_)
        DrawFrameControl(dc, &r, DFC_BUTTON, DFCS_BUTTONPUSH);
    else if (Hot() && Enabled())
        DrawEdge(dc, &r, BDR_RAISEDINNER, BF_RECT);
    const int shift = sunk ? 1 : 0;

    GdiObject<HFONT> font = CreateFontHandle(Font());
    SelectedObject selected(dc, font.get());
    RECT text{0, 0, 0, 0};
    if (!Caption().empty()) DrawTextA(dc, Caption().c_str(), -1, &text, DT_CALCRECT | DT_SINGLELINE);
    const int gw = glyph_.Width(), gh = glyph_.Height(), tw = text.right, th = text.bottom;
    // E.g. a 23x22 button with a 16x16 glyph and no caption: gap 0, gx = 3, gy = 3 in the default
    // left layout.
    const int gap = gw > 0 && tw > 0 ? 4 : 0;
    const int w = bounds.right - bounds.left, h = bounds.bottom - bounds.top;
    int gx, gy, tx, ty;
    if (layout_ == blGlyphTop) {
        gx = (w - gw) / 2;
        gy = (h - gh - gap - th) / 2;
        tx = (w - tw) / 2;
        ty = gy + gh + gap;
    } else {
        gx = (w - gw - gap - tw) / 2;
        gy = (h - gh) / 2;
        tx = gx + gw + gap;
        ty = (h - th) / 2;
    }
    if (gw > 0 && gh > 0) {
        HDC source = glyph_.Canvas().Handle();
        TransparentBlt(dc, bounds.left + gx + shift, bounds.top + gy + shift, gw, gh, source, 0, 0, gw, gh,
                       GetPixel(source, 0, gh - 1));
    }
    if (tw > 0) {
        RECT t{bounds.left + tx + shift, bounds.top + ty + shift, bounds.left + tx + tw + shift,
               bounds.top + ty + th + shift};
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, Enabled() ? ColorToRGB(Font().Color) : GetSysColor(COLOR_GRAYTEXT));
        DrawTextA(dc, Caption().c_str(), -1, &t, DT_SINGLELINE);
    }
}

namespace {

template <typename Pick>
TSpeedButton* FirstOfGroup(const TSpeedButton* member, Pick pick) {
    // Returns null for a null member or one with no parent.
    if (!member || !member->Parent()) return nullptr;
    TControl* parent = member->Parent();
    for (int i = 0; i < parent->ControlCount(); ++i) {
        auto* button = dynamic_cast<TSpeedButton*>(parent->Controls(i));
        // The member itself is a candidate, and GroupIndex 0 is matched like any other value.
        if (button && button->GroupIndex() == member->GroupIndex() && pick(*button)) return button;
    }
    return nullptr;
}

}  // namespace

TSpeedButton* DownButtonOfGroup(const TSpeedButton* member) {
    return FirstOfGroup(member, [](const TSpeedButton& b) { return b.Down(); });
}

int DownButtonTag(const TSpeedButton* member, int none) {
    const TSpeedButton* down = DownButtonOfGroup(member);
    return down ? down->Tag : none;
}

TSpeedButton* ButtonWithTag(const TSpeedButton* member, int tag) {
    return FirstOfGroup(member, [tag](const TSpeedButton& b) { return b.Tag == tag; });
}

bool PressButtonWithTag(const TSpeedButton* member, int tag) {
    TSpeedButton* button = ButtonWithTag(member, tag);
    if (!button) return false;
    // SetDown also puts the group's other buttons up.
    button->SetDown(true);
    return true;
}

}  // namespace classlib
