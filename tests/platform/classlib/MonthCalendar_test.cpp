// TMonthCalendar: today and the selected date from the class library's clock, its
// size following font and options, and painting into a memory bitmap without ever
// being on the screen.
#include "MonthCalendar.h"

#include <gtest/gtest.h>

#include <map>

#include "Forms.h"
#include "Graphics.h"
#include "Seams.h"

using namespace classlib;

namespace {

std::map<std::uint32_t, int> ColourCounts(const TBitmap& b) {
    std::map<std::uint32_t, int> counts;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) ++counts[b.Pixel32(x, y)];
    return counts;
}

void Paint(TMonthCalendar& calendar, TBitmap& b) {
    b.SetSize(calendar.Width(), calendar.Height());
    b.Canvas().Brush.Color = clLime;  // shows what the control left unpainted
    b.Canvas().FillRect(Rect(0, 0, b.Width(), b.Height()));
    calendar.PaintTo(b.Canvas().Handle(), 0, 0);
}

}  // namespace

TEST(MonthCalendarTest, DatesComeFromTheClassLibraryClock) {
    testsupport::ScopedApplication app;
    testsupport::ScopedClock clock(EncodeDate(2024, 2, 29) + 0.75);
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* calendar = new TMonthCalendar(form.get());
    EXPECT_FALSE(calendar->Visible());
    EXPECT_EQ(EncodeDate(2024, 2, 29), calendar->Today());
    EXPECT_EQ(EncodeDate(2024, 2, 29), calendar->Date());
    calendar->SetDate(EncodeDate(2031, 12, 1) + 0.5);
    EXPECT_EQ(EncodeDate(2031, 12, 1), calendar->Date());
    calendar->SetToday(EncodeDate(2031, 12, 24));
    EXPECT_EQ(EncodeDate(2031, 12, 24), calendar->Today());
}

// Painted hidden, on a form never shown: the whole client area in the colours set; the
// picture follows the month shown.
TEST(MonthCalendarTest, PaintsHiddenIntoAMemoryBitmap) {
    testsupport::ScopedApplication app;
    testsupport::ScopedClock clock(EncodeDate(2024, 2, 14));
    Owned<TForm> form = MakeOwned<TForm>(nullptr);
    auto* calendar = new TMonthCalendar(form.get());
    calendar->SetAutoSize(true);
    const int width = calendar->Width(), height = calendar->Height();
    EXPECT_GT(width, 100);
    EXPECT_GT(height, 80);
    calendar->SetWeekNumbers(true);
    EXPECT_GT(calendar->Width(), width);
    calendar->SetWeekNumbers(false);
    TFont big = calendar->Font();
    big.Size = 16;
    calendar->SetFont(big);
    EXPECT_GT(calendar->Width(), width);
    EXPECT_GT(calendar->Height(), height);
    calendar->SetFont(TFont());
    ASSERT_EQ(width, calendar->Width());

    calendar->SetCalColor(ccMonthBackColor, clYellow);
    calendar->SetCalColor(ccTitleBackColor, clNavy);
    EXPECT_EQ(clNavy, calendar->CalColor(ccTitleBackColor));
    TBitmap february, march;
    Paint(*calendar, february);
    std::map<std::uint32_t, int> counts = ColourCounts(february);
    EXPECT_EQ(0, counts[0xFF00FF00u]);                          // nothing left unpainted
    EXPECT_GT(counts[0xFFFFFF00u], width * height / 3);         // the month grid
    EXPECT_GT(counts[0xFF000080u], width * 10);                 // the title band
    EXPECT_EQ(0xFF000080u, february.Pixel32(width / 2, 2));
    EXPECT_FALSE(IsWindowVisible(form->Handle()));

    calendar->SetDate(EncodeDate(2024, 3, 14));
    Paint(*calendar, march);
    int differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) differing += february.Pixel32(x, y) != march.Pixel32(x, y);
    EXPECT_GT(differing, 100);
}
