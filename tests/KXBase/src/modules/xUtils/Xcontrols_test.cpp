#include "Xcontrols.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ComCtrls.h"
#include "Exceptions.h"
#include "ExtCtrls.h"
#include "Forms.h"
#include "ScratchDir.h"
#include "Seams.h"
#include "StdCtrls.h"
#include "TreeView.h"

using namespace classlib;

namespace {

// A form holding check boxes and other controls at depths 1 to 3: form > panel >
// group box > check box.
struct NestedForm {
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    TPanel* panel = new TPanel(form.get());
    TGroupBox* group = new TGroupBox(panel);
    std::vector<TControl*> checks{new TCheckBox(form.get()), new TCheckBox(panel), new TCheckBox(group)};
    std::vector<TControl*> others{new TButton(form.get()), new TEdit(panel), new TLabel(group), new TButton(group)};

    std::vector<TControl*> All() const {
        std::vector<TControl*> all{form.get(), panel, group};
        all.insert(all.end(), checks.begin(), checks.end());
        all.insert(all.end(), others.begin(), others.end());
        return all;
    }
};

}  // namespace

TEST(Xcontrols, EnablingReachesEveryDepthAndOnlyTheClassAsked) {
    testsupport::ScopedApplication app;
    NestedForm f;
    auto enabledSet = [&] {
        std::set<TControl*> enabled;
        for (TControl* c : f.All())
            if (c->Enabled()) enabled.insert(c);
        return enabled;
    };
    const std::vector<TControl*> all = f.All();
    const std::set<TControl*> everything(all.begin(), all.end());

    EnableClassControl(f.form.get(), false, ControlClass<TCheckBox>);
    std::set<TControl*> expected = everything;
    for (TControl* c : f.checks) expected.erase(c);
    EXPECT_EQ(expected, enabledSet());
    // A class is matched with what derives from it: every control.
    EnableClassControl(f.form.get(), true, ControlClass<TControl>);
    EXPECT_EQ(everything, enabledSet());

    EnableChildControls(f.panel, false);
    expected = {f.form.get(), f.panel, f.checks[0], f.others[0]};
    EXPECT_EQ(expected, enabledSet());
    EnableControl(f.form.get(), false);
    EXPECT_EQ(std::set<TControl*>{}, enabledSet());
    EnableControl(f.group, true);
    expected = {f.group, f.checks[2], f.others[2], f.others[3]};
    EXPECT_EQ(expected, enabledSet());
}

namespace {

// Five pages; the tabs of the pages in hidden are not shown.
struct Pages {
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    TPageControl* control = new TPageControl(form.get());
    explicit Pages(const std::set<int>& hidden, int active) {
        for (int i = 0; i < 5; ++i) {
            auto* sheet = new TTabSheet(control);
            sheet->SetCaption("page " + std::to_string(i));
            sheet->SetTabVisible(!hidden.count(i));
        }
        control->SetActivePageIndex(active);
    }
};

}  // namespace

TEST(Xcontrols, PageSelectionPassesHiddenTabsAndAlwaysEnds) {
    testsupport::ScopedApplication app;
    const struct {
        std::set<int> hidden;
        int active, index;
        bool throughNext;
        int expected;
    } cases[] = {
        {{}, 0, 3, false, 3},
        {{3}, 0, 3, false, 0},  // a hidden tab is not picked directly
        {{}, 2, 9, false, 2},   // no such page
        {{}, 0, 3, true, 3},
        {{1, 2}, 0, 3, true, 3},  // forward over hidden pages
        {{1, 2}, 4, 0, true, 0},  // backward over them
        {{3}, 0, 3, true, 0},     // round and back to the start
        {{3}, 4, 3, true, 4},
        {{1, 3}, 1, 3, true, -1},  // start and target hidden: ends on some shown page
        {{0, 1, 2, 3, 4}, 1, 3, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.active << " to " << c.index
                                        << (c.throughNext ? " through next" : " directly") << ", "
                                        << c.hidden.size() << " hidden");
        Pages pages(c.hidden, c.active);
        SelectPageIndex(pages.control, c.index, c.throughNext);
        const int now = pages.control->ActivePageIndex();
        if (c.expected >= 0)
            EXPECT_EQ(c.expected, now);
        else
            EXPECT_EQ(0u, c.hidden.count(now)) << now;
    }
}

TEST(Xcontrols, MakeSureTabVisibleMovesOnlyOffAHiddenActiveTab) {
    testsupport::ScopedApplication app;
    const struct {
        std::set<int> hidden;
        int active, expected;
    } cases[] = {
        {{}, 2, 2},
        {{2}, 2, 3},
        {{2, 3}, 2, 4},
        {{4, 0}, 4, 1},  // round the end
        {{0, 1, 2, 3, 4}, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "active " << c.active << ", " << c.hidden.size() << " hidden");
        Pages pages(c.hidden, c.active);
        EXPECT_EQ(pages.control->Pages(c.expected), MakeSureTabVisible(pages.control));
        EXPECT_EQ(c.expected, pages.control->ActivePageIndex());
    }
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    EXPECT_EQ(nullptr, MakeSureTabVisible(new TPageControl(form.get())));  // no page at all
}

namespace {

// Each node as "level text <parent", in the walk's order.
std::vector<std::string> Shape(const TTreeNodes& nodes) {
    std::vector<std::string> shape;
    for (const TTreeNode* n = nodes.GetFirstNode(); n; n = n->GetNext())
        shape.push_back(std::to_string(n->Level()) + " " + n->Text() + " <" + (n->Parent() ? n->Parent()->Text() : ""));
    return shape;
}

}  // namespace

TEST(Xcontrols, SavedTreesLoadBackInTheirShapeAfterDropsOfSeveralLevels) {
    testsupport::ScopedApplication app;
    testsupport::ScratchDir dir;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    TTreeNodes& saved = (new TTreeView(form.get()))->Items();
    TTreeNode* a = saved.Add(nullptr, "a");
    TTreeNode* a1 = saved.AddChild(a, "a1");
    saved.AddChild(saved.AddChild(a1, "a1x"), "a1x deep");
    TTreeNode* b = saved.Add(a, "b  two blanks ");
    saved.AddChild(saved.AddChild(b, "b1"), "");
    saved.AddChild(a, "a2");
    saved.Add(nullptr, "c");
    const std::string file = dir.File("tree.txt");
    SaveTreeViewToTextFile(saved, file);
    // From a1x deep to a2 and from the empty text to c: two levels up at once.
    EXPECT_EQ("1 a\r\n2 a1\r\n3 a1x\r\n4 a1x deep\r\n2 a2\r\n1 b  two blanks \r\n2 b1\r\n3 \r\n1 c\r\n",
              dir.Read("tree.txt"));

    TTreeNodes& loaded = (new TTreeView(form.get()))->Items();
    LoadTreeViewFromTextFile(loaded, file);
    EXPECT_EQ(Shape(saved), Shape(loaded));
    // Loading adds to what is there.
    LoadTreeViewFromTextFile(loaded, file);
    const std::vector<std::string> once = Shape(saved);
    std::vector<std::string> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(twice, Shape(loaded));
}

TEST(Xcontrols, HandWrittenTreeFilesFindAPlaceForEveryLine) {
    testsupport::ScopedApplication app;
    testsupport::ScratchDir dir;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    const struct {
        const char* file;
        std::vector<std::string> shape;
    } cases[] = {
        {"", {}},
        // A jump goes under the line before; the next line of its level is its sibling.
        {"1 a\r\n3 b\r\n3 c\r\n2 d\n1 e", {"0 a <", "1 b <a", "1 c <a", "1 d <a", "0 e <"}},
        // Levels below 1 and lines without a number are top-level nodes.
        {"0 x\r\n2 y\r\n-3 z\r\nword\r\n \t7  spaced", {"0 x <", "1 y <x", "0 z <", "0  <", "1 spaced <"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        dir.Write("hand.txt", c.file);
        TTreeNodes& nodes = (new TTreeView(form.get()))->Items();
        LoadTreeViewFromTextFile(nodes, dir.File("hand.txt"));
        EXPECT_EQ(c.shape, Shape(nodes));
    }
    TTreeNodes& nodes = (new TTreeView(form.get()))->Items();
    EXPECT_THROW(LoadTreeViewFromTextFile(nodes, dir.File("missing.txt")), EFOpenError);
    EXPECT_THROW(SaveTreeViewToTextFile(nodes, dir.File("no folder\\tree.txt")), EFCreateError);
}
