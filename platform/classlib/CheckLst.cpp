/*
 * Provides a check list box on a native owner-drawn LISTBOX. The window holds the strings, while
 * checked_ holds one flag per item at the same index. Add, Clear and SetColumns keep the two in
 * step. Clicks on the box area and the space key go through WndProc to Toggle, which flips the
 * flag, repaints that item and fires OnClickCheck. Painting arrives from the parent as WM_DRAWITEM
 * through ParentNotify.
 */
#include "CheckLst.h"

#include <algorithm>

namespace classlib {

namespace {
constexpr int kBoxSize = 13;
}

TCheckListBox::TCheckListBox(TControl* parent) : TControl(parent, parent) {
    CreateHandle("LISTBOX",
                 WS_VISIBLE | WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT,
                 WS_EX_CLIENTEDGE, 0, 0, 121, 97);
    // LBS_OWNERDRAWFIXED uses one height for all items, so it is set once from the font.
    SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, ItemHeight());
}

int TCheckListBox::ItemHeight() const {
    WindowDc screen(nullptr);
    GdiObject<HFONT> font = CreateFontHandle(Font());
    SelectedObject selected(screen.get(), font.get());
    TEXTMETRICA metrics{};
    GetTextMetricsA(screen.get(), &metrics);
    // The row fits the taller of text and box, plus 1; e.g. a 16-pixel font gives 17, and an
    // 11-pixel font gives 14.
    return std::max(static_cast<int>(metrics.tmHeight), kBoxSize) + 1;
}

void TCheckListBox::Clear() {
    SendMessageA(Handle(), LB_RESETCONTENT, 0, 0);
    checked_.clear();
}

int TCheckListBox::Add(const std::string& item) {
    const LRESULT index = SendMessageA(Handle(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    // The flag is inserted at the index the list box reports, so flags follow strings wherever an
    // item lands. A negative result (LB_ERR or LB_ERRSPACE) adds no flag.
    if (index >= 0) checked_.insert(checked_.begin() + index, false);
    return static_cast<int>(index);
}

std::string TCheckListBox::Item(int index) const {
    const LRESULT length = SendMessageA(Handle(), LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length == LB_ERR) return std::string();
    // One extra byte for the terminating null that LB_GETTEXT writes.
    std::string text(static_cast<size_t>(length) + 1, '\0');
    const LRESULT copied = SendMessageA(Handle(), LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text[0]));
    // Trims to the copied length, dropping the null; an error gives an empty string.
    text.resize(copied == LB_ERR ? 0 : static_cast<size_t>(copied));
    return text;
}

bool TCheckListBox::Checked(int index) const {
    // Indexes out of range read as unchecked.
    return index >= 0 && index < Count() && checked_[static_cast<size_t>(index)];
}

void TCheckListBox::SetChecked(int index, bool checked) {
    if (index < 0 || index >= Count()) return;
    checked_[static_cast<size_t>(index)] = checked;
    RECT r;
    // Only that item's rectangle is repainted, with its background erased.
    if (SendMessageA(Handle(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)) != LB_ERR)
        InvalidateRect(Handle(), &r, TRUE);
}

void TCheckListBox::SetColumns(int columns) {
    columns_ = columns;
    // The column style can only be chosen when the window is made: make it again.
    std::vector<std::string> items;
    for (int i = 0; i < Count(); ++i) items.push_back(Item(i));
    const std::vector<bool> checked = checked_;
    const LONG_PTR exStyle = GetWindowLongPtrA(Handle(), GWL_EXSTYLE);
    const bool visible = Visible();
    const int left = Left(), top = Top(), width = Width(), height = Height();
    DWORD style = WS_TABSTOP | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT;
    if (visible) style |= WS_VISIBLE;
    if (columns_ > 1) style |= LBS_MULTICOLUMN | WS_HSCROLL;
    CreateHandle("LISTBOX", style, static_cast<DWORD>(exStyle), left, top, width, height);
    SendMessageA(Handle(), LB_SETITEMHEIGHT, 0, ItemHeight());
    checked_.clear();
    // Add refills checked_ with false flags. The saved flags then replace them by index, since
    // items are re-added in their old order.
    for (const std::string& item : items) Add(item);
    checked_ = checked;
    // Columns share the client width equally; e.g. 120 pixels and 3 columns give 40 each.
    if (columns_ > 1) SendMessageA(Handle(), LB_SETCOLUMNWIDTH, static_cast<WPARAM>(ClientWidth() / columns_), 0);
}

void TCheckListBox::SetBorder(bool border) {
    LONG_PTR exStyle = GetWindowLongPtrA(Handle(), GWL_EXSTYLE);
    exStyle = border ? exStyle | WS_EX_CLIENTEDGE : exStyle & ~static_cast<LONG_PTR>(WS_EX_CLIENTEDGE);
    SetWindowLongPtrA(Handle(), GWL_EXSTYLE, exStyle);
    // SWP_FRAMECHANGED applies the new border. That changes the client width, so the column width
    // is computed again.
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    if (columns_ > 1) SendMessageA(Handle(), LB_SETCOLUMNWIDTH, static_cast<WPARAM>(ClientWidth() / columns_), 0);
}

void TCheckListBox::Toggle(int index) {
    // A disabled list or an invalid index does not toggle.
    if (index < 0 || index >= Count() || !Enabled()) return;
    SetChecked(index, !Checked(index));
    if (OnClickCheck) OnClickCheck(this);
}

LRESULT TCheckListBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        // The low word of the result is the item index; a nonzero high word means the point is
        // outside the client area.
        const LRESULT hit = SendMessageA(Handle(), LB_ITEMFROMPOINT, 0, lParam);
        const int index = LOWORD(hit);
        RECT r;
        if (!HIWORD(hit) &&
            SendMessageA(Handle(), LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&r)) != LB_ERR &&
            static_cast<short>(LOWORD(lParam)) < r.left + kBoxSize + 4) {
            // Default handling runs first so the clicked item becomes selected before its flag
            // flips.
            const LRESULT result = TControl::WndProc(message, wParam, lParam);
            Toggle(index);
            return result;
        }
    } else if (message == WM_CHAR && wParam == ' ') {
        // With no selection, LB_GETCURSEL gives LB_ERR (-1), which Toggle rejects.
        Toggle(static_cast<int>(SendMessageA(Handle(), LB_GETCURSEL, 0, 0)));
        // The space is consumed so the list box does not also handle it as typed input.
        return 0;
    }
    return TControl::WndProc(message, wParam, lParam);
}

bool TCheckListBox::ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_DRAWITEM) {
        Draw(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
        result = TRUE;
        return true;
    }
    if (message == WM_CTLCOLORLISTBOX) {
        // Returning a brush for WM_CTLCOLORLISTBOX sets the list box's background colour.
        result = reinterpret_cast<LRESULT>(ColorBrush());
        return true;
    }
    return TControl::ParentNotify(message, wParam, lParam, result);
}

void TCheckListBox::Draw(const DRAWITEMSTRUCT& item) {
    // An itemID of -1 comes for an empty list; there is no item to draw.
    if (item.itemID == static_cast<UINT>(-1)) return;
    const HDC dc = item.hDC;
    RECT r = item.rcItem;
    FillBackground(dc, r);
    RECT box{r.left + 1, r.top + (r.bottom - r.top - kBoxSize) / 2, 0, 0};
    box.right = box.left + kBoxSize;
    box.bottom = box.top + kBoxSize;
    UINT state = DFCS_BUTTONCHECK | (Checked(static_cast<int>(item.itemID)) ? DFCS_CHECKED : 0);
    if (!Enabled()) state |= DFCS_INACTIVE;
    DrawFrameControl(dc, &box, DFC_BUTTON, state);
    RECT text{box.right + 4, r.top, r.right, r.bottom};
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    GdiObject<HFONT> font = CreateFontHandle(Font());
    SelectedObject selectedFont(dc, font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, !Enabled() ? GetSysColor(COLOR_GRAYTEXT) : ColorToRGB(Font().Color));
    const std::string caption = Item(static_cast<int>(item.itemID));
    DrawTextA(dc, caption.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (selected && (item.itemState & ODS_FOCUS)) {
        RECT focus = text;
        // DT_CALCRECT measures the caption so the focus rectangle hugs the text. It is then
        // stretched to the full row height and 1 pixel wider on each side.
        DrawTextA(dc, caption.c_str(), -1, &focus, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_CALCRECT);
        focus.top = r.top;
        focus.bottom = r.bottom;
        InflateRect(&focus, 1, 0);
        DrawFocusRect(dc, &focus);
    }
}

}  // namespace classlib
