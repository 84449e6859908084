#pragma once
// A running settings window seen from another process: window texts and classes,
// and its page buttons and title found by the frame's layout. The settings driver
// clicks the buttons for the demo, the opening benchmark for its page turns.
#include <windows.h>

#include <string>

#include "Framelayout.h"
#include "Strings.h"

namespace outsidewindow {

// The text the system keeps for a window (no message to a busy window).
inline std::string TextOf(HWND w) {
    char text[512] = "";
    GetWindowTextA(w, text, sizeof text);
    return text;
}

inline std::string ClassOf(HWND w) {
    char name[256] = "";
    GetClassNameA(w, name, sizeof name);
    return name;
}

// The page of a page button's caption, or -1.
inline int PageOfCaption(const std::string& caption) {
    for (int i = 0; i < framelayout::kPageCount; ++i)
        if (classlib::SameText(caption, framelayout::kPageButtonCaptions[i])) return i;
    return -1;
}

// The window that takes the clicks of the page's button (the button panel), with the
// button's centre in its client coordinates; null when the form has none there.
inline HWND PageButtonTarget(HWND form, int page, POINT& at) {
    at = {framelayout::kPageButtonLeft + framelayout::kPageButtonWidth / 2,
          framelayout::kPageButtonTop + page * framelayout::kPageButtonHeight + framelayout::kPageButtonHeight / 2};
    HWND panel = ChildWindowFromPointEx(form, at, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
    if (!panel || panel == form) return nullptr;
    MapWindowPoints(form, panel, &at, 1);
    return panel;
}

// A click at that point as the mouse makes it (the buttons act on the release).
inline void Click(HWND target, POINT at) {
    const LPARAM where = MAKELPARAM(at.x, at.y);
    PostMessageA(target, WM_MOUSEMOVE, 0, where);
    PostMessageA(target, WM_LBUTTONDOWN, MK_LBUTTON, where);
    PostMessageA(target, WM_LBUTTONUP, 0, where);
}

// The title panel, whose text is the caption of the page shown.
inline HWND TitleOf(HWND form) {
    const POINT at{framelayout::kPageButtonsPanelWidth + 20, framelayout::kTitleHeight / 2};
    return ChildWindowFromPointEx(form, at, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
}

}  // namespace outsidewindow
