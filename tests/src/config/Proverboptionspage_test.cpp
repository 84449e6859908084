// The Proverbs page's options: the position hint shared with the Calendar page.
#include "Main.h"

#include <gtest/gtest.h>

#include "DialogWatch.h"
#include "ExtCtrls.h"
#include "Mouse.h"
#include "Settingswindow.h"

namespace {

constexpr char kConflictText[] = "Position conflict between proverb and calendar.\n\nPlease choose another position.";

classlib::TSpeedButton* ProverbPosition(TMainForm* f, int tag) {
    classlib::TSpeedButton* buttons[] = {f->PvbOptPosLTBtn, f->PvbOptPosTCBtn, f->PvbOptPosRTBtn,
                                         f->PvbOptPosLCBtn, f->PvbOptPosCBtn,  f->PvbOptPosRCBtn,
                                         f->PvbOptPosLBBtn, f->PvbOptPosBCBtn, f->PvbOptPosRBBtn};
    return buttons[tag];
}

// The calendar's nine buttons: the page's own once it has them, else a group of the
// test's on the calendar sheet under the form's names.
void PressCalendarPosition(TMainForm* f, int tag) {
    if (!f->CldOptPosLTBtn) {
        auto* panel = new classlib::TPanel(f->TabSheet_Calendar);
        classlib::TSpeedButton** names[] = {&f->CldOptPosLTBtn, &f->CldOptPosTCBtn, &f->CldOptPosRTBtn,
                                            &f->CldOptPosLCBtn, &f->CldOptPosCBtn,  &f->CldOptPosRCBtn,
                                            &f->CldOptPosLBBtn, &f->CldOptPosBCBtn, &f->CldOptPosRBBtn};
        for (int i = 0; i < 9; ++i) {
            auto* button = new classlib::TSpeedButton(panel);
            button->SetGroupIndex(1);
            button->Tag = i;
            *names[i] = button;
        }
    }
    ASSERT_TRUE(classlib::PressButtonWithTag(f->CldOptPosLTBtn, tag));
}

}  // namespace

// (proverb place clicked, calendar place or none, the two render boxes) -> the hint
// or nothing; the clicked button stays down either way. Without calendar buttons the
// calendar counts as right bottom.
TEST(ProverbOptionsPageTest, PositionConflictHint) {
    const struct {
        int proverb, calendar;  // calendar -1: no calendar button down
        bool proverbDrawn, calendarDrawn, hint;
    } rows[] = {
        {8, -1, true, true, true},  {8, -1, true, false, false}, {8, -1, false, true, false},
        {4, -1, true, true, false}, {4, 4, true, true, true},    {0, 4, true, true, false},
        {0, 0, false, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.proverb << " " << r.calendar << " " << r.proverbDrawn << r.calendarDrawn);
        testsupport::SettingsWindow w;
        TMainForm* f = w.Open();
        if (r.calendar >= 0) PressCalendarPosition(f, r.calendar);
        f->OptEnableWallpaperProverbRenderCB->SetChecked(r.proverbDrawn);
        f->OptEnableWallpaperCalendarRenderCB->SetChecked(r.calendarDrawn);
        testsupport::DialogAnswerer answerer;
        testsupport::ClickOn(ProverbPosition(f, r.proverb));
        w.Pump(100);
        EXPECT_TRUE(ProverbPosition(f, r.proverb)->Down());
        ASSERT_EQ(r.hint ? 1u : 0u, answerer.Count());
        if (r.hint) {
            EXPECT_EQ("Information", answerer.Dialogs()[0].caption);
            EXPECT_EQ(kConflictText, answerer.Dialogs()[0].text);
        }
    }
}

// Called with no button of either page: the places 2 and 8 never meet; with the
// proverb at right bottom they do.
TEST(ProverbOptionsPageTest, ConflictCheckWithoutButtonsDown) {
    testsupport::SettingsWindow w;
    TMainForm* f = w.Open();
    f->OptEnableWallpaperProverbRenderCB->SetChecked(true);
    f->OptEnableWallpaperCalendarRenderCB->SetChecked(true);
    testsupport::DialogAnswerer answerer;
    f->PvbOptPosRTBtn->SetDown(false);
    f->PvbAndCalPositionConfilictCheck(nullptr);
    EXPECT_EQ(0u, answerer.Count());
    f->PvbOptPosRBBtn->SetDown(true);
    f->PvbAndCalPositionConfilictCheck(nullptr);
    EXPECT_TRUE(answerer.WaitFor(1));
}
