#pragma once
// Window search, focus rectangles and window texts.
#include <windows.h>

#include <string>

namespace classlib {
class TControl;
}

// The class-library control of a window that the process made (process id 0: the
// window's own process); null for a null window, a window without a control, and
// any process but this one, whose objects are not ours to touch.
classlib::TControl* FindControl(HWND window, DWORD processId = 0);
// Whether FindControl finds a control.
bool IsVclHandle(HWND window, DWORD processId = 0);

// The deepest visible descendant of the window whose window rectangle holds the
// screen point, taking at each depth the first such child in window order; the
// window itself when no child holds it; 0 when the search meets the application's
// main form.
HWND FindTopmostWindow(HWND window, POINT point);

// count + 1 nested focus rectangles: the outermost is the rectangle, each of the
// others one pixel inside the one before. A focus rectangle inverts, so drawing the
// same again takes it away. Nothing for a count below 0.
void MyDrawFocusRect(HDC dc, const RECT& rect, int count);
// On the window's whole area, through its window device context.
void DrawWindowFocusRect(HWND window, int count);
// On the control's bounds, through the device context of the window it sits on.
void DrawControlFocusRect(classlib::TControl* control, int count);

// The window's text and its class name, up to 255 characters.
std::string GetWindowCaption(HWND window);
std::string GetWindowClassName(HWND window);

// The first descendant whose class name equals the name, ASCII case ignored, searched
// depth first: a child's own descendants before its next sibling; 0 when none. Each
// step is traced through DebugStr.
HWND SearchChildByClassName(HWND window, const std::string& className);
