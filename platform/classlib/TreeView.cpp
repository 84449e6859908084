/*
 * Keeps a tree of nodes in memory and mirrors each insertion into a Win32 tree view through
 * SendMessageA. TTreeNodes owns the top-level nodes and each node owns its children through
 * unique_ptr; a node records its owner, parent, position among its siblings and the control's
 * HTREEITEM. GetNext walks this stored tree, not the control.
 */
#include "TreeView.h"

#include "Exceptions.h"

namespace classlib {

void TTreeNode::SetText(const std::string& text) {
    text_ = text;
    TVITEMA item{};
    item.mask = TVIF_TEXT;
    item.hItem = item_;
    // TVITEMA takes a non-const pointer, so the stored copy's buffer is passed rather than the
    // argument's.
    item.pszText = const_cast<char*>(text_.c_str());
    SendMessageA(owner_->view_->Handle(), TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

int TTreeNode::Level() const {
    int level = 0;
    // Counts ancestors: a top-level node gives 0 and a child of one gives 1.
    for (const TTreeNode* up = parent_; up; up = up->parent_) ++level;
    return level;
}

// A preorder step: with roots A and B and A's only child A1, A1 has no children and no later
// sibling, so its parent A is tried, and A at index 0 of 2 gives B; from B the walk runs past the
// top level and gives null.
TTreeNode* TTreeNode::GetNext() const {
    if (!children_.empty()) return children_.front().get();
    // The next sibling of this node or of the nearest ancestor that has one.
    for (const TTreeNode* node = this; node; node = node->parent_) {
        const auto& siblings = owner_->Siblings(node);
        if (static_cast<size_t>(node->index_) + 1 < siblings.size()) return siblings[node->index_ + 1].get();
    }
    return nullptr;
}

const std::vector<std::unique_ptr<TTreeNode>>& TTreeNodes::Siblings(const TTreeNode* node) const {
    return node->parent_ ? node->parent_->children_ : roots_;
}

TTreeNode* TTreeNodes::Add(TTreeNode* sibling, const std::string& text) {
    return AddChild(sibling ? sibling->parent_ : nullptr, text);
}

TTreeNode* TTreeNodes::AddChild(TTreeNode* parent, const std::string& text) {
    auto& siblings = parent ? parent->children_ : roots_;
    // The new node's index is the sibling count before it is appended, so it matches its place in
    // the vector.
    std::unique_ptr<TTreeNode> node(new TTreeNode(this, parent, static_cast<int>(siblings.size()), text));
    TVINSERTSTRUCTA insert{};
    insert.hParent = parent ? parent->item_ : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_PARAM;
    insert.item.pszText = const_cast<char*>(node->text_.c_str());
    // The control holds the node's own heap address, which stays the same when the unique_ptr is
    // moved into the vector.
    insert.item.lParam = reinterpret_cast<LPARAM>(node.get());
    node->item_ = reinterpret_cast<HTREEITEM>(
        SendMessageA(view_->Handle(), TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    // The node is appended only after the control accepted it; on a throw the unique_ptr frees it
    // and the tree is unchanged.
    if (!node->item_) throw EOutOfResources("Cannot insert tree node");
    siblings.push_back(std::move(node));
    return siblings.back().get();
}

TTreeNode* TTreeNodes::GetFirstNode() const { return roots_.empty() ? nullptr : roots_.front().get(); }

TTreeView::TTreeView(TControl* parent) : TControl(parent, parent) {
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_TREEVIEW_CLASSES};
    InitCommonControlsEx(&icc);
    CreateHandle(WC_TREEVIEWA, WS_VISIBLE | WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT,
                 WS_EX_CLIENTEDGE, 0, 0, 121, 97);
}

}  // namespace classlib
