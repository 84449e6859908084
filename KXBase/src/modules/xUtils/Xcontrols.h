#pragma once
// Enabling controls by group or class, page-control navigation that respects hidden
// tabs, and tree views kept in text files. A null control or page control is left
// alone.
#include <string>

namespace classlib {
class TControl;
class TPageControl;
class TTabSheet;
class TTreeNodes;
}  // namespace classlib

// Sets the control's enabled state, and that of every control inside it, at any depth.
void EnableControl(classlib::TControl* control, bool enabled);
// EnableControl on each direct child; the control itself stays as it is.
void EnableChildControls(classlib::TControl* control, bool enabled);

// Whether a control is of a class (or derived from it): ControlClass<TCheckBox>.
using TControlClass = bool (*)(const classlib::TControl* control);
template <typename T>
bool ControlClass(const classlib::TControl* control) {
    return dynamic_cast<const T*>(control) != nullptr;
}
// Sets the enabled state of the control and of its descendants at any depth, but
// only of those of the class.
void EnableClassControl(classlib::TControl* control, bool enabled, TControlClass controlClass);

// Makes the page of the index active. Directly: only when its tab is shown (else the
// active page stays). Through next: by the control's own next-page steps (which pass
// only shown tabs), forward when the active page lies before the index, else
// backward, until the page is reached, the walk comes back to where it started, or
// it has taken as many steps as there are pages.
void SelectPageIndex(classlib::TPageControl* pageControl, int index, bool throughNext);
// When the active page's tab is hidden, the next page with a shown tab becomes
// active; without such a page, or without an active page, nothing changes. The
// active page.
classlib::TTabSheet* MakeSureTabVisible(classlib::TPageControl* pageControl);

// The text form of a tree: one line per node, each before its children, its children
// before its next sibling: the level (1 at the top), a blank and the text, ending in
// CR LF.
// Adds the file's nodes to the tree: a line of level L goes under the nearest earlier
// line of a lower level that no line of level L or lower has followed, which for a
// saved tree is its parent (a level below 1 counts as 1, the top level). Raises the
// class library's file errors.
void LoadTreeViewFromTextFile(classlib::TTreeNodes& nodes, const std::string& fileName);
// Writes every node, replacing the file. Raises the class library's file errors.
void SaveTreeViewToTextFile(const classlib::TTreeNodes& nodes, const std::string& fileName);
