#pragma once
// What the settings pages' tests share: the boxes a dialog answerer saw, checked in
// part, a scheme box read and chosen from as the user does, and a window's child
// found by its text from outside.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "DialogWatch.h"
#include "StdCtrls.h"

namespace pagetests {

// Every box's caption and text, one line each.
inline std::vector<std::string> Boxes(const testsupport::DialogAnswerer& answerer) {
    std::vector<std::string> out;
    for (const auto& d : answerer.Dialogs()) out.push_back(d.caption + ": " + d.text);
    return out;
}

// As many boxes as wanted, each holding its wanted part, in order.
inline bool Holds(const std::vector<std::string>& boxes, const std::vector<std::string>& wanted) {
    if (boxes.size() != wanted.size()) return false;
    for (size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].find(wanted[i]) == std::string::npos) return false;
    return true;
}

inline std::string Joined(const std::vector<std::string>& lines) {
    std::string s;
    for (const auto& l : lines) s += "\n  " + l;
    return s;
}

// The box's entries, sorted (the file system gives scheme files in its order).
inline std::vector<std::string> SortedItems(const classlib::TComboBox* box) {
    std::vector<std::string> out;
    for (int i = 0; i < box->Count(); ++i) out.push_back(box->Item(i));
    std::sort(out.begin(), out.end());
    return out;
}

// Picks an entry as the user does: the box tells its parent of the choice.
inline void ChooseItem(classlib::TComboBox* box, const std::string& name) {
    box->SetItemIndex(box->IndexOf(name));
    SendMessageA(GetParent(box->Handle()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box->Handle()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(box->Handle()));
}

// Every child window of a window, at any depth.
inline std::vector<HWND> Descendants(HWND root) {
    std::vector<HWND> found;
    EnumChildWindows(
        root, [](HWND w, LPARAM p) -> BOOL { reinterpret_cast<std::vector<HWND>*>(p)->push_back(w); return TRUE; },
        reinterpret_cast<LPARAM>(&found));
    return found;
}

// The first child window of a window, at any depth, whose text is text; or null.
inline HWND ChildWithText(HWND root, const std::string& text) {
    for (HWND w : Descendants(root)) {
        char buffer[128] = {};
        GetWindowTextA(w, buffer, sizeof buffer);
        if (text == buffer) return w;
    }
    return nullptr;
}

}  // namespace pagetests
