#include "ComCtrls.h"

#include <commctrl.h>

namespace classlib {

TProgressBar::TProgressBar(TControl* parent) : TControl(parent, parent) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);
    CreateHandle(PROGRESS_CLASSA, WS_VISIBLE, 0, 0, 0, 150, 16);
    SetRange(min_, max_);
}

void TProgressBar::SetRange(int min, int max) {
    min_ = min;
    max_ = max;
    SendMessageA(Handle(), PBM_SETRANGE32, static_cast<WPARAM>(min), static_cast<LPARAM>(max));
}

int TProgressBar::Position() const { return static_cast<int>(SendMessageA(Handle(), PBM_GETPOS, 0, 0)); }

void TProgressBar::SetPosition(int position) {
    SendMessageA(Handle(), PBM_SETPOS, static_cast<WPARAM>(position), 0);
}

}  // namespace classlib
