#pragma once
// TListView: the common list view in report style (read-only, whole-row selection,
// grid lines, one selected item kept visible without focus), optionally with check
// boxes. Its items carry a caption, sub-items (sub-item i is column i + 1), a data
// pointer, a check mark and a selection. The items live here, not in the control:
// the control holds only their count and each row's selection and asks for what it
// shows (owner data), so a list of 100,000 costs no more to fill than its records.
// The view raises:
// - OnDeletion for every item that goes, by Delete, Clear or the view's own end (the
//   items go before the components the view owns);
// - OnCompare for each comparison of CustomSort;
// - OnColumnClick when a header is clicked;
// - OnSelectItem and then OnChange when an item's state changes;
// - OnCustomDrawItem before each item is drawn: the handler may set Canvas().Brush.Color
//   as the row's background;
// - OnKeyUp when a key is released while the view has the focus (Enter, Insert and
//   Delete included); a handler that sets the key to 0 keeps it from the view. A key
//   that was already down when the view got the focus (pressed in a box, a dialog or
//   another control) raises nothing at its release, unless pressed again in the view
//   first: the Enter that answers a box opened from the view is not the view's.
#include <bitset>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Canvas.h"
#include "Controls.h"

namespace classlib {

class TListView;

class TListItem {
public:
    TListView* ListView() const { return view_; }
    // Its place in the view, kept up to date by every change of the order.
    int Index() const { return index_; }

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    int SubItemCount() const { return static_cast<int>(subItems_.size()); }
    const std::string& SubItem(int index) const;  // "" out of range
    void AddSubItem(const std::string& text);
    void SetSubItem(int index, const std::string& text);  // out of range: nothing
    void ClearSubItems();
    void* Data() const { return data_; }
    void SetData(void* data) { data_ = data; }
    bool Checked() const;
    void SetChecked(bool checked);
    bool Selected() const;
    void SetSelected(bool selected);  // selected also takes the focus mark
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);

private:
    friend class TListItems;
    friend class TListView;
    explicit TListItem(TListView* view) : view_(view) {}
    int Row() const;  // Index(), the control told of every item first
    void Redraw() const;

    TListView* view_;
    int index_ = -1;
    std::string caption_;
    std::vector<std::string> subItems_;
    void* data_ = nullptr;
    int imageIndex_ = -1;
    bool checked_ = false;
};

// The items of a view, in the order the view shows them.
class TListItems {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    TListItem* Item(int index) const;  // null out of range
    TListItem* operator[](int index) const { return Item(index); }
    int IndexOf(const TListItem* item) const;  // -1 when not an item of the view
    TListItem* Add();                          // appended
    // Appended with its caption, sub-items, data and image index in one step: the
    // view is told each text once.
    TListItem* Add(const std::string& caption, std::vector<std::string> subItems, void* data, int imageIndex);
    void Delete(int index);  // out of range: nothing
    void Clear();
    // The two items change places with all they carry (texts, data, image, check
    // mark); the rows' selection stays where it was. Out of range: nothing.
    void Exchange(int index1, int index2);
    // Redraw held from the first BeginUpdate to its last EndUpdate: a batch of
    // changes is drawn once.
    void BeginUpdate();
    void EndUpdate();

private:
    friend class TListView;
    friend class TListItem;
    explicit TListItems(TListView* view) : view_(view) {}
    TListItem* Inserted(std::unique_ptr<TListItem> item);
    // The control's count made the items' (they are appended only).
    void Sync();
    TListView* view_;
    std::vector<std::unique_ptr<TListItem>> items_;
    int shown_ = 0;  // the rows the control has
    int updates_ = 0;
};

// BeginUpdate for a scope; EndUpdate in any case.
class TListItemsUpdate {
public:
    explicit TListItemsUpdate(TListItems& items) : items_(items) { items_.BeginUpdate(); }
    ~TListItemsUpdate() { items_.EndUpdate(); }
    TListItemsUpdate(const TListItemsUpdate&) = delete;
    TListItemsUpdate& operator=(const TListItemsUpdate&) = delete;

private:
    TListItems& items_;
};

class TListColumn {
public:
    const std::string& Caption() const { return caption_; }
    int Index() const { return index_; }
    // The width given; a column made to fill takes what the others leave.
    int Width() const;

private:
    friend class TListView;
    TListColumn(TListView* view, int index, std::string caption, int width)
        : view_(view), index_(index), caption_(std::move(caption)), width_(width) {}
    TListView* view_;
    int index_;
    std::string caption_;
    int width_;  // -1: fills the rest
};

enum TItemChange { ctText, ctImage, ctState };
enum TCustomDrawStateFlag : unsigned { cdsSelected = 1, cdsFocused = 2, cdsHot = 4 };
using TCustomDrawState = unsigned;

using TLVDeletedEvent = std::function<void(TObject* sender, TListItem* item)>;
using TLVCompareEvent =
    std::function<void(TObject* sender, TListItem* item1, TListItem* item2, int data, int& compare)>;
using TLVColumnClickEvent = std::function<void(TObject* sender, TListColumn* column)>;
using TLVChangeEvent = std::function<void(TObject* sender, TListItem* item, TItemChange change)>;
using TLVSelectItemEvent = std::function<void(TObject* sender, TListItem* item, bool selected)>;
enum TShiftStateFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;
using TKeyEvent = std::function<void(TObject* sender, WORD& key, TShiftState shift)>;
using TLVCustomDrawItemEvent =
    std::function<void(TListView* sender, TListItem* item, TCustomDrawState state, bool& defaultDraw)>;

class TListView : public TControl {
public:
    explicit TListView(TControl* parent);
    ~TListView() override;

    TListItems& Items() { return items_; }
    const TListItems& Items() const { return items_; }

    // Width -1 makes the column fill what the other columns leave, at least the
    // minimum column width.
    TListColumn* AddColumn(const std::string& caption, int width);
    int ColumnCount() const { return static_cast<int>(columns_.size()); }
    TListColumn* Column(int index) const;  // null out of range
    int MinColumnWidth() const { return minColumnWidth_; }
    void SetMinColumnWidth(int width);

    bool CheckBoxes() const { return checkBoxes_; }
    void SetCheckBoxes(bool checkBoxes);

    TListItem* Selected() const;  // the first selected item, or null
    std::vector<TListItem*> SelectedItems() const;  // in row order
    void ClearSelection();

    // Sorts the items by OnCompare, handing it data (a stable sort); the selection
    // stays with its items. Always true.
    bool CustomSort(int data);

    // The drawing surface of OnCustomDrawItem.
    TCanvas& Canvas() { return canvas_; }

    TLVDeletedEvent OnDeletion;
    TLVCompareEvent OnCompare;
    TLVColumnClickEvent OnColumnClick;
    TLVChangeEvent OnChange;
    TLVSelectItemEvent OnSelectItem;
    TLVCustomDrawItemEvent OnCustomDrawItem;
    TKeyEvent OnKeyUp;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    friend class TListItem;
    friend class TListItems;
    friend class TListColumn;
    void FitColumns();
    int FillWidth() const;
    bool AnswerDispInfo(NMHDR* header);
    int FindCaption(LPARAM findItem, bool wide) const;  // an NMLVFINDITEMA or W
    void SetRowState(int row, UINT state, UINT mask);

    TListItems items_{this};
    std::vector<std::unique_ptr<TListColumn>> columns_;
    int minColumnWidth_ = 0;
    bool checkBoxes_ = false;
    TCanvas canvas_;
    int quiet_ = 0;  // row states set by the view itself: no events
    std::bitset<256> heldAtFocus_;  // keys down when the focus came, not yet pressed here
    // The items last told of as selected: the control tells of a deselection of
    // several rows at once without naming them.
    std::vector<TListItem*> selectedTold_;
    void SelectionTold(TListItem* item, bool selected);
    void RowsDeselected();
};

}  // namespace classlib
