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
