/*
 * Walks control trees recursively and applies an enabled state through a class test; EnableControl
 * supplies a test that accepts every control. Page selection either jumps straight to a page whose
 * tab is shown, or steps with SelectNextPage, bounded by the page count. Trees are loaded by
 * keeping a stack of the nodes that may become parents, and saved by walking GetNext in the same
 * order.
 */
#include "Xcontrols.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ComCtrls.h"
#include "Controls.h"
#include "Files.h"
#include "StringList.h"
#include "Strings.h"
#include "TreeView.h"
#include "Xstrings.h"

using classlib::TControl;

void EnableControl(TControl* control, bool enabled) {
    EnableClassControl(control, enabled, [](const TControl*) { return true; });
}

void EnableChildControls(TControl* control, bool enabled) {
    if (!control) return;
    for (int i = 0; i < control->ControlCount(); ++i) EnableControl(control->Controls(i), enabled);
}

void EnableClassControl(TControl* control, bool enabled, TControlClass controlClass) {
    if (!control) return;
    // The test applies only to this control: its children are visited even when it fails, so
    // controls of the class nested inside other controls are still reached.
    if (controlClass(control)) control->SetEnabled(enabled);
    for (int i = 0; i < control->ControlCount(); ++i)
        EnableClassControl(control->Controls(i), enabled, controlClass);
}

void SelectPageIndex(classlib::TPageControl* pageControl, int index, bool throughNext) {
    if (!pageControl) return;
    if (!throughNext) {
        const classlib::TTabSheet* page = pageControl->Pages(index);
        if (page && page->TabVisible()) pageControl->SetActivePageIndex(index);
        return;
    }
    const int start = pageControl->ActivePageIndex();
    if (start < 0) return;
    // When the index is already the active page, the loop condition holds at once and no step is
    // taken.
    const bool forward = start < index;
    // Bounded: with the starting page's tab hidden the walk never comes back to it.
    for (int step = 0; step < pageControl->PageCount() && pageControl->ActivePageIndex() != index; ++step) {
        pageControl->SelectNextPage(forward);
        if (pageControl->ActivePageIndex() == start) break;
    }
}

classlib::TTabSheet* MakeSureTabVisible(classlib::TPageControl* pageControl) {
    if (!pageControl) return nullptr;
    const classlib::TTabSheet* active = pageControl->ActivePage();
    if (active && !active->TabVisible()) pageControl->SelectNextPage(true);
    return pageControl->ActivePage();
}

void LoadTreeViewFromTextFile(classlib::TTreeNodes& nodes, const std::string& fileName) {
    classlib::TStringList lines;
    lines.SetText(classlib::ReadFileBytes(fileName));
    // The nodes that a deeper line may go under, with the levels they were read at.
    std::vector<std::pair<int, classlib::TTreeNode*>> path;
    for (int i = 0; i < lines.Count(); ++i) {
        std::string text = lines[i];
        const int level = std::max(ParseRPLNo(text), 1);
        while (!path.empty() && path.back().first >= level) path.pop_back();
        classlib::TTreeNode* node = nodes.AddChild(path.empty() ? nullptr : path.back().second, text);
        path.emplace_back(level, node);
    }
}

void SaveTreeViewToTextFile(const classlib::TTreeNodes& nodes, const std::string& fileName) {
    std::string text;
    for (const classlib::TTreeNode* node = nodes.GetFirstNode(); node; node = node->GetNext())
        text += classlib::IntToStr(node->Level() + 1) + " " + node->Text() + "\r\n";
    classlib::WriteFileBytes(fileName, text);
}
