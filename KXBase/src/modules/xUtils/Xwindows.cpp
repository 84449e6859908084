/*
 * Finds and inspects windows. It maps a window to the class library's control in this process and
 * finds the deepest visible window under a screen point. It draws nested focus rectangles that
 * vanish when drawn again, reads window texts and searches descendants by class name. The
 * class-name search runs EnumChildWindows and EnumChildWindowProc recursively, passing a
 * ChildSearch record and tracing each step.
 */
#include "Xwindows.h"

#include <cstdint>

#include "Application.h"
#include "Controls.h"
#include "Handles.h"
#include "Strings.h"
#include "Xkernel.h"

using classlib::TControl;

namespace {

// Handles in traces at their full width.
unsigned long long HandleValue(HWND window) {
    return static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(window));
}

// One level of the search: the window whose direct children are examined, the wanted name, and the
// match, which stays null until one is found.
struct ChildSearch {
    HWND parent;
    const std::string& className;
    HWND result;
};

HWND SearchChild(HWND window, const std::string& className);

BOOL CALLBACK EnumChildWindowProc(HWND child, LPARAM data) {
    ChildSearch& search = *reinterpret_cast<ChildSearch*>(data);
    // The enumeration lists grandchildren too; each is searched from its own parent,
    // so that every window is looked at once.
    if (GetAncestor(child, GA_PARENT) != search.parent) return TRUE;
    DebugStr("EnumChildWindowProc enters");
    const std::string name = GetWindowClassName(child);
    DebugStrFmt("EnumChildWindowProc: %llx %s", HandleValue(child), name.c_str());
    if (classlib::SameText(name, search.className)) {
        search.result = child;
        DebugStrFmt("Found ResultWnd window: %llx", HandleValue(child));
        // Returning FALSE stops EnumChildWindows at once, so the first match in enumeration order
        // wins.
        return FALSE;
    }
    DebugStr("Before SearchChild in EnumChildWindowProc");
    // The child's own subtree is searched before its next sibling, and a match there also ends
    // this level's enumeration.
    search.result = SearchChild(child, search.className);
    DebugStr("After SearchChild in EnumChildWindowProc");
    return search.result ? FALSE : TRUE;
}

HWND SearchChild(HWND window, const std::string& className) {
    DebugStrFmt("SearchChild: %s", GetWindowClassName(window).c_str());
    ChildSearch search{window, className, nullptr};
    EnumChildWindows(window, EnumChildWindowProc, reinterpret_cast<LPARAM>(&search));
    return search.result;
}

}  // namespace

TControl* FindControl(HWND window, DWORD processId) {
    // The library's objects are found only in their own process.
    if (processId != 0 && processId != GetCurrentProcessId()) return nullptr;
    return TControl::FromHandle(window);
}

bool IsVclHandle(HWND window, DWORD processId) { return FindControl(window, processId) != nullptr; }

HWND FindTopmostWindow(HWND window, POINT point) {
    const classlib::TForm* mainForm = classlib::Application->MainForm();
    // GW_CHILD gives the child at the top of the Z order and GW_HWNDNEXT the next one below, so of
    // two overlapping children the upper one is taken.
    HWND child = GetWindow(window, GW_CHILD);
    while (child) {
        RECT r;
        if (IsWindowVisible(child) && GetWindowRect(child, &r) && PtInRect(&r, point)) {
            if (mainForm && child == mainForm->Handle()) return nullptr;
            window = child;
            child = GetWindow(window, GW_CHILD);
        } else {
            child = GetWindow(child, GW_HWNDNEXT);
        }
    }
    return window;
}

void MyDrawFocusRect(HDC dc, const RECT& rect, int count) {
    if (count < 0) return;
    RECT r = rect;
    // Starts count pixels inside and grows by one pixel for each further rectangle; count 2 draws
    // at insets 2, 1 and 0.
    InflateRect(&r, -count, -count);
    DrawFocusRect(dc, &r);
    for (int i = 0; i < count; ++i) {
        InflateRect(&r, 1, 1);
        DrawFocusRect(dc, &r);
    }
}

void DrawWindowFocusRect(HWND window, int count) {
    RECT r;
    if (!GetWindowRect(window, &r)) return;
    // Moves the rectangle to the origin, because coordinates in a whole-window context start at
    // the window's top-left corner.
    OffsetRect(&r, -r.left, -r.top);
    const classlib::WindowDc dc(window, classlib::WindowDc::WholeWindow{});
    if (dc.get()) MyDrawFocusRect(dc.get(), r, count);
}

void DrawControlFocusRect(TControl* control, int count) {
    if (!control) return;
    const RECT bounds{control->Left(), control->Top(), control->Left() + control->Width(),
                      control->Top() + control->Height()};
    // A top-level control's bounds are on the screen, whose context null gives.
    const classlib::WindowDc dc(control->Parent() ? control->Parent()->Handle() : nullptr);
    if (dc.get()) MyDrawFocusRect(dc.get(), bounds, count);
}

std::string GetWindowCaption(HWND window) {
    if (!IsWindow(window)) return std::string();  // Wine answers junk for a null window
    char text[256] = {};
    const int n = GetWindowTextA(window, text, sizeof text);
    // GetWindowTextA returns the number of characters copied, at most 255 with room for the
    // terminator; 0 or less gives an empty string.
    return std::string(text, n > 0 ? static_cast<size_t>(n) : 0);
}

std::string GetWindowClassName(HWND window) {
    if (!IsWindow(window)) return std::string();
    char name[256] = {};
    const int n = GetClassNameA(window, name, sizeof name);
    return std::string(name, n > 0 ? static_cast<size_t>(n) : 0);
}

HWND SearchChildByClassName(HWND window, const std::string& className) {
    // A null window starts the search at the desktop, so every top-level window is covered.
    return SearchChild(window ? window : GetDesktopWindow(), className);
}
