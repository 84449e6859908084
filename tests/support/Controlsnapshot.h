#pragma once
// What a window's controls show, read from outside: every child window under a
// window, depth first in the order Windows keeps them, with what a user sees of it
// (class, text, font, own visibility and enabling, place in the window's client
// area, check mark, selection, a combo's or list's items, a list view's rows with
// their texts, selection and check marks, an up-down's or track bar's position and
// range), and the class library's windowless controls drawn on it (labels, speed
// buttons, pictures: caption, place, down state, the picture's pixels). Two windows
// that show the same have equal snapshots.
#include <windows.h>

#include <string>
#include <vector>

namespace testsupport {

// The text a list view shows at row and column, asked of the control (up to 1023
// characters).
std::string ListViewItemText(HWND view, int row, int column);

// One line per control, each starting with its place in the tree ("2.0.5").
std::vector<std::string> SnapshotControls(HWND root);
// "" when equal, else the lines that differ, side by side, at most a few dozen.
std::string DescribeSnapshotChanges(const std::vector<std::string>& expected, const std::vector<std::string>& actual);

}  // namespace testsupport
