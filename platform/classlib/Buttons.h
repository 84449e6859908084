#pragma once
// TBitBtn: a push button with an optional glyph left of its caption. Kind bkClose is
// the class library's standard Close button: caption "&Close", and a click closes
// the parent form before OnClick fires. TSpeedButton: a button drawn by its parent
// (no window, no focus), flat or raised, alone or one of a group of which one is down.
#include "Graphics.h"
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

enum TButtonLayout { blGlyphLeft, blGlyphTop };

// Buttons of one parent with the same GroupIndex (not 0) form a group: a click puts
// the clicked one down and the others up (with AllowAllUp a click on the one that is
// down puts it up). Flat buttons show their edge only under the mouse or when down.
// The glyph's bottom-left pixel colour is left out.
class TSpeedButton : public TGraphicControl {
public:
    explicit TSpeedButton(TControl* parent);

    void SetGlyph(const TBitmap& glyph);
    const TBitmap& Glyph() const { return glyph_; }
    bool Flat() const { return flat_; }
    void SetFlat(bool flat);
    TButtonLayout Layout() const { return layout_; }
    void SetLayout(TButtonLayout layout);
    int GroupIndex() const { return groupIndex_; }
    void SetGroupIndex(int index) { groupIndex_ = index; }
    bool AllowAllUp() const { return allowAllUp_; }
    void SetAllowAllUp(bool allow) { allowAllUp_ = allow; }
    bool Down() const { return down_; }
    // In a group, down puts the others up; alone (GroupIndex 0) a button is never down.
    void SetDown(bool down);

    void Click() override;

protected:
    void Paint(HDC dc, const RECT& bounds) override;

private:
    TBitmap glyph_;
    bool flat_ = false;
    TButtonLayout layout_ = blGlyphLeft;
    int groupIndex_ = 0;
    bool allowAllUp_ = false;
    bool down_ = false;
};

// A group read as a choice, in its parent's child order: the first button of
// member's group that is down (null when none is, or member is null), its Tag (none
// then), the first button of the group whose Tag is tag (null when none has it), and
// pressing it (false, and the group as it was, when no button has it).
TSpeedButton* DownButtonOfGroup(const TSpeedButton* member);
int DownButtonTag(const TSpeedButton* member, int none);
TSpeedButton* ButtonWithTag(const TSpeedButton* member, int tag);
bool PressButtonWithTag(const TSpeedButton* member, int tag);

}  // namespace classlib
