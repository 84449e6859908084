/*
 * Wraps three common controls: a progress bar, a page control with its tab sheets, and an up-down
 * with its buddy edit. The page control keeps its sheets in pages_ in creation order. A sheet with
 * TabVisible off has no tab, so page and tab indices are mapped both ways by counting the shown
 * tabs. Any change to the pages, a tab or ShowTabs rebuilds every tab item; Layout then sizes
 * every sheet to the display area, and ShowActive shows only the active sheet. Each tab sheet
 * joins its page control in its constructor and leaves it in its destructor. The up-down keeps its
 * own clamped position and writes it as text into the buddy.
 */
#include "ComCtrls.h"

#include <commctrl.h>

#include <algorithm>

#include "StdCtrls.h"
#include "Strings.h"

namespace classlib {

TProgressBar::TProgressBar(TControl* parent) : TControl(parent, parent) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
    CreateHandle(PROGRESS_CLASSA, WS_VISIBLE, 0, 0, 0, 150, 16);
    // The range comes from the member defaults, so Min and Max match the window from the start.
    SetRange(min_, max_);
}

void TProgressBar::SetRange(int min, int max) {
    min_ = min;
    max_ = max;
    // No order is checked: the pair goes to the control as given, and Min and Max report it
    // unchanged.
    SendMessageA(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
}

// Read back from the window each time, so the value is the one the control clamped into its range.
int TProgressBar::Position() const { return static_cast<int>(SendMessageA(Handle(), PBM_GETPOS, 0, 0)); }

void TProgressBar::SetPosition(int position) {
    SendMessageA(Handle(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

namespace {
// Registers the given common-control classes before a window of them is made.
void InitClasses(DWORD classes) {
    INITCOMMONCONTROLSEX icc{sizeof icc, classes};
    InitCommonControlsEx(&icc);
}
}  // namespace

TPageControl::TPageControl(TControl* parent) : TControl(parent, parent) {
    InitClasses(ICC_TAB_CLASSES);
    CreateHandle(WC_TABCONTROLA, WS_VISIBLE | WS_TABSTOP | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, 0, 0, 289, 193);
}

// The sheets go while their list is there to leave.
TPageControl::~TPageControl() { DestroyComponents(); }

TTabSheet* TPageControl::Pages(int index) const {
    return index >= 0 && index < PageCount() ? pages_[static_cast<size_t>(index)] : nullptr;
}

void TPageControl::SetActivePageIndex(int index) {
    if (index < 0 || index >= PageCount()) return;
    active_ = index;
    if (showTabs_) SendMessageA(Handle(), TCM_SETCURSEL, static_cast<WPARAM>(TabIndexOf(index)), 0);
    ShowActive();
}

// Walks round the list from the active page and skips pages whose tab is hidden. Going back adds
// count - step rather than subtracting, so the modulo never sees a negative number: with 4 pages,
// active 0 and going back, step 1 gives (0 + 3) % 4 = 3, the last page. The steps stop below
// count, so the active page itself is never picked.
void TPageControl::SelectNextPage(bool goForward) {
    const int count = PageCount();
    // active_ is negative only while there are no pages, since AddPage makes the first page active
    // and RemovePage clamps to the last.
    if (active_ < 0) return;
    for (int step = 1; step < count; ++step) {
        const int index = (active_ + (goForward ? step : count - step)) % count;
        if (pages_[static_cast<size_t>(index)]->TabVisible()) {
            SetActivePageIndex(index);
            return;
        }
    }
}

// Uses the same walk as SelectNextPage but changes nothing here: the page switch, OnChange and the
// focus move all come from the tab control's notice, through ParentNotify.
bool TPageControl::PickNextTab(bool goForward) {
    const int count = PageCount();
    if (!showTabs_ || active_ < 0) return false;
    for (int step = 1; step < count; ++step) {
        const int index = (active_ + (goForward ? step : count - step)) % count;
        if (pages_[static_cast<size_t>(index)]->TabVisible()) {
            // The tab control tells of the pick as of a click (TCN_SELCHANGE).
            SendMessageA(Handle(), TCM_SETCURFOCUS, static_cast<WPARAM>(TabIndexOf(index)), 0);
            return true;
        }
    }
    return false;
}

// Counts the shown tabs before the page. With pages 0 and 2 shown and page 1 hidden, page 2 is tab
// 1.
int TPageControl::TabIndexOf(int pageIndex) const {
    if (pageIndex < 0 || pageIndex >= PageCount() || !pages_[static_cast<size_t>(pageIndex)]->TabVisible())
        return -1;
    int tab = 0;
    for (int i = 0; i < pageIndex; ++i)
        if (pages_[static_cast<size_t>(i)]->TabVisible()) ++tab;
    return tab;
}

int TPageControl::PageIndexOfTab(int tabIndex) const {
    for (int i = 0, tab = 0; i < PageCount(); ++i)
        if (pages_[static_cast<size_t>(i)]->TabVisible() && tab++ == tabIndex) return i;
    return -1;
}

void TPageControl::SetShowTabs(bool show) {
    showTabs_ = show;
    RebuildTabs();
}

RECT TPageControl::DisplayRect() const {
    RECT r{0, 0, ClientWidth(), ClientHeight()};
    // With FALSE, TCM_ADJUSTRECT shrinks the client rectangle to the area left below the tabs.
    // Without tabs, the sheets take the whole client area.
    if (showTabs_) SendMessageA(Handle(), TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
    return r;
}

void TPageControl::AddPage(TTabSheet* sheet) {
    // Every tab is rebuilt, so the new sheet's tab comes last. The sheet's caption is still empty
    // at this point; a later SetCaption updates its tab in place.
    pages_.push_back(sheet);
    RebuildTabs();
    // Only the first page added becomes active; later ones stay hidden behind it.
    if (active_ < 0) SetActivePageIndex(0);
}

// Called from a sheet's destructor while the sheet's window still exists. The clamp keeps active_
// inside the list, and removing the last page leaves -1.
void TPageControl::RemovePage(TTabSheet* sheet) {
    pages_.erase(std::remove(pages_.begin(), pages_.end(), sheet), pages_.end());
    if (active_ >= PageCount()) active_ = PageCount() - 1;
    // The tabs are rebuilt only while the page control still has a window.
    if (Handle()) RebuildTabs();
}

void TPageControl::RebuildTabs() {
    // Deletes and reinserts every tab rather than editing one, so the tab indices always agree
    // with TabIndexOf's count.
    SendMessageA(Handle(), TCM_DELETEALLITEMS, 0, 0);
    if (showTabs_) {
        int tab = 0;
        for (TTabSheet* sheet : pages_) {
            if (!sheet->TabVisible()) continue;
            TCITEMA item{};
            item.mask = TCIF_TEXT;
            item.pszText = const_cast<char*>(sheet->Caption().c_str());
            SendMessageA(Handle(), TCM_INSERTITEMA, static_cast<WPARAM>(tab++), reinterpret_cast<LPARAM>(&item));
        }
        // An active page without a tab leaves every tab unselected.
        SendMessageA(Handle(), TCM_SETCURSEL, static_cast<WPARAM>(TabIndexOf(active_)), 0);
    }
    Layout();
}

void TPageControl::Layout() {
    const RECT r = DisplayRect();
    // Every sheet gets the same bounds, hidden ones too, so a page switch needs no resizing.
    for (TTabSheet* sheet : pages_) sheet->SetBounds(r.left, r.top, r.right - r.left, r.bottom - r.top);
    ShowActive();
}

void TPageControl::ShowActive() {
    // Checked before any window hides, since hiding the page that holds the focus moves it away.
    bool focusLeaves = false;
    for (int i = 0; i < PageCount(); ++i)
        if (i != active_ && pages_[static_cast<size_t>(i)]->ContainsFocus()) focusLeaves = true;
    // The new page shows before the old one hides, so the control never shows empty.
    if (TTabSheet* shown = ActivePage()) shown->SetVisible(true);
    // Hidden by their windows alone (SetVisible would pass the focus to what follows
    // the page left): the focus they hold goes into the page shown.
    for (int i = 0; i < PageCount(); ++i)
        if (i != active_) ShowWindow(pages_[static_cast<size_t>(i)]->Handle(), SW_HIDE);
    if (focusLeaves) FocusActivePage();
}

void TPageControl::FocusActivePage() {
    TTabSheet* shown = ActivePage();
    // SelectFirst returning true means the focus went into the page, and nothing more is needed.
    if (!shown || shown->SelectFirst()) return;
    // A page with nothing to focus: the focus stays where it can be, else goes on.
    const HWND focus = GetFocus();
    // Acts only when the current focus can no longer be focused, for example because it sits in
    // the page just hidden, and only when it belongs to this control's own top-level window.
    if (focus && !CanFocusWindow(focus) && GetAncestor(focus, GA_ROOT) == GetAncestor(Handle(), GA_ROOT))
        shown->PassFocusOn();
}

LRESULT TPageControl::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = TControl::WndProc(message, wParam, lParam);
    // Layout runs after the default handling, so DisplayRect sees the tab control's new size.
    if (message == WM_SIZE) Layout();
    return result;
}

bool TPageControl::ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // The tab control sends its notices to its parent, and the parent's WndProc passes them here.
    if (message == WM_NOTIFY && reinterpret_cast<NMHDR*>(lParam)->code == TCN_SELCHANGE) {
        const int picked = PageIndexOfTab(static_cast<int>(SendMessageA(Handle(), TCM_GETCURSEL, 0, 0)));
        // A selection of -1 maps to no page, and the active page is kept.
        if (picked >= 0) active_ = picked;
        ShowActive();
        if (OnChange) OnChange(this);
        // The user's turn takes the focus into the page, as a property sheet's does
        // (its handler may have made the page's controls).
        FocusActivePage();
        result = 0;
        return true;
    }
    return TControl::ParentNotify(message, wParam, lParam, result);
}

// The sheet's window is made hidden (no WS_VISIBLE); ShowActive shows it when it is active. It
// joins the page control last, so it already has a window when AddPage's layout sizes it.
TTabSheet::TTabSheet(TPageControl* pageControl) : TControl(pageControl, pageControl), pageControl_(pageControl) {
    RegisterWindowClass("TTabSheet");
    CreateHandle("TTabSheet", WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, 0, 0, 100, 100);
    pageControl_->AddPage(this);
}

TTabSheet::~TTabSheet() { pageControl_->RemovePage(this); }

// A linear search of the page control's list; -1 when the sheet is not in it.
int TTabSheet::PageIndex() const {
    for (int i = 0; i < pageControl_->PageCount(); ++i)
        if (pageControl_->Pages(i) == this) return i;
    return -1;
}

void TTabSheet::SetCaption(const std::string& caption) {
    TControl::SetCaption(caption);
    // Only this sheet's own tab item is edited. With a hidden tab, or a control without tabs, the
    // caption is only stored and appears at the next rebuild.
    const int tab = pageControl_->TabIndexOf(PageIndex());
    if (pageControl_->ShowTabs() && tab >= 0) {
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(Caption().c_str());
        SendMessageA(pageControl_->Handle(), TCM_SETITEMA, static_cast<WPARAM>(tab), reinterpret_cast<LPARAM>(&item));
    }
}

void TTabSheet::SetTabVisible(bool visible) {
    // An unchanged value returns early, which saves a full rebuild of the tabs.
    if (visible == tabVisible_) return;
    tabVisible_ = visible;
    pageControl_->RebuildTabs();
}

TUpDown::TUpDown(TControl* parent) : TControl(parent, parent) {
    InitClasses(ICC_UPDOWN_CLASS);
    // UDS_SETBUDDYINT lets the control write its position into the buddy. UDS_NOTHOUSANDS keeps
    // that text free of separators, so it can equal std::to_string's.
    CreateHandle(UPDOWN_CLASSA, WS_VISIBLE | UDS_ALIGNRIGHT | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS,
                 0, 0, 0, 17, 21);
    SendMessageA(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(min_), static_cast<LPARAM>(max_));
}

void TUpDown::SetAssociate(TEdit* buddy) {
    buddy_ = buddy;
    // A null buddy detaches the box. ShowPosition then writes the current position into the new
    // box.
    SendMessageA(Handle(), UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy ? buddy->Handle() : nullptr), 0);
    ShowPosition();
}

void TUpDown::SetRange(int min, int max) {
    min_ = min;
    // A max below min is raised to min, so the range is never empty: SetRange(10, 5) gives 10..10
    // and moves the position to 10.
    max_ = std::max(min, max);
    SendMessageA(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(min_), static_cast<LPARAM>(max_));
    SetPosition(position_);
}

int TUpDown::Position() const {
    int typed = 0;
    // A text that is not a whole number, or is outside the range, leaves position_ unchanged. In
    // range 0..100, a box reading "42" gives 42; a box reading "150" gives the previous position.
    if (buddy_ && TryStrToInt(buddy_->Text(), typed) && typed >= min_ && typed <= max_) position_ = typed;
    return position_;
}

void TUpDown::SetPosition(int position) {
    // Clamped both ways: in range 0..100, -5 becomes 0 and 300 becomes 100.
    position_ = std::max(min_, std::min(position, max_));
    ShowPosition();
}

void TUpDown::ShowPosition() {
    SendMessageA(Handle(), UDM_SETPOS32, 0, static_cast<LPARAM>(position_));
    // The box shows the position even where the control leaves a text it finds equal.
    if (buddy_ && buddy_->Text() != std::to_string(position_)) buddy_->SetText(std::to_string(position_));
}

bool TUpDown::ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    // Comes after the arrow's step. The new position is read back, and OnClick gets the direction
    // recorded by the UDN_DELTAPOS that came before it.
    if ((message == WM_VSCROLL || message == WM_HSCROLL) && LOWORD(wParam) == SB_THUMBPOSITION) {
        BOOL failed = FALSE;
        const int now = static_cast<int>(SendMessageA(Handle(), UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&failed)));
        // When the control reports failure, the previous position is kept.
        if (!failed) position_ = std::max(min_, std::min(now, max_));
        result = 0;
        if (OnClick) OnClick(this, lastDelta_ < 0 ? btPrev : btNext);
        return true;
    }
    // Tells the way of the arrow even where the position cannot move.
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == UDN_DELTAPOS) {
        // A negative delta means the down or left arrow, reported as btPrev.
        lastDelta_ = reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta;
        result = 0;  // the step is allowed
        return true;
    }
    return TControl::ParentNotify(message, wParam, lParam, result);
}

}  // namespace classlib
