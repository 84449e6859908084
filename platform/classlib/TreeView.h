#pragma once
// TTreeView: the common tree view (lines, buttons, lines at the root). Its nodes
// (Items()) are kept here in the tree's shape and shown by the control as they are
// added: each node has a text, a parent (null at the top level) and its children in
// the order they came. GetFirstNode and GetNext visit every node once, each before
// its children and its children before its next sibling.
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "Controls.h"

namespace classlib {

class TTreeNodes;
class TTreeView;

class TTreeNode {
public:
    const std::string& Text() const { return text_; }
    void SetText(const std::string& text);
    TTreeNode* Parent() const { return parent_; }
    int Level() const;  // 0 at the top level
    // The next node in the walk above, or null after the last.
    TTreeNode* GetNext() const;

private:
    friend class TTreeNodes;
    TTreeNode(TTreeNodes* owner, TTreeNode* parent, int index, std::string text)
        : owner_(owner), parent_(parent), index_(index), text_(std::move(text)) {}

    TTreeNodes* owner_;
    TTreeNode* parent_;
    int index_;  // among its siblings
    std::string text_;
    HTREEITEM item_ = nullptr;
    std::vector<std::unique_ptr<TTreeNode>> children_;
};

// The nodes of a tree view. Adding raises EOutOfResources when the control refuses.
class TTreeNodes {
public:
    // A node after the last sibling of the given node (at the top level when null).
    TTreeNode* Add(TTreeNode* sibling, const std::string& text);
    // A node after the last child of the given node (at the top level when null).
    TTreeNode* AddChild(TTreeNode* parent, const std::string& text);
    TTreeNode* GetFirstNode() const;  // null for an empty tree

private:
    friend class TTreeView;
    friend class TTreeNode;
    explicit TTreeNodes(TTreeView* view) : view_(view) {}
    const std::vector<std::unique_ptr<TTreeNode>>& Siblings(const TTreeNode* node) const;

    TTreeView* view_;
    std::vector<std::unique_ptr<TTreeNode>> roots_;
};

class TTreeView : public TControl {
public:
    explicit TTreeView(TControl* parent);

    TTreeNodes& Items() { return items_; }
    const TTreeNodes& Items() const { return items_; }

private:
    TTreeNodes items_{this};
};

}  // namespace classlib
