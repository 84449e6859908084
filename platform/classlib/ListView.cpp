/*
 * Drives an owner-data report list view. TListItems owns the items; the control keeps only a row
 * count plus each row's selection and focus, and AnswerDispInfo fills its requests for text,
 * image, check mark and lParam from the items. Appends reach the control through Sync, deferred
 * while BeginUpdate batches are open, while Delete and Clear tell it at once. The control can
 * report a range deselected without naming rows, so selectedTold_ records the items announced as
 * selected and RowsDeselected reconciles it. While quiet_ is nonzero, as when CustomSort moves
 * selection and focus to sorted rows, state changes raise no events.
 */
#include "ListView.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>

#include "Exceptions.h"

namespace classlib {

namespace {
// Every message in this file goes through the ANSI entry point, and the control's result is
// returned unchanged.
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageA(window, message, wParam, lParam);
}
}  // namespace

int TListItem::Row() const {
    // Sync first, so a row appended during an update batch exists in the control before its index
    // is used in a message to it.
    view_->items_.Sync();
    return index_;
}

// The control asks for the row's texts, image and mark again when it paints it.
void TListItem::Redraw() const {
    const int row = Row();
    // Passing row as both first and last limits the repaint to this one row.
    Send(view_->Handle(), LVM_REDRAWITEMS, static_cast<WPARAM>(row), static_cast<LPARAM>(row));
}

void TListItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    Redraw();
}

const std::string& TListItem::SubItem(int index) const {
    // A function-local static gives a stable reference for out-of-range indexes, so callers such
    // as AnswerDispInfo can bind a const reference to the result.
    static const std::string none;
    return index >= 0 && index < SubItemCount() ? subItems_[static_cast<size_t>(index)] : none;
}

void TListItem::AddSubItem(const std::string& text) {
    subItems_.push_back(text);
    Redraw();
}

void TListItem::SetSubItem(int index, const std::string& text) {
    // Out of range does nothing, with no redraw either.
    if (index < 0 || index >= SubItemCount()) return;
    subItems_[static_cast<size_t>(index)] = text;
    Redraw();
}

void TListItem::ClearSubItems() {
    subItems_.clear();
    Redraw();
}

bool TListItem::Checked() const { return checked_; }

void TListItem::SetChecked(bool checked) {
    // An unchanged mark returns early, so a no-op causes no redraw and no OnChange.
    if (checked_ == checked) return;
    checked_ = checked;
    Redraw();
    // OnChange goes out with ctState unless the view is setting row states itself (quiet_
    // nonzero).
    if (view_->OnChange && !view_->quiet_) view_->OnChange(view_, this, ctState);
}

bool TListItem::Selected() const {
    // The selection belongs to the control, so it is read back on each call with LVM_GETITEMSTATE,
    // masked to LVIS_SELECTED.
    return (Send(view_->Handle(), LVM_GETITEMSTATE, static_cast<WPARAM>(Row()), LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

void TListItem::SetSelected(bool selected) {
    const int row = Row();
    // Selecting sets both selected and focused; deselecting masks only LVIS_SELECTED, so the focus
    // stays on the row. For example, SetSelected(false) sends state 0 with mask LVIS_SELECTED.
    view_->SetRowState(row, selected ? LVIS_SELECTED | LVIS_FOCUSED : 0, LVIS_SELECTED | (selected ? LVIS_FOCUSED : 0));
    // Only a selection scrolls the row into view; FALSE asks for the whole row to be visible, not
    // just part of it.
    if (selected) Send(view_->Handle(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

void TListItem::SetImageIndex(int index) {
    imageIndex_ = index;
    Redraw();
}

TListItem* TListItems::Item(int index) const {
    // Null for any index outside the items, including the -1 the control returns when a search
    // finds no row.
    return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

int TListItems::IndexOf(const TListItem* item) const {
    // An item passes only if it belongs to this view and the slot at its own index_ still holds
    // it, so an item of another view gives -1.
    return item && item->view_ == view_ && Item(item->index_) == item ? item->index_ : -1;
}

void TListItems::Sync() {
    // Nothing to tell when the control's count already matches.
    if (shown_ == Count()) return;
    // Rows are only appended here (deletes tell the control themselves), so those
    // shown keep their selection.
    if (!Send(view_->Handle(), LVM_SETITEMCOUNT, static_cast<WPARAM>(Count()), LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL))
        throw EOutOfResources("Cannot add items to the list");
    shown_ = Count();
}

TListItem* TListItems::Inserted(std::unique_ptr<TListItem> owned) {
    TListItem* added = owned.get();
    // index_ is the old count, set before push_back: the fourth item gets 3.
    added->index_ = Count();
    items_.push_back(std::move(owned));
    // A batch tells the control its count once, at its end (or when a row is asked
    // for meanwhile).
    if (updates_ == 0) {
        try {
            Sync();
        } catch (...) {
            // If Sync throws, the new item is popped and destroyed so that items_ and the
            // control's count stay equal.
            items_.pop_back();
            throw;
        }
    }
    return added;
}

// A blank item: empty caption, no sub-items, null data, image -1, unchecked.
TListItem* TListItems::Add() { return Inserted(std::unique_ptr<TListItem>(new TListItem(view_))); }

TListItem* TListItems::Add(const std::string& caption, std::vector<std::string> subItems, void* data,
                           int imageIndex) {
    std::unique_ptr<TListItem> owned(new TListItem(view_));
    // All fields are filled before Inserted, so the control, which may ask for the row as soon as
    // its count grows, sees the complete item.
    owned->caption_ = caption;
    owned->subItems_ = std::move(subItems);
    owned->data_ = data;
    owned->imageIndex_ = imageIndex;
    return Inserted(std::move(owned));
}

void TListItems::Delete(int index) {
    // Out of range does nothing.
    if (!Item(index)) return;
    // Sync before deleting, so the control's rows match items_ and index names the same row in
    // both.
    Sync();
    // The control drops the row (and its selection, telling of it) first; the view
    // then tells of the deletion (OnDeletion) while the item is still here.
    Send(view_->Handle(), LVM_DELETEITEM, static_cast<WPARAM>(index), 0);
    // shown_ tracks the control's count by hand, since the control has lost one row.
    --shown_;
    // The item leaves selectedTold_ before it is destroyed, so a later RowsDeselected never
    // reaches it.
    view_->SelectionTold(items_[static_cast<size_t>(index)].get(), false);
    if (view_->OnDeletion) view_->OnDeletion(view_, items_[static_cast<size_t>(index)].get());
    // Erasing destroys the item and every later item moves down one place, so index_ is renumbered
    // from index onward: deleting 1 of 4 makes the old 2 and 3 into 1 and 2.
    items_.erase(items_.begin() + index);
    for (size_t i = static_cast<size_t>(index); i < items_.size(); ++i) items_[i]->index_ = static_cast<int>(i);
}

void TListItems::Clear() {
    if (items_.empty()) return;
    // One message drops every row; ParentNotify answers LVN_DELETEALLITEMS with TRUE, so the
    // control sends no per-row LVN_DELETEITEM.
    Send(view_->Handle(), LVM_DELETEALLITEMS, 0, 0);
    shown_ = 0;
    // Cleared outright rather than item by item, since every item goes.
    view_->selectedTold_.clear();
    // OnDeletion runs for each item in order while all the items still exist; only then are they
    // all destroyed together.
    if (view_->OnDeletion)
        for (const auto& item : items_) view_->OnDeletion(view_, item.get());
    items_.clear();
}

void TListItems::Exchange(int index1, int index2) {
    // Equal indexes, or either index out of range, do nothing.
    if (!Item(index1) || !Item(index2) || index1 == index2) return;
    // The owning pointers are swapped, so each item object moves with all it carries; only the two
    // index_ fields need correcting.
    std::swap(items_[static_cast<size_t>(index1)], items_[static_cast<size_t>(index2)]);
    items_[static_cast<size_t>(index1)]->index_ = index1;
    items_[static_cast<size_t>(index2)]->index_ = index2;
    // The rows' selection is the control's: it stays on its rows.
    items_[static_cast<size_t>(index1)]->Redraw();
    items_[static_cast<size_t>(index2)]->Redraw();
}

void TListItems::BeginUpdate() {
    // Only the outermost BeginUpdate turns redraw off; nested calls just count.
    if (updates_++ == 0) Send(view_->Handle(), WM_SETREDRAW, FALSE, 0);
}

void TListItems::EndUpdate() {
    // An unmatched EndUpdate does nothing and inner ones only count down. With two Begins and two
    // Ends, the first End leaves updates_ at 1 and the second syncs and repaints.
    if (updates_ == 0 || --updates_ > 0) return;
    // Sync comes before redraw is turned back on, so the single repaint sees every row appended
    // during the batch.
    Sync();
    Send(view_->Handle(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(view_->Handle(), nullptr, TRUE);
}

// A negative width means fill: a client width of 400 with fixed columns of 100 and 120 and a
// minimum of 50 gives 180.
int TListColumn::Width() const { return width_ < 0 ? view_->FillWidth() : width_; }

TListView::TListView(TControl* parent) : TControl(parent, parent) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES};
    // The list view class is registered before CreateHandle needs it.
    InitCommonControlsEx(&icc);
    CreateHandle(WC_LISTVIEWA,
                 WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_OWNERDATA,
                 WS_EX_CLIENTEDGE, 0, 0, 250, 150);
    Send(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
         LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES);
}

TListView::~TListView() {
    // The records the items carry go through OnDeletion while its owner (a component
    // of this view) still lives.
    items_.Clear();
}

TListColumn* TListView::AddColumn(const std::string& caption, int width) {
    // The new column's index is the current count, so columns are only appended and iSubItem
    // equals the index.
    const int index = ColumnCount();
    columns_.push_back(std::unique_ptr<TListColumn>(new TListColumn(this, index, caption, width)));
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<char*>(caption.c_str());
    // A fill column is inserted at width 0 and sized by the FitColumns call that follows.
    column.cx = width < 0 ? 0 : width;
    column.iSubItem = index;
    Send(Handle(), LVM_INSERTCOLUMNA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&column));
    FitColumns();
    return columns_.back().get();
}

TListColumn* TListView::Column(int index) const {
    return index >= 0 && index < ColumnCount() ? columns_[static_cast<size_t>(index)].get() : nullptr;
}

void TListView::SetMinColumnWidth(int width) {
    minColumnWidth_ = width;
    FitColumns();
}

int TListView::FillWidth() const {
    int others = 0;
    // Only fixed widths are summed, and every fill column gets this same remainder.
    for (const auto& c : columns_)
        if (c->width_ >= 0) others += c->width_;
    // A client width of 300 with fixed columns of 250 and 100 and a minimum of 40 gives 300 - 350
    // = -50, so the result is 40.
    return std::max(minColumnWidth_, ClientWidth() - others);
}

void TListView::FitColumns() {
    // Only fill columns are resized; fixed ones keep the width they were inserted with.
    for (const auto& c : columns_)
        if (c->width_ < 0) Send(Handle(), LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(c->index_), FillWidth());
}

void TListView::SetCheckBoxes(bool checkBoxes) {
    checkBoxes_ = checkBoxes;
    // The mask (wParam) names only LVS_EX_CHECKBOXES, so no other extended style changes.
    Send(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, checkBoxes ? LVS_EX_CHECKBOXES : 0);
    // The marks are the items': the control asks for them.
    Send(Handle(), LVM_SETCALLBACKMASK, checkBoxes ? LVIS_STATEIMAGEMASK : 0, 0);
    // Repaints so the boxes appear or vanish.
    InvalidateRect(Handle(), nullptr, TRUE);
}

TListItem* TListView::Selected() const {
    // -1 starts the search before the first row; with no selection the result is -1, which Item
    // turns into null.
    const LRESULT index = Send(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    return items_.Item(static_cast<int>(index));
}

std::vector<TListItem*> TListView::SelectedItems() const {
    std::vector<TListItem*> selected;
    int index = -1;
    // Each search starts after the last row found; a row with no item ends the loop rather than
    // being skipped.
    while ((index = static_cast<int>(Send(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(index), LVNI_SELECTED))) >= 0)
        if (TListItem* item = items_.Item(index)) selected.push_back(item);
        else break;
    return selected;
}

void TListView::ClearSelection() {
    // Item by item, so that each is told as before.
    for (TListItem* item : SelectedItems()) item->SetSelected(false);
}

void TListView::SetRowState(int row, UINT state, UINT mask) {
    // Only the bits in mask change, and state gives their new values.
    LVITEMA item{};
    item.stateMask = mask;
    item.state = state;
    Send(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void TListView::SelectionTold(TListItem* item, bool selected) {
    // Each item is kept at most once: adding one already present, or removing one absent, does
    // nothing.
    const auto at = std::find(selectedTold_.begin(), selectedTold_.end(), item);
    if (selected && at == selectedTold_.end()) selectedTold_.push_back(item);
    if (!selected && at != selectedTold_.end()) selectedTold_.erase(at);
}

// Each item told of as selected whose row is no longer: told of its deselection.
void TListView::RowsDeselected() {
    // Iterates over a copy because SelectionTold erases from selectedTold_ inside the loop.
    for (TListItem* item : std::vector<TListItem*>(selectedTold_)) {
        // An item still in the view whose row the control still reports as selected stays
        // recorded.
        if (items_.IndexOf(item) >= 0 && item->Selected()) continue;
        SelectionTold(item, false);
        // An item no longer in the view is only forgotten, with no event.
        if (OnSelectItem && items_.IndexOf(item) >= 0) OnSelectItem(this, item, false);
    }
}

bool TListView::CustomSort(int data) {
    // Sync so that the selection and focus queries see every row before the order changes.
    items_.Sync();
    // The control keeps each row's selection and focus: they go with their items.
    std::vector<TListItem*> selected = SelectedItems();
    TListItem* focused = items_.Item(static_cast<int>(Send(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED)));
    std::vector<std::unique_ptr<TListItem>>& owned = items_.items_;
    // Stable, and safe with a compare that is not a strict order.
    std::stable_sort(owned.begin(), owned.end(),
                     [this, data](const std::unique_ptr<TListItem>& a, const std::unique_ptr<TListItem>& b) {
                         int compare = 0;
                         // With no OnCompare, compare stays 0, so no pair is less and stable_sort
                         // keeps the existing order.
                         if (OnCompare) OnCompare(this, a.get(), b.get(), data, compare);
                         return compare < 0;
                     });
    std::vector<int> oldRows;
    // index_ still holds the pre-sort rows here (they are renumbered on the next line), so oldRows
    // are the rows the control has marked.
    for (TListItem* item : selected) oldRows.push_back(item->index_);
    if (focused) oldRows.push_back(focused->index_);
    for (size_t i = 0; i < owned.size(); ++i) owned[i]->index_ = static_cast<int>(i);
    // While quiet_ is raised, the LVN_ITEMCHANGED and LVN_ODSTATECHANGED that follow raise no
    // events, and selectedTold_ stays valid because the same items stay selected.
    ++quiet_;
    // All old rows are cleared first and the new ones set afterwards, so a row that is both old
    // and new ends up set.
    for (int row : oldRows) SetRowState(row, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (focused) SetRowState(focused->index_, LVIS_FOCUSED, LVIS_FOCUSED);
    for (TListItem* item : selected) SetRowState(item->index_, LVIS_SELECTED, LVIS_SELECTED);
    --quiet_;
    // Repaints, since the rows now show different items.
    InvalidateRect(Handle(), nullptr, TRUE);
    return true;
}

LRESULT TListView::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETFOCUS) {
        // A key already down when the focus comes was pressed for another window (a
        // box answered with Enter closes on the press): its release is not the view's.
        // The thread's key state holds the input messages retrieved so far.
        BYTE state[256];
        heldAtFocus_.reset();
        // A key is down when the high bit (0x80) of its state byte is set.
        if (GetKeyboardState(state))
            for (int key = 0; key < 256; ++key)
                if (state[key] & 0x80) heldAtFocus_.set(static_cast<size_t>(key));
    }
    // A fresh press in the view (not the keyboard's repeat) makes the key the view's.
    if (message == WM_KEYDOWN && wParam < 256 && !(lParam & (1 << 30))) heldAtFocus_.reset(wParam);
    // The release of a key held at focus is passed straight to the control, skipping OnKeyUp.
    if (message == WM_KEYUP && wParam < 256 && heldAtFocus_.test(wParam)) {
        heldAtFocus_.reset(wParam);
        return TControl::WndProc(message, wParam, lParam);
    }
    if (message == WM_KEYUP && OnKeyUp) {
        WORD key = static_cast<WORD>(wParam);
        TShiftState shift = 0;
        // GetKeyState is negative while the key is down.
        if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
        if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
        if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
        OnKeyUp(this, key, shift);
        // The handler may change key: 0 swallows the message, and any other value is what the
        // control receives as wParam.
        if (key == 0) return 0;
        wParam = key;
    }
    if ((message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) && checkBoxes_) {
        // The control turns no mark it does not hold: a click on a row's box turns
        // the item's.
        LVHITTESTINFO hit{};
        // Client coordinates come from lParam as signed shorts, so points left of or above the
        // client area stay negative.
        hit.pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        Send(Handle(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
        // A hit on an existing row's state icon flips the item's mark and eats the click, so the
        // control does not process it.
        if ((hit.flags & LVHT_ONITEMSTATEICON) && items_.Item(hit.iItem)) {
            TListItem* item = items_.Item(hit.iItem);
            item->SetChecked(!item->Checked());
            return 0;
        }
    }
    // With check boxes on, space toggles the focused row's mark and is always swallowed, even when
    // no row has the focus.
    if (message == WM_KEYDOWN && wParam == VK_SPACE && checkBoxes_) {
        if (TListItem* item = items_.Item(static_cast<int>(
                Send(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED))))
            item->SetChecked(!item->Checked());
        return 0;
    }
    const LRESULT result = TControl::WndProc(message, wParam, lParam);
    // After the control handles WM_SIZE, fill columns take the new client width.
    if (message == WM_SIZE) FitColumns();
    // The control keeps no data of a row: each row's data is its item, answered here
    // as the control answered it when it held the items.
    if ((message == LVM_GETITEMA || message == LVM_GETITEMW) && result && lParam) {
        auto* item = reinterpret_cast<LVITEMA*>(lParam);  // the same layout up to lParam
        if (item->mask & LVIF_PARAM) item->lParam = reinterpret_cast<LPARAM>(items_.Item(item->iItem));
    }
    return result;
}

// What the control shows of a row, asked as it paints or is asked (A or W, as the
// parent window's format made it).
bool TListView::AnswerDispInfo(NMHDR* header) {
    const bool wide = header->code == LVN_GETDISPINFOW;
    LVITEMA& item = reinterpret_cast<NMLVDISPINFOA*>(header)->item;  // the same layout up to the text
    const TListItem* shown = items_.Item(item.iItem);
    // A row with no item is answered without filling anything.
    if (!shown) return true;
    if ((item.mask & LVIF_TEXT) && item.pszText && item.cchTextMax > 0) {
        // Column 0 shows the caption and column c shows sub-item c-1, so column 2 shows
        // SubItem(1); a missing sub-item shows empty.
        const std::string& text = item.iSubItem == 0 ? shown->caption_ : shown->SubItem(item.iSubItem - 1);
        if (wide) {
            auto* to = reinterpret_cast<wchar_t*>(item.pszText);
            const int n = MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, to, item.cchTextMax);
            // MultiByteToWideChar returns 0 on failure, such as a buffer too small; the last slot
            // is then zeroed so the control gets a terminated string.
            if (n == 0) to[item.cchTextMax - 1] = L'\0';
        } else {
            // lstrcpynA copies at most cchTextMax - 1 characters and always terminates.
            lstrcpynA(item.pszText, text.c_str(), item.cchTextMax);
        }
    }
    if (item.mask & LVIF_IMAGE) item.iImage = shown->imageIndex_;
    if (item.mask & LVIF_PARAM) item.lParam = reinterpret_cast<LPARAM>(shown);
    if (item.mask & LVIF_INDENT) item.iIndent = 0;
    if ((item.mask & LVIF_STATE) && checkBoxes_ && (item.stateMask & LVIS_STATEIMAGEMASK))
        item.state = (item.state & ~LVIS_STATEIMAGEMASK) | INDEXTOSTATEIMAGEMASK(shown->checked_ ? 2 : 1);
    return true;
}

// A typed prefix: the next row from the start whose caption begins with it, case
// blind, going round when asked.
int TListView::FindCaption(LPARAM findItem, bool wide) const {
    const NMLVFINDITEMA& find = *reinterpret_cast<const NMLVFINDITEMA*>(findItem);  // W: the same layout
    // A request without the string flags, or without a string, gets -1, meaning no match.
    if (!(find.lvfi.flags & (LVFI_STRING | LVFI_PARTIAL)) || !find.lvfi.psz) return -1;
    std::string wanted = find.lvfi.psz;
    if (wide) {
        const auto* text = reinterpret_cast<const wchar_t*>(find.lvfi.psz);
        // The first call gets the size needed, terminator included; at least 1 is allocated so
        // that &wanted[0] is valid, and the result is then trimmed to the converted text's length.
        const int size = WideCharToMultiByte(CP_ACP, 0, text, -1, nullptr, 0, nullptr, nullptr);
        wanted.assign(static_cast<size_t>(std::max(size, 1)), '\0');
        WideCharToMultiByte(CP_ACP, 0, text, -1, &wanted[0], size, nullptr, nullptr);
        wanted.resize(std::strlen(wanted.c_str()));
    }
    const bool partial = (find.lvfi.flags & LVFI_PARTIAL) != 0;
    const int count = items_.Count();
    // A start outside the rows is taken as 0.
    const int start = find.iStart >= 0 && find.iStart < count ? find.iStart : 0;
    for (int n = 0; n < count; ++n) {
        // Rows run from start to the end and then, with LVFI_WRAP, from 0 up to start - 1; without
        // it the search stops at the end. With 5 rows, start 3 and wrap, the order is 3, 4, 0, 1,
        // 2.
        const int row = start + n < count ? start + n : (find.lvfi.flags & LVFI_WRAP) ? start + n - count : -1;
        if (row < 0) break;
        const std::string& caption = items_.Item(row)->caption_;
        // A partial search compares the caption's first wanted.size() bytes case-blind under the
        // user locale; an exact search compares whole strings case-blind.
        if (partial ? caption.size() >= wanted.size() &&
                          CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, caption.c_str(),
                                         static_cast<int>(wanted.size()), wanted.c_str(),
                                         static_cast<int>(wanted.size())) == CSTR_EQUAL
                    : lstrcmpiA(caption.c_str(), wanted.c_str()) == 0)
            return row;
    }
    return -1;
}

bool TListView::ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message != WM_NOTIFY) return TControl::ParentNotify(message, wParam, lParam, result);
    const NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    const auto* list = reinterpret_cast<NMLISTVIEW*>(lParam);
    switch (header->code) {
    case LVN_GETDISPINFOA:
    case LVN_GETDISPINFOW:
        result = 0;
        return AnswerDispInfo(const_cast<NMHDR*>(header));
    case LVN_ODFINDITEMA:
    case LVN_ODFINDITEMW:
        // The result is the matching row, or -1.
        result = FindCaption(lParam, header->code == LVN_ODFINDITEMW);
        return true;
    case LVN_ODSTATECHANGED: {
        const auto* change = reinterpret_cast<const NMLVODSTATECHANGE*>(lParam);
        // The sweep runs only when LVIS_SELECTED is dropped (set in the old state, clear in the
        // new), because this notification names a range of rows, not items.
        if (!quiet_ && (change->uOldState & ~change->uNewState & LVIS_SELECTED)) RowsDeselected();
        result = 0;
        return true;
    }
    case LVN_DELETEALLITEMS:
        result = TRUE;  // the items tell of their deletions themselves
        return true;
    case LVN_DELETEITEM:
        result = 0;
        return true;
    case LVN_COLUMNCLICK:
        if (OnColumnClick) OnColumnClick(this, Column(list->iSubItem));
        result = 0;
        return true;
    case LVN_ITEMCHANGED: {
        result = 0;
        if (quiet_) return true;
        TListItem* item = items_.Item(list->iItem);
        // An iItem with no item, such as -1 for all rows, has its deselection handled by the
        // sweep.
        if (!item && (list->uChanged & LVIF_STATE) && (list->uOldState & ~list->uNewState & LVIS_SELECTED))
            RowsDeselected();
        // A click on a row's box, or the space key: the mark is the item's.
        if (item && checkBoxes_ && (list->uChanged & LVIF_STATE) && (list->uNewState & LVIS_STATEIMAGEMASK))
            item->checked_ = ((list->uNewState & LVIS_STATEIMAGEMASK) >> 12) == 2;
        // Reacts only when the selected bit itself changed: the item is recorded first, then
        // OnSelectItem runs, then OnChange.
        if (item && (list->uChanged & LVIF_STATE) && ((list->uOldState ^ list->uNewState) & LVIS_SELECTED)) {
            const bool selected = (list->uNewState & LVIS_SELECTED) != 0;
            SelectionTold(item, selected);
            if (OnSelectItem) OnSelectItem(this, item, selected);
        }
        // OnChange may get a null item; a state change takes precedence over an image change, and
        // anything else counts as text.
        if (OnChange)
            OnChange(this, item, (list->uChanged & LVIF_STATE) ? ctState : (list->uChanged & LVIF_IMAGE) ? ctImage : ctText);
        return true;
    }
    case NM_CUSTOMDRAW: {
        // Without a handler the notification is left unhandled, so default drawing applies.
        if (!OnCustomDrawItem) return false;
        auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
            // Asks the control for a notification before each item.
            result = CDRF_NOTIFYITEMDRAW;
            return true;
        }
        // Any other stage gets default handling.
        if (draw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return false;
        TListItem* item = items_.Item(static_cast<int>(draw->nmcd.dwItemSpec));
        TCustomDrawState state = 0;
        if (draw->nmcd.uItemState & CDIS_SELECTED) state |= cdsSelected;
        if (draw->nmcd.uItemState & CDIS_FOCUS) state |= cdsFocused;
        if (draw->nmcd.uItemState & CDIS_HOT) state |= cdsHot;
        // The canvas is reset to the window background and the view's font for every item, then
        // bound to the control's DC.
        canvas_.Brush.Color = clWindow;
        canvas_.Font = Font();
        canvas_.SetHandle(draw->nmcd.hdc);
        bool defaultDraw = true;
        // Release unbinds the canvas even if the handler throws, so canvas_ never holds the DC
        // after this notification.
        struct Release {
            TCanvas& canvas;
            ~Release() { canvas.SetHandle(nullptr); }
        } release{canvas_};
        OnCustomDrawItem(this, item, state, defaultDraw);
        // Whatever background the handler set becomes the row's text background.
        draw->clrTextBk = ColorToRGB(canvas_.Brush.Color);
        // CDRF_NEWFONT makes the control use the font selected into the DC; a handler that drew
        // the row itself clears defaultDraw, and the control then skips its own drawing.
        result = defaultDraw ? CDRF_NEWFONT : CDRF_SKIPDEFAULT;
        return true;
    }
    default:
        return TControl::ParentNotify(message, wParam, lParam, result);
    }
}

}  // namespace classlib
