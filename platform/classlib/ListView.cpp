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

int TListItem::Index() const { return view_->items_.IndexOf(this); }

void TListItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    LVITEMA item{};
    item.iSubItem = 0;
    item.pszText = const_cast<char*>(caption_.c_str());
    Send(view_->Handle(), LVM_SETITEMTEXTA, static_cast<WPARAM>(Index()), reinterpret_cast<LPARAM>(&item));
}

std::string TListItem::SubItem(int index) const {
    return index >= 0 && index < SubItemCount() ? subItems_[static_cast<size_t>(index)] : std::string();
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
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].get() == item) return static_cast<int>(i);
    return -1;
}

TListItem* TListItems::Add() {
    items_.push_back(std::unique_ptr<TListItem>(new TListItem(view_)));
    TListItem* added = items_.back().get();
    LVITEMA item{};
    item.mask = LVIF_TEXT | LVIF_PARAM;
    item.iItem = Count() - 1;
    item.pszText = const_cast<char*>("");
    item.lParam = reinterpret_cast<LPARAM>(added);
    if (Send(view_->Handle(), LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)) < 0) {
        items_.pop_back();
        throw EOutOfResources("Cannot add an item to the list");
    }
    if (view_->checkBoxes_) added->SetChecked(false);
    return added;
}

void TListItems::Delete(int index) {
    if (!Item(index)) return;
    // The view tells of the deletion (OnDeletion) while the item is still here.
    Send(view_->Handle(), LVM_DELETEITEM, static_cast<WPARAM>(index), 0);
    items_.erase(items_.begin() + index);
}

void TListItems::Clear() {
    if (items_.empty()) return;
    Send(view_->Handle(), LVM_DELETEALLITEMS, 0, 0);
    items_.clear();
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
    // The items follow the view's new order.
    std::vector<std::unique_ptr<TListItem>> ordered;
    for (int i = 0; i < items_.Count(); ++i) {
        LVITEMA item{};
        item.mask = LVIF_PARAM;
        item.iItem = i;
        Send(Handle(), LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
        for (auto& owned : items_.items_)
            if (owned && reinterpret_cast<LPARAM>(owned.get()) == item.lParam) ordered.push_back(std::move(owned));
    }
    if (ordered.size() == items_.items_.size()) items_.items_ = std::move(ordered);
    return sorted;
}

LRESULT TListView::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = TControl::WndProc(message, wParam, lParam);
    if (message == WM_SIZE) FitColumns();
    return result;
}

TListItem* TListView::ItemOfNotify(int index, LPARAM data) const {
    TListItem* item = items_.Item(index);
    if (item && reinterpret_cast<LPARAM>(item) == data) return item;
    const int found = items_.IndexOf(reinterpret_cast<TListItem*>(data));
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
