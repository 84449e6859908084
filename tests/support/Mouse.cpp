/*
 * Synthesises left clicks by sending WM_LBUTTONDOWN and then WM_LBUTTONUP synchronously, so the
 * window has handled both before the call returns.
 */
#include "Mouse.h"

#include "Controls.h"

namespace testsupport {

void ClickAt(HWND window, int x, int y) {
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessageA(window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

void ClickOn(const classlib::TControl* control) {
    // A windowed control is clicked at the middle of its own client area, and a windowless one at
    // its middle in the coordinates of the ShowingWindow window.
    if (control->Handle())
        ClickAt(control->Handle(), control->ClientWidth() / 2, control->ClientHeight() / 2);
    else
        ClickAt(control->ShowingWindow(), control->Left() + control->Width() / 2, control->Top() + control->Height() / 2);
}

void ClickUpDownArrow(HWND upDown, bool up) {
    RECT r;
    GetClientRect(upDown, &r);
    // A point 2 pixels below the top or 3 above the bottom lies inside the chosen arrow.
    ClickAt(upDown, r.right / 2, up ? 2 : r.bottom - 3);
}

}  // namespace testsupport
