// The check-list box: marks toggled by the user raise OnClickCheck, set ones do not.
#include "CheckLst.h"

#include <gtest/gtest.h>

#include "Forms.h"
#include "Seams.h"

using namespace classlib;

TEST(CheckListBoxTest, MarksByClickSpaceAndSetter) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->SetClientSize(300, 200);
    form->Show();
    auto* list = new TCheckListBox(form.get());
    list->SetBounds(0, 0, 300, 100);
    list->SetColumns(2);
    for (const char* item : {"Dissolve Large", "Dissolve Medium", "Dissolve Small"}) list->Add(item);
    int clicks = 0;
    list->OnClickCheck = [&](TObject*) { ++clicks; };
    list->SetChecked(1, true);
    list->SetChecked(9, true);  // out of range: nothing
    EXPECT_TRUE(list->Checked(1));
    EXPECT_FALSE(list->Checked(9));
    EXPECT_EQ(0, clicks);
    EXPECT_EQ("Dissolve Medium", list->Item(1));

    RECT r{};
    SendMessageA(list->Handle(), LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r));
    const LPARAM onBox = MAKELPARAM(r.left + 5, (r.top + r.bottom) / 2);
    SendMessageA(list->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, onBox);
    SendMessageA(list->Handle(), WM_LBUTTONUP, 0, onBox);
    EXPECT_TRUE(list->Checked(2));
    EXPECT_EQ(1, clicks);
    const LPARAM onText = MAKELPARAM(r.right - 5, (r.top + r.bottom) / 2);
    SendMessageA(list->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, onText);  // selects, keeps the mark
    SendMessageA(list->Handle(), WM_LBUTTONUP, 0, onText);
    EXPECT_TRUE(list->Checked(2));
    SendMessageA(list->Handle(), WM_CHAR, ' ', 0);
    EXPECT_FALSE(list->Checked(2));
    EXPECT_EQ(2, clicks);
    // Made again for its columns, it keeps items and marks.
    list->SetColumns(1);
    EXPECT_EQ(3, list->Count());
    EXPECT_TRUE(list->Checked(1));
}
