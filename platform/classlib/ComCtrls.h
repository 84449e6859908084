#pragma once
// Common controls: the progress bar, the page control with its tab sheets, and the
// up-down buttons of a number box.
#include <vector>

#include "Controls.h"

namespace classlib {

class TEdit;

class TProgressBar : public TControl {
public:
    explicit TProgressBar(TControl* parent);

    int Min() const { return min_; }
    int Max() const { return max_; }
    void SetRange(int min, int max);
    void SetMin(int min) { SetRange(min, max_); }
    void SetMax(int max) { SetRange(min_, max); }
    int Position() const;            // as the control keeps it, within the range
    void SetPosition(int position);

private:
    int min_ = 0, max_ = 100;
};

class TTabSheet;

// A tab control whose tabs each show one sheet; with ShowTabs off there are no tabs
// and the sheets fill the control. A sheet whose TabVisible is off has no tab but
// stays a page: it can still be made active in code (then no tab is selected).
// Setting the active page is silent, SelectNextPage too; OnChange fires only when
// the user picks a tab (TCN_SELCHANGE). The user's pick gives the focus to the first
// control of the page shown that takes it, after OnChange; any turn that hides the
// focus's page moves it there (or, when the page has none, on).
class TPageControl : public TControl {
public:
    explicit TPageControl(TControl* parent);
    ~TPageControl() override;

    int PageCount() const { return static_cast<int>(pages_.size()); }
    TTabSheet* Pages(int index) const;  // null out of range
    int ActivePageIndex() const { return active_; }
    void SetActivePageIndex(int index);  // out of range: nothing
    TTabSheet* ActivePage() const { return Pages(active_); }
    bool ShowTabs() const { return showTabs_; }
    void SetShowTabs(bool show);
    // The area the sheets take, in the control's client coordinates.
    RECT DisplayRect() const;
    // Makes the next (or previous) page with a shown tab active, going round from
    // the last page to the first; nothing when no other page has a shown tab.
    void SelectNextPage(bool goForward);
    // The user's pick of the next (or previous) shown tab, going round, as the
    // keyboard turns a tab (Ctrl+Tab): OnChange and the focus as for a click on it.
    // False when no other tab is shown.
    bool PickNextTab(bool goForward);

    TNotifyEvent OnChange;

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    friend class TTabSheet;
    void AddPage(TTabSheet* sheet);
    void RemovePage(TTabSheet* sheet);
    int TabIndexOf(int pageIndex) const;  // among the shown tabs; -1 when hidden
    int PageIndexOfTab(int tabIndex) const;
    void RebuildTabs();
    void Layout();
    void ShowActive();
    void FocusActivePage();
    std::vector<TTabSheet*> pages_;
    int active_ = -1;
    bool showTabs_ = true;
};

// One page of a page control; its caption is its tab's text.
class TTabSheet : public TControl {
public:
    explicit TTabSheet(TPageControl* pageControl);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return pageControl_; }
    int PageIndex() const;
    void SetCaption(const std::string& caption) override;
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool visible);

private:
    TPageControl* pageControl_;
    bool tabVisible_ = true;
};

// Up and down arrows beside a number box (its buddy), which shows the position. The
// position stays within the range and never wraps. As the control itself answers,
// a whole number typed into the box within the range becomes the position when it
// is asked for, even before the box is left (a save by its keyboard shortcut keeps
// what was typed); other text leaves the position it had.
// Which arrow of an up-down was clicked (up or right: btNext).
enum TUDBtnType { btNext, btPrev };
using TUDClickEvent = std::function<void(TObject* sender, TUDBtnType button)>;

class TUpDown : public TControl {
public:
    explicit TUpDown(TControl* parent);

    void SetAssociate(TEdit* buddy);  // placed at the box's right
    TEdit* Associate() const { return buddy_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    // A range that no longer holds the position moves it inside; the box follows.
    void SetRange(int min, int max);
    void SetMin(int min) { SetRange(min, max_); }
    void SetMax(int max) { SetRange(min_, max); }
    int Position() const;
    void SetPosition(int position);  // clamped into the range; the box shows it

    // An arrow clicked (or its key in the box), after the position moved; also at
    // the end of the range, where it stays. Program changes raise nothing.
    TUDClickEvent OnClick;

protected:
    bool ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

private:
    void ShowPosition();
    TEdit* buddy_ = nullptr;
    int min_ = 0, max_ = 100;
    mutable int position_ = 0;  // taken from the box's text when that is a number in range
    int lastDelta_ = 0;  // of the arrow being handled
};

}  // namespace classlib
