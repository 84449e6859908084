#pragma once
// Clicks as the mouse makes them: button down and up sent to a window at a point of
// its client area. A graphic control (no window) is clicked on its parent.
#include <windows.h>

namespace classlib {
class TControl;
}

namespace testsupport {

void ClickAt(HWND window, int x, int y);
// At the middle of the control.
void ClickOn(const classlib::TControl* control);
// On an up-down control's upper (up) or lower arrow.
void ClickUpDownArrow(HWND upDown, bool up);

}  // namespace testsupport
