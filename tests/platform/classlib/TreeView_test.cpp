// Tree views: the nodes' shape, their walk, and the control showing the same tree.
#include "TreeView.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "Forms.h"
#include "Seams.h"

using namespace classlib;

namespace {

// The tree as the control holds it: "text" per item, children in braces.
std::string ControlTree(HWND view, HTREEITEM first) {
    std::string shape;
    for (HTREEITEM item = first; item;
         item = reinterpret_cast<HTREEITEM>(SendMessageA(view, TVM_GETNEXTITEM, TVGN_NEXT, reinterpret_cast<LPARAM>(item)))) {
        char text[64] = {};
        TVITEMA info{};
        info.mask = TVIF_TEXT;
        info.hItem = item;
        info.pszText = text;
        info.cchTextMax = sizeof text;
        SendMessageA(view, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&info));
        shape += std::string(shape.empty() || shape.back() == '{' ? "" : " ") + text;
        const auto child = reinterpret_cast<HTREEITEM>(
            SendMessageA(view, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(item)));
        if (child) shape += "{" + ControlTree(view, child) + "}";
    }
    return shape;
}

std::string ControlTree(const TTreeView& view) {
    return ControlTree(view.Handle(),
                       reinterpret_cast<HTREEITEM>(SendMessageA(view.Handle(), TVM_GETNEXTITEM, TVGN_ROOT, 0)));
}

}  // namespace

TEST(TreeViewTest, NodesKeepTheirPlaceAndTheWalkVisitsEachBeforeItsChildren) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* view = new TTreeView(form.get());
    TTreeNodes& nodes = view->Items();
    EXPECT_EQ(nullptr, nodes.GetFirstNode());

    TTreeNode* a = nodes.Add(nullptr, "a");
    TTreeNode* a1 = nodes.AddChild(a, "a1");
    TTreeNode* b = nodes.Add(a, "b");             // a sibling of a: the top level
    TTreeNode* a2 = nodes.Add(a1, "a2");          // after the last child of a
    TTreeNode* a1x = nodes.AddChild(a1, "a1x");   // a1's first child, made after a2
    TTreeNode* c = nodes.AddChild(nullptr, "c");  // no parent: the top level

    const struct {
        TTreeNode* node;
        const char* text;
        int level;
        TTreeNode* parent;
    } walk[] = {{a, "a", 0, nullptr}, {a1, "a1", 1, a}, {a1x, "a1x", 2, a1},
                {a2, "a2", 1, a},     {b, "b", 0, nullptr}, {c, "c", 0, nullptr}};
    const TTreeNode* node = nodes.GetFirstNode();
    for (const auto& w : walk) {
        ASSERT_EQ(w.node, node) << w.text;
        EXPECT_EQ(w.text, node->Text());
        EXPECT_EQ(w.level, node->Level()) << w.text;
        EXPECT_EQ(w.parent, node->Parent()) << w.text;
        node = node->GetNext();
    }
    EXPECT_EQ(nullptr, node);

    EXPECT_EQ("a{a1{a1x} a2} b c", ControlTree(*view));
    a1x->SetText("renamed");
    EXPECT_EQ("renamed", a1x->Text());
    EXPECT_EQ("a{a1{renamed} a2} b c", ControlTree(*view));
}
