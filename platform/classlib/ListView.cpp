#include "ListView.h"

#include <commctrl.h>

#include <algorithm>

#include "Exceptions.h"

namespace classlib {

namespace {
LRESULT Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return SendMessageA(window, message, wParam, lParam);
}
}  // namespace

void TListItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    LVITEMA item{};
    item.iSubItem = 0;
    item.pszText = const_cast<char*>(caption_.c_str());
    Send(view_->Handle(), LVM_SETITEMTEXTA, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&item));
}

const std::string& TListItem::SubItem(int index) const {
    static const std::string none;
    return index >= 0 && index < SubItemCount() ? subItems_[static_cast<size_t>(index)] : none;
}

void TListItem::ShowSubItem(int index) const {
    LVITEMA item{};
    item.iSubItem = index + 1;
    item.pszText = const_cast<char*>(subItems_[static_cast<size_t>(index)].c_str());
    Send(view_->Handle(), LVM_SETITEMTEXTA, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&item));
}

void TListItem::AddSubItem(const std::string& text) {
    subItems_.push_back(text);
    ShowSubItem(SubItemCount() - 1);
}

void TListItem::SetSubItem(int index, const std::string& text) {
    if (index < 0 || index >= SubItemCount()) return;
    subItems_[static_cast<size_t>(index)] = text;
    ShowSubItem(index);
}

void TListItem::ClearSubItems() {
    const int shown = SubItemCount();
    subItems_.clear();
    // The view keeps texts of its own: they go too.
    for (int i = 0; i < shown; ++i) {
        LVITEMA item{};
        item.iSubItem = i + 1;
        item.pszText = const_cast<char*>("");
        Send(view_->Handle(), LVM_SETITEMTEXTA, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&item));
    }
}

bool TListItem::Checked() const {
    const LRESULT state = Send(view_->Handle(), LVM_GETITEMSTATE, static_cast<WPARAM>(Index()), LVIS_STATEIMAGEMASK);
    return ((static_cast<UINT>(state) & LVIS_STATEIMAGEMASK) >> 12) == 2;
}

void TListItem::SetChecked(bool checked) {
    LVITEMA item{};
    item.stateMask = LVIS_STATEIMAGEMASK;
    item.state = INDEXTOSTATEIMAGEMASK(checked ? 2 : 1);
    Send(view_->Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&item));
}

bool TListItem::Selected() const {
    return (Send(view_->Handle(), LVM_GETITEMSTATE, static_cast<WPARAM>(Index()), LVIS_SELECTED) & LVIS_SELECTED) != 0;
}

void TListItem::SetSelected(bool selected) {
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | (selected ? LVIS_FOCUSED : 0);
    item.state = selected ? LVIS_SELECTED | LVIS_FOCUSED : 0;
    Send(view_->Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&item));
    if (selected) Send(view_->Handle(), LVM_ENSUREVISIBLE, static_cast<WPARAM>(Index()), FALSE);
}

void TListItem::SetImageIndex(int index) {
    imageIndex_ = index;
    LVITEMA item{};
    item.mask = LVIF_IMAGE;
    item.iItem = Index();
    item.iImage = index;
    Send(view_->Handle(), LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

TListItem* TListItems::Item(int index) const {
    return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)].get() : nullptr;
}

int TListItems::IndexOf(const TListItem* item) const {
    return item && item->view_ == view_ && Item(item->index_) == item ? item->index_ : -1;
}

TListItem* TListItems::Inserted(std::unique_ptr<TListItem> owned) {
    TListItem* added = owned.get();
    added->index_ = Count();
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
    item.iItem = added->index_;
    item.pszText = const_cast<char*>(added->caption_.c_str());
    item.iImage = added->imageIndex_;
    item.lParam = reinterpret_cast<LPARAM>(added);
    items_.push_back(std::move(owned));
    if (Send(view_->Handle(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) < 0) {
        items_.pop_back();
        throw EOutOfResources("Cannot add an item to the list");
    }
    if (view_->checkBoxes_) added->SetChecked(false);
    return added;
}

TListItem* TListItems::Add() { return Inserted(std::unique_ptr<TListItem>(new TListItem(view_))); }

TListItem* TListItems::Add(const std::string& caption, std::vector<std::string> subItems, void* data,
                           int imageIndex) {
    std::unique_ptr<TListItem> owned(new TListItem(view_));
    owned->caption_ = caption;
    owned->data_ = data;
    owned->imageIndex_ = imageIndex;
    TListItem* added = Inserted(std::move(owned));
    added->subItems_ = std::move(subItems);
    for (int i = 0; i < added->SubItemCount(); ++i) added->ShowSubItem(i);
    return added;
}

void TListItems::Delete(int index) {
    if (!Item(index)) return;
    // The view tells of the deletion (OnDeletion) while the item is still here.
    Send(view_->Handle(), LVM_DELETEITEM, static_cast<WPARAM>(index), 0);
    items_.erase(items_.begin() + index);
    for (size_t i = static_cast<size_t>(index); i < items_.size(); ++i) items_[i]->index_ = static_cast<int>(i);
}

void TListItems::Clear() {
    if (items_.empty()) return;
    Send(view_->Handle(), LVM_DELETEALLITEMS, 0, 0);
    items_.clear();
}

// The row shows the item now at its place: texts, image and the item itself as
// its data.
void TListItems::ShowRow(int index) {
    TListItem* shown = Item(index);
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE;
    item.iItem = index;
    item.pszText = const_cast<char*>(shown->caption_.c_str());
    item.iImage = shown->imageIndex_;
    item.lParam = reinterpret_cast<LPARAM>(shown);
    Send(view_->Handle(), LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    // Every column's text, also those the other item had and this one has not.
    for (int column = 1; column < view_->ColumnCount(); ++column) {
        LVITEMA text{};
        text.iSubItem = column;
        text.pszText = const_cast<char*>(shown->SubItem(column - 1).c_str());
        Send(view_->Handle(), LVM_SETITEMTEXTA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&text));
    }
}

void TListItems::Exchange(int index1, int index2) {
    if (!Item(index1) || !Item(index2) || index1 == index2) return;
    const bool checked1 = items_[static_cast<size_t>(index1)]->Checked();
    const bool checked2 = items_[static_cast<size_t>(index2)]->Checked();
    std::swap(items_[static_cast<size_t>(index1)], items_[static_cast<size_t>(index2)]);
    items_[static_cast<size_t>(index1)]->index_ = index1;
    items_[static_cast<size_t>(index2)]->index_ = index2;
    ShowRow(index1);
    ShowRow(index2);
    if (view_->checkBoxes_) {
        items_[static_cast<size_t>(index1)]->SetChecked(checked2);
        items_[static_cast<size_t>(index2)]->SetChecked(checked1);
    }
}

void TListItems::BeginUpdate() {
    if (updates_++ == 0) Send(view_->Handle(), WM_SETREDRAW, FALSE, 0);
}

void TListItems::EndUpdate() {
    if (updates_ == 0 || --updates_ > 0) return;
    Send(view_->Handle(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(view_->Handle(), nullptr, TRUE);
}

int TListColumn::Width() const { return width_ < 0 ? view_->FillWidth() : width_; }

TListView::TListView(TControl* parent) : TControl(parent, parent) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    CreateHandle(WC_LISTVIEWA, WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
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
    const int index = ColumnCount();
    columns_.push_back(std::unique_ptr<TListColumn>(new TListColumn(this, index, caption, width)));
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
    column.pszText = const_cast<char*>(caption.c_str());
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
    for (const auto& c : columns_)
        if (c->width_ >= 0) others += c->width_;
    return std::max(minColumnWidth_, ClientWidth() - others);
}

void TListView::FitColumns() {
    for (const auto& c : columns_)
        if (c->width_ < 0) Send(Handle(), LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(c->index_), FillWidth());
}

void TListView::SetCheckBoxes(bool checkBoxes) {
    checkBoxes_ = checkBoxes;
    Send(Handle(), LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_CHECKBOXES, checkBoxes ? LVS_EX_CHECKBOXES : 0);
}

TListItem* TListView::Selected() const {
    const LRESULT index = Send(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED);
    return items_.Item(static_cast<int>(index));
}

std::vector<TListItem*> TListView::SelectedItems() const {
    std::vector<TListItem*> selected;
    int index = -1;
    while ((index = static_cast<int>(Send(Handle(), LVM_GETNEXTITEM, static_cast<WPARAM>(index), LVNI_SELECTED))) >= 0)
        if (TListItem* item = items_.Item(index)) selected.push_back(item);
        else break;
    return selected;
}

void TListView::ClearSelection() {
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED;
    Send(Handle(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
}

int CALLBACK TListView::CompareItems(LPARAM first, LPARAM second, LPARAM context) {
    auto* view = reinterpret_cast<TListView*>(context);
    int compare = 0;
    if (view->OnCompare)
        view->OnCompare(view, reinterpret_cast<TListItem*>(first), reinterpret_cast<TListItem*>(second),
                        view->sortData_, compare);
    return compare;
}

bool TListView::CustomSort(int data) {
    sortData_ = data;
    const bool sorted =
        Send(Handle(), LVM_SORTITEMS, reinterpret_cast<WPARAM>(this), reinterpret_cast<LPARAM>(&CompareItems)) != 0;
    // The items follow the view's new order; each row's data is its item.
    std::vector<std::unique_ptr<TListItem>>& owned = items_.items_;
    std::vector<std::unique_ptr<TListItem>> ordered;
    ordered.reserve(owned.size());
    for (int i = 0; i < items_.Count(); ++i) {
        LVITEMA item{};
        item.mask = LVIF_PARAM;
        item.iItem = i;
        Send(Handle(), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        const int at = items_.IndexOf(reinterpret_cast<TListItem*>(item.lParam));
        if (at < 0 || !owned[static_cast<size_t>(at)]) break;
        ordered.push_back(std::move(owned[static_cast<size_t>(at)]));
    }
    if (ordered.size() != owned.size()) {
        // Rows the view did not report: the old order stands for what is left.
        for (auto& item : owned)
            if (item) ordered.push_back(std::move(item));
    }
    owned = std::move(ordered);
    for (size_t i = 0; i < owned.size(); ++i) owned[i]->index_ = static_cast<int>(i);
    return sorted;
}

LRESULT TListView::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_KEYUP && OnKeyUp) {
        WORD key = static_cast<WORD>(wParam);
        TShiftState shift = 0;
        if (GetKeyState(VK_SHIFT) < 0) shift |= ssShift;
        if (GetKeyState(VK_CONTROL) < 0) shift |= ssCtrl;
        if (GetKeyState(VK_MENU) < 0) shift |= ssAlt;
        OnKeyUp(this, key, shift);
        if (key == 0) return 0;
        wParam = key;
    }
    const LRESULT result = TControl::WndProc(message, wParam, lParam);
    if (message == WM_SIZE) FitColumns();
    return result;
}

TListItem* TListView::ItemOfNotify(int index, LPARAM data) const {
    TListItem* item = items_.Item(index);
    if (item && reinterpret_cast<LPARAM>(item) == data) return item;
    // Every row's data is its item, whatever the row's number says meanwhile.
    const int found = data ? items_.IndexOf(reinterpret_cast<TListItem*>(data)) : -1;
    return found >= 0 ? items_.Item(found) : item;
}

bool TListView::ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message != WM_NOTIFY) return TControl::ParentNotify(message, wParam, lParam, result);
    const NMHDR* header = reinterpret_cast<NMHDR*>(lParam);
    const auto* list = reinterpret_cast<NMLISTVIEW*>(lParam);
    switch (header->code) {
    case LVN_DELETEALLITEMS:
        result = FALSE;  // one LVN_DELETEITEM per item follows
        return true;
    case LVN_DELETEITEM:
        if (OnDeletion)
            if (TListItem* item = ItemOfNotify(list->iItem, list->lParam)) OnDeletion(this, item);
        result = 0;
        return true;
    case LVN_COLUMNCLICK:
        if (OnColumnClick) OnColumnClick(this, Column(list->iSubItem));
        result = 0;
        return true;
    case LVN_ITEMCHANGED: {
        TListItem* item = items_.Item(list->iItem);
        if ((list->uChanged & LVIF_STATE) && ((list->uOldState ^ list->uNewState) & LVIS_SELECTED) && OnSelectItem)
            OnSelectItem(this, item, (list->uNewState & LVIS_SELECTED) != 0);
        if (OnChange)
            OnChange(this, item, (list->uChanged & LVIF_STATE) ? ctState : (list->uChanged & LVIF_IMAGE) ? ctImage : ctText);
        result = 0;
        return true;
    }
    case NM_CUSTOMDRAW: {
        if (!OnCustomDrawItem) return false;
        auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(lParam);
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
            result = CDRF_NOTIFYITEMDRAW;
            return true;
        }
        if (draw->nmcd.dwDrawStage != CDDS_ITEMPREPAINT) return false;
        TListItem* item = items_.Item(static_cast<int>(draw->nmcd.dwItemSpec));
        TCustomDrawState state = 0;
        if (draw->nmcd.uItemState & CDIS_SELECTED) state |= cdsSelected;
        if (draw->nmcd.uItemState & CDIS_FOCUS) state |= cdsFocused;
        if (draw->nmcd.uItemState & CDIS_HOT) state |= cdsHot;
        canvas_.Brush.Color = clWindow;
        canvas_.Font = Font();
        canvas_.SetHandle(draw->nmcd.hdc);
        bool defaultDraw = true;
        struct Release {
            TCanvas& canvas;
            ~Release() { canvas.SetHandle(nullptr); }
        } release{canvas_};
        OnCustomDrawItem(this, item, state, defaultDraw);
        draw->clrTextBk = ColorToRGB(canvas_.Brush.Color);
        result = defaultDraw ? CDRF_NEWFONT : CDRF_SKIPDEFAULT;
        return true;
    }
    default:
        return TControl::ParentNotify(message, wParam, lParam, result);
    }
}

}  // namespace classlib
