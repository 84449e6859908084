/*
 * Helper functions each create one classlib control under a parent, place it, set its caption,
 * hint or glyph, and return it. Several use fixed sizes: check boxes are 17 high, buttons 25,
 * arrow buttons 26 by 25, position buttons 24 by 24 and number edits 21. MakeNumberBox pairs an
 * edit with an up-down and widens both if the longest allowed number would not show whole in the
 * edit's font. SheetShowing climbs through nested page controls to tell whether a tab sheet is
 * actually visible.
 */
#include "Pagecontrols.h"

#include <algorithm>
#include <cstring>

#include "Builtinpictures.h"
#include "ComCtrls.h"
#include "Handles.h"
#include "ListView.h"

classlib::TLabel* MakeLabel(classlib::TControl* parent, int left, int top, const std::string& caption) {
    auto* label = new classlib::TLabel(parent);
    label->SetCaption(caption);
    // Only the position is given; the label keeps the width and height it has after taking the
    // caption.
    label->SetBounds(left, top, label->Width(), label->Height());
    return label;
}

classlib::TGroupBox* MakeGroup(classlib::TControl* parent, int left, int top, int width, int height,
                               const std::string& caption) {
    auto* group = Placed(new classlib::TGroupBox(parent), left, top, width, height);
    group->SetCaption(caption);
    return group;
}

classlib::TCheckBox* MakeCheckBox(classlib::TControl* parent, int left, int top, int width,
                                  const std::string& caption, bool checked) {
    auto* box = Placed(new classlib::TCheckBox(parent), left, top, width, 17);
    box->SetCaption(caption);
    box->SetChecked(checked);
    return box;
}

classlib::TBitBtn* MakeButton(classlib::TControl* parent, int left, int top, int width, const std::string& caption,
                              const std::string& hint) {
    auto* button = Placed(new classlib::TBitBtn(parent), left, top, width, 25);
    button->SetCaption(caption);
    // An empty hint is not set, leaving the button's hint as it is.
    if (!hint.empty()) button->SetHint(hint);
    return button;
}

classlib::TSpeedButton* MakeArrowButton(classlib::TControl* parent, int left, int top, bool up,
                                        const std::string& hint) {
    auto* button = Placed(new classlib::TSpeedButton(parent), left, top, 26, 25);
    classlib::TBitmap glyph;
    builtinpictures::DrawArrowGlyph(glyph, up);
    button->SetGlyph(glyph);
    button->SetHint(hint);
    return button;
}

classlib::TSpeedButton* MakePositionButton(classlib::TControl* parent, int left, int top, int groupIndex, int place,
                                           const std::string& hint) {
    auto* button = Placed(new classlib::TSpeedButton(parent), left, top, 24, 24);
    button->SetGroupIndex(groupIndex);
    // Tag holds place, the same value the glyph is drawn from; groupIndex groups the speed buttons
    // together.
    button->Tag = place;
    button->SetHint(hint);
    classlib::TBitmap glyph;
    builtinpictures::DrawPositionGlyph(glyph, place);
    button->SetGlyph(glyph);
    return button;
}

namespace {

// The width in pixels of the widest text of length characters that the box can hold:
// its widest digit each (a minus sign first when negative numbers are allowed).
int WidestNumberText(HWND edit, int length, bool negative) {
    // Measures in the edit's own font; if WM_GETFONT returns null, the DC's current font is used
    // instead.
    classlib::WindowDc dc(edit);
    const auto font = reinterpret_cast<HFONT>(SendMessageA(edit, WM_GETFONT, 0, 0));
    classlib::SelectedObject selected;
    if (font) selected.Select(dc.get(), font);
    auto width = [&dc](const char* text) {
        SIZE size{};
        GetTextExtentPoint32A(dc.get(), text, static_cast<int>(std::strlen(text)), &size);
        return static_cast<int>(size.cx);
    };
    int digit = 0;
    for (const char* d : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}) digit = std::max(digit, width(d));
    // For example, a length of 2 and a widest digit of 7 pixels give 14, plus the minus sign's
    // width when negatives are allowed; a length of 0 still counts as one digit.
    return (negative ? width("-") : 0) + digit * std::max(length, 1);
}

}  // namespace

std::pair<classlib::TEdit*, classlib::TUpDown*> MakeNumberBox(classlib::TControl* parent, int left, int top,
                                                             int width, int maxLength, int min, int max,
                                                             const std::string& hint) {
    auto* edit = Placed(new classlib::TEdit(parent), left, top, width, 21);
    edit->SetMaxLength(maxLength);
    if (!hint.empty()) edit->SetHint(hint);
    auto* upDown = new classlib::TUpDown(parent);
    upDown->SetAssociate(edit);
    upDown->SetRange(min, max);
    // The up-down takes the right of the width: the text must still show whole
    // beside it in the font the box has, or "10" reads "1".
    RECT shown{};
    SendMessageA(edit->Handle(), EM_GETRECT, 0, reinterpret_cast<LPARAM>(&shown));
    // Needed width plus 1 against the text area EM_GETRECT reports. For example, needing 14 with
    // 12 shown gives 3 missing, so the edit widens by 3 and the up-down moves right by 3 to stay
    // beside it.
    const int missing = WidestNumberText(edit->Handle(), maxLength, min < 0) + 1 - (shown.right - shown.left);
    if (missing > 0) {
        edit->SetWidth(edit->Width() + missing);
        upDown->SetLeft(upDown->Left() + missing);
    }
    return {edit, upDown};
}

classlib::TPageControl* MakeSubPageControl(classlib::TControl* parent, const std::vector<std::string>& tabs) {
    auto* pages = new classlib::TPageControl(parent);
    // Fills the parent's client area, leaving a 4-pixel margin on every side.
    pages->SetBounds(4, 4, parent->ClientWidth() - 8, parent->ClientHeight() - 8);
    for (const std::string& tab : tabs) (new classlib::TTabSheet(pages))->SetCaption(tab);
    return pages;
}

classlib::TListView* MakeRecordList(classlib::TControl* parent, const RECT& place,
                                    const std::vector<std::pair<std::string, int>>& columns) {
    auto* view = new classlib::TListView(parent);
    // Converts the RECT's edges into a width and height.
    view->SetBounds(place.left, place.top, place.right - place.left, place.bottom - place.top);
    for (const auto& column : columns) view->AddColumn(column.first, column.second);
    return view;
}

bool SheetShowing(const classlib::TTabSheet* sheet) {
    // A null sheet counts as not showing.
    if (!sheet) return false;
    const classlib::TControl* shown = sheet;
    while (auto* pages = dynamic_cast<const classlib::TPageControl*>(shown->Parent())) {
        // Each page control must have the current sheet active. The walk then continues from that
        // page control's parent only while that parent is a tab sheet, so for a sheet in a
        // sub-page both page controls must select their chain.
        if (pages->ActivePage() != shown) return false;
        shown = pages->Parent();
        if (!dynamic_cast<const classlib::TTabSheet*>(shown)) break;
    }
    return true;
}
