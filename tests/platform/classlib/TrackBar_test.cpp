// The track bar's range, page size and ticks, and OnChange for every change of the
// position, by the user or by the program.
#include "TrackBar.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include "Forms.h"
#include "Seams.h"

using namespace classlib;

TEST(TrackBarTest, ChangesAreToldWhoeverMadeThem) {
    testsupport::ScopedApplication app;
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    form->Show();
    auto* bar = new TTrackBar(form.get());
    bar->SetBounds(0, 0, 200, 40);
    bar->SetRange(0, 255);
    bar->SetPageSize(20);
    bar->SetFrequency(20);
    std::vector<int> told;
    bar->OnChange = [&](TObject*) { told.push_back(bar->Position()); };
    EXPECT_EQ(20, static_cast<int>(SendMessageA(bar->Handle(), TBM_GETPAGESIZE, 0, 0)));
    // Ticks at 0, 20, ... 240 and the ends: 12 between them.
    EXPECT_EQ(12, static_cast<int>(SendMessageA(bar->Handle(), TBM_GETNUMTICS, 0, 0)) - 2);

    bar->SetPosition(80);
    bar->SetPosition(80);  // no change, nothing told
    bar->SetPosition(300);  // held in the range
    EXPECT_EQ((std::vector<int>{80, 255}), told);
    // The keyboard, as the user moves it: a page up (toward the start) from 255.
    SetFocus(bar->Handle());
    SendMessageA(bar->Handle(), WM_KEYDOWN, VK_PRIOR, 0);
    SendMessageA(bar->Handle(), WM_KEYUP, VK_PRIOR, 0);
    EXPECT_EQ(235, bar->Position());
    ASSERT_EQ(3u, told.size());
    EXPECT_EQ(235, told.back());
}
