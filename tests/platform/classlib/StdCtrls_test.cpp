// Check boxes, drop-down lists and edit boxes: which changes raise their events; group
// boxes hiding what they hold.
#include "StdCtrls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Forms.h"
#include "Seams.h"

using namespace classlib;

TEST(StdCtrlsTest, CheckBoxClicksOnEveryChangeOfState) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* box = new TCheckBox(form.get());
    int clicks = 0;
    box->OnClick = [&](TObject* sender) {
        EXPECT_EQ(box, sender);
        ++clicks;
    };
    box->SetChecked(false);  // no change, no click
    EXPECT_EQ(0, clicks);
    box->SetChecked(true);
    EXPECT_EQ(1, clicks);
    SendMessageA(box->Handle(), BM_CLICK, 0, 0);  // as the user
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(2, clicks);
    box->SetEnabled(false);
    box->SetChecked(true);  // a disabled box still takes its state
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(3, clicks);
}

TEST(StdCtrlsTest, ComboBoxChangesOnlyByTheUser) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* combo = new TComboBox(form.get());
    std::vector<std::string> changes;
    combo->OnChange = [&](TObject*) { changes.push_back(combo->Text()); };
    for (const char* item : {"Second", "Minute"}) combo->Add(item);
    EXPECT_EQ(-1, combo->ItemIndex());
    EXPECT_EQ("", combo->Text());
    combo->SetItemIndex(1);
    EXPECT_EQ("Minute", combo->Text());
    EXPECT_EQ(1, combo->IndexOf("MINUTE"));
    EXPECT_EQ(-1, combo->IndexOf("Hour"));
    EXPECT_TRUE(changes.empty());
    // A pick in the list: the control selects and tells its parent.
    SendMessageA(combo->Handle(), CB_SETCURSEL, 0, 0);
    SendMessageA(form->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo->Handle()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo->Handle()));
    EXPECT_EQ(std::vector<std::string>{"Second"}, changes);
    combo->Clear();
    EXPECT_EQ(0, combo->Count());
}

TEST(StdCtrlsTest, EditLimitAndText) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* edit = new TEdit(form.get());
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    edit->SetText("12a");
    EXPECT_EQ("12a", edit->Text());
    EXPECT_EQ(1, changes);
    edit->SetMaxLength(2);
    EXPECT_EQ(2, static_cast<int>(SendMessageA(edit->Handle(), EM_GETLIMITTEXT, 0, 0)));
}

// Hiding a group box hides what it holds (windowed and drawn by it), and showing it
// brings them back; the children keep their own flags throughout.
TEST(StdCtrlsTest, GroupBoxHidesWhatItHolds) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->Show();
    auto* group = new TGroupBox(form.get());
    group->SetBounds(0, 0, 120, 80);
    auto* edit = new TEdit(group);
    auto* label = new TLabel(group);
    label->SetCaption("label");
    auto* hidden = new TEdit(group);
    hidden->SetVisible(false);
    ASSERT_TRUE(IsWindowVisible(edit->Handle()));
    group->SetVisible(false);
    EXPECT_FALSE(group->Visible());
    EXPECT_FALSE(IsWindowVisible(group->Handle()));
    EXPECT_FALSE(IsWindowVisible(edit->Handle()));
    EXPECT_TRUE(edit->Visible());
    EXPECT_TRUE(label->Visible());
    group->SetVisible(true);
    EXPECT_TRUE(group->Visible());
    EXPECT_TRUE(IsWindowVisible(edit->Handle()));
    EXPECT_FALSE(IsWindowVisible(hidden->Handle()));  // hidden on its own, it stays so
    EXPECT_FALSE(hidden->Visible());
}
