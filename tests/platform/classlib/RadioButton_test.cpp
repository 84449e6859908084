// Radio buttons keep one choice among their parent's, and tell of a choice made by
// the user or by the program; a radio group tells its index.
#include "RadioButton.h"

#include <gtest/gtest.h>

#include "Forms.h"
#include "Seams.h"

using namespace classlib;

// The three buttons share the group box as their parent, so checking one unchecks the other two,
// while elsewhere keeps its own check. OnClick fires only when a button becomes checked, by
// SetChecked or by a BM_CLICK message. It never fires on a repeat or on unchecking, and unchecking
// c leaves none of the three checked.
TEST(RadioButtonTest, OneChoicePerParentAndAClickForEveryChoice) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* group = new TGroupBox(form.get());
    TRadioButton* buttons[3];
    std::string clicks;
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new TRadioButton(group);
        buttons[i]->SetCaption(std::string(1, static_cast<char>('a' + i)));
        buttons[i]->OnClick = [&clicks, i](TObject*) { clicks += static_cast<char>('a' + i); };
    }
    auto* elsewhere = new TRadioButton(form.get());  // another parent: another choice
    elsewhere->SetChecked(true);
    // Gives one digit per grouped button, then + or - for elsewhere; for example "010+" once b is
    // set.
    auto checked = [&] {
        std::string s;
        for (TRadioButton* b : buttons) s += b->Checked() ? '1' : '0';
        return s + (elsewhere->Checked() ? "+" : "-");
    };
    const struct {
        const char* what;
        std::function<void()> act;
        const char* checked;
        const char* clicks;
    } steps[] = {
        {"set b", [&] { buttons[1]->SetChecked(true); }, "010+", "b"},
        {"set b again", [&] { buttons[1]->SetChecked(true); }, "010+", ""},
        {"click c", [&] { SendMessageA(buttons[2]->Handle(), BM_CLICK, 0, 0); }, "001+", "c"},
        {"click c again", [&] { SendMessageA(buttons[2]->Handle(), BM_CLICK, 0, 0); }, "001+", ""},
        {"set c off", [&] { buttons[2]->SetChecked(false); }, "000+", ""},
        {"set a", [&] { buttons[0]->SetChecked(true); }, "100+", "a"},
    };
    for (const auto& s : steps) {
        // Cleared before each step, so each row's expected clicks are only the ones that step
        // caused.
        clicks.clear();
        s.act();
        EXPECT_EQ(s.checked, checked()) << s.what;
        EXPECT_EQ(s.clicks, clicks) << s.what;
    }
}

// OnClick fires only when the index changes: setting 1 twice counts one click, a BM_CLICK on
// button 0 makes two, and an index past the two items gives -1 and a third click.
TEST(RadioButtonTest, GroupTellsItsIndexOnEveryChange) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* group = new TRadioGroup(form.get());
    group->SetBounds(0, 0, 150, 66);
    group->SetItems({"Sequential", "Random"});
    int clicks = 0;
    group->OnClick = [&](TObject*) { ++clicks; };
    // A new group starts with no item chosen, even though it has items.
    EXPECT_EQ(-1, group->ItemIndex());
    EXPECT_EQ("Random", group->Item(1));
    group->SetItemIndex(1);
    EXPECT_EQ(1, group->ItemIndex());
    EXPECT_TRUE(group->Button(1)->Checked());
    EXPECT_EQ(1, clicks);
    group->SetItemIndex(1);
    EXPECT_EQ(1, clicks);
    SendMessageA(group->Button(0)->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(0, group->ItemIndex());
    EXPECT_FALSE(group->Button(1)->Checked());
    EXPECT_EQ(2, clicks);
    group->SetItemIndex(5);  // out of range: none
    EXPECT_EQ(-1, group->ItemIndex());
    EXPECT_FALSE(group->Button(0)->Checked());
    EXPECT_EQ(3, clicks);
    // The items lie inside the frame, below its caption, one above the other.
    const TRadioButton *a = group->Button(0), *b = group->Button(1);
    EXPECT_GT(a->Top(), 0);
    EXPECT_GE(b->Top(), a->Top() + a->Height());
    EXPECT_LE(b->Top() + b->Height(), group->ClientHeight());
}
