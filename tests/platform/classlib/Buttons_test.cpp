// Speed buttons: one of a group down at a time, clicks through the parent.
#include "Buttons.h"

#include <gtest/gtest.h>

#include "ExtCtrls.h"
#include "Forms.h"
#include "Mouse.h"
#include "Seams.h"

using namespace classlib;

TEST(SpeedButtonTest, GroupKeepsOneDown) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* panel = new TPanel(form.get());
    panel->SetBounds(0, 0, 100, 200);
    TSpeedButton* buttons[3];
    int clicks = 0;
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new TSpeedButton(panel);
        buttons[i]->SetBounds(0, i * 50, 100, 50);
        buttons[i]->SetGroupIndex(1);
        buttons[i]->OnClick = [&](TObject*) { ++clicks; };
    }
    auto* alone = new TSpeedButton(panel);  // group 0: never down
    alone->SetBounds(0, 150, 100, 50);
    alone->SetDown(true);
    EXPECT_FALSE(alone->Down());
    buttons[0]->SetDown(true);
    auto click = [&](int y) { testsupport::ClickAt(panel->Handle(), 50, y); };
    click(75);
    EXPECT_FALSE(buttons[0]->Down());
    EXPECT_TRUE(buttons[1]->Down());
    click(75);  // down stays down without AllowAllUp
    EXPECT_TRUE(buttons[1]->Down());
    buttons[1]->SetAllowAllUp(true);
    click(75);
    EXPECT_FALSE(buttons[1]->Down());
    click(175);
    EXPECT_FALSE(alone->Down());
    EXPECT_EQ(3, clicks);  // the group's buttons
}

// A group read as a choice: the tag of the first button down in child order (other
// groups and other controls of the parent apart), pressing by tag, and a null member
// as a group of none.
TEST(SpeedButtonTest, GroupReadAndPressedByTag) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* panel = new TPanel(form.get());
    new TPanel(panel);  // not a button
    auto* other = new TSpeedButton(panel);
    other->SetGroupIndex(2);
    other->Tag = 7;
    other->SetDown(true);
    TSpeedButton* group[3];
    for (int i = 0; i < 3; ++i) {
        group[i] = new TSpeedButton(panel);
        group[i]->SetGroupIndex(1);
        group[i]->SetAllowAllUp(true);
        group[i]->Tag = 10 - i;  // tags apart from the order
    }
    EXPECT_EQ(nullptr, DownButtonOfGroup(group[1]));
    EXPECT_EQ(-1, DownButtonTag(group[1], -1));
    const struct {
        int tag;
        bool found;
        int down;  // index in group, -1 none
    } rows[] = {{9, true, 1}, {10, true, 0}, {7, false, 0}, {8, true, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.tag);
        EXPECT_EQ(r.found, PressButtonWithTag(group[0], r.tag));
        EXPECT_EQ(group[r.down], DownButtonOfGroup(group[2]));
        EXPECT_EQ(10 - r.down, DownButtonTag(group[0], -1));
        EXPECT_TRUE(other->Down());  // its own group
    }
    EXPECT_EQ(nullptr, DownButtonOfGroup(nullptr));
    EXPECT_EQ(8, DownButtonTag(nullptr, 8));
    EXPECT_FALSE(PressButtonWithTag(nullptr, 0));
}
