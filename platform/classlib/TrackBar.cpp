/*
 * Wraps the common-control trackbar. The constructor creates the window and pushes the default
 * range, page size and tick frequency into it, and each setter keeps its field and the control in
 * step. Changed is called after SetRange, after SetPosition and on every scroll notification the
 * parent forwards, and it fires OnChange only when the control's position differs from last_.
 */
#include "TrackBar.h"

#include <commctrl.h>

#include <algorithm>

namespace classlib {

TTrackBar::TTrackBar(TControl* parent) : TControl(parent, parent) {
    // Registers the bar classes, so TRACKBAR_CLASSA exists before CreateHandle.
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_BAR_CLASSES};
    InitCommonControlsEx(&icc);
    CreateHandle(TRACKBAR_CLASSA, WS_VISIBLE | WS_TABSTOP | TBS_HORZ | TBS_AUTOTICKS | TBS_BOTTOM, 0, 0, 0, 150,
                 45);
    SendMessageA(Handle(), TBM_SETRANGEMIN, FALSE, min_);
    SendMessageA(Handle(), TBM_SETRANGEMAX, TRUE, max_);
    SendMessageA(Handle(), TBM_SETPAGESIZE, 0, pageSize_);
    SendMessageA(Handle(), TBM_SETTICFREQ, static_cast<WPARAM>(frequency_), 0);
}

void TTrackBar::SetRange(int min, int max) {
    min_ = min;
    // A max below min is raised to it, so SetRange(5, 2) gives 5..5.
    max_ = std::max(min, max);
    SendMessageA(Handle(), TBM_SETRANGEMIN, FALSE, min_);
    SendMessageA(Handle(), TBM_SETRANGEMAX, TRUE, max_);
    SendMessageA(Handle(), TBM_SETTICFREQ, static_cast<WPARAM>(frequency_), 0);
    Changed();
}

int TTrackBar::Position() const { return static_cast<int>(SendMessageA(Handle(), TBM_GETPOS, 0, 0)); }

void TTrackBar::SetPosition(int position) {
    SendMessageA(Handle(), TBM_SETPOS, TRUE, std::max(min_, std::min(position, max_)));
    Changed();
}

void TTrackBar::SetPageSize(int size) {
    pageSize_ = size;
    SendMessageA(Handle(), TBM_SETPAGESIZE, 0, size);
}

void TTrackBar::SetFrequency(int frequency) {
    frequency_ = std::max(frequency, 1);
    SendMessageA(Handle(), TBM_SETTICFREQ, static_cast<WPARAM>(frequency_), 0);
}

void TTrackBar::Changed() {
    const int now = Position();
    // Repeated scroll messages at one position fire nothing.
    if (now == last_) return;
    last_ = now;
    if (OnChange) OnChange(this);
}

bool TTrackBar::ParentNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message == WM_HSCROLL || message == WM_VSCROLL) {
        Changed();
        result = 0;
        return true;
    }
    return TControl::ParentNotify(message, wParam, lParam, result);
}

}  // namespace classlib
