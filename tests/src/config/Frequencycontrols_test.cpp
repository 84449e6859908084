// The change-frequency controls of the option tabs: a schedule shown and read back
// (and held to the same rules without the controls), the enabling by the chosen
// button, and the checks of the count and day boxes.
#include "Frequencycontrols.h"

#include <gtest/gtest.h>

#include "Application.h"
#include "Changefrequency.h"
#include "DialogWatch.h"
#include "Forms.h"
#include "Pagetests.h"
#include "Processes.h"
#include "Seams.h"

using classlib::TForm;

namespace {
CChangeFrequency Schedule(int type, int amount, std::uint32_t unit, std::uint32_t dayUnit, int day) {
    CChangeFrequency s;
    s.Type = type;
    s.TimePeriod.Assign(CTimePeriod(amount, unit));
    s.SpecifiedDay.Assign(CSpecifiedDay(dayUnit, day));
    return s;
}
std::string Describe(const CChangeFrequency& s) {
    return CChangeFrequency::TypeToString(s.Type) + " " + std::to_string(s.TimePeriod.Amount) + " " +
           s.TimePeriod.Unit.ToString() + " " + s.SpecifiedDay.Unit.ToString() + " " +
           std::to_string(s.SpecifiedDay.DayCount);
}
}  // namespace

TEST(FrequencyControlsTest, SchedulesShownAndReadBack) {
    testsupport::ScopedApplication app;
    classlib::Owned<TForm> form = classlib::MakeOwned<TForm>(nullptr);
    CChangeFrequency stored;
    TFrequencyGroup images(999, "", stored), proverbs(100, "Change whenever image changes.", stored);
    images.Make(form.get(), {0, 0, 322, 92}, "hint");
    proverbs.Make(form.get(), {0, 100, 322, 216}, "hint");
    using F = CChangeFrequency;
    using U = CTimeUnit;
    const struct {
        const TFrequencyGroup* controls;
        CChangeFrequency stored;
        const char* read;  // back from the controls
    } rows[] = {
        {&images, Schedule(F::cfPeriodical, 12, U::tuWeek, U::tuMonth, 17), "PERIODICAL 12 WEEK MONTH 17"},
        {&images, Schedule(F::cfSpecifiedDay, 3, U::tuMonth, U::tuWeek, 5), "SPECIFIEDDAY 3 MONTH WEEK 5"},
        // Held in range: a month has 30 days here, a week 7; the count runs to 999.
        {&images, Schedule(F::cfSpecifiedDay, 1500, U::tuDay, U::tuMonth, 31), "SPECIFIEDDAY 999 DAY MONTH 30"},
        {&images, Schedule(F::cfStartup, 0, U::tuSecond, U::tuYear, 9), "STARTUP 1 DAY WEEK 7"},
        // The images have no fourth button: SAMEASIMAGE shows as start-up.
        {&images, Schedule(F::cfSameAsImage, 2, U::tuDay, U::tuWeek, 1), "STARTUP 2 DAY WEEK 1"},
        {&proverbs, Schedule(F::cfSameAsImage, 150, U::tuMonth, U::tuWeek, 2), "SAMEASIMAGE 100 MONTH WEEK 2"},
        {&proverbs, Schedule(F::cfPeriodical, 4, U::tuDay, U::tuMonth, 30), "PERIODICAL 4 DAY MONTH 30"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(Describe(r.stored));
        stored.Assign(r.stored);
        r.controls->Show(r.stored);
        CChangeFrequency read;
        r.controls->Read(read);
        EXPECT_EQ(r.read, Describe(read));
        CChangeFrequency mended;
        mended.Assign(r.stored);
        r.controls->Mend(mended);
        EXPECT_EQ(r.read, Describe(mended));
        const bool periodical = read.Type == F::cfPeriodical, day = read.Type == F::cfSpecifiedDay;
        EXPECT_EQ(periodical, r.controls->CountEdit->Enabled());
        EXPECT_EQ(periodical, r.controls->CountUD->Enabled());
        EXPECT_EQ(periodical, r.controls->PeriodUnitCB->Enabled());
        EXPECT_EQ(day, r.controls->DayUnitCB->Enabled());
        EXPECT_EQ(day, r.controls->DayEdit->Enabled());
        EXPECT_EQ(day, r.controls->DayUD->Enabled());
    }
    EXPECT_EQ(nullptr, images.SameAsImageRB);
}

TEST(FrequencyControlsTest, BoxesLeftHoldANumberInRangeOrTheStoredOne) {
    testsupport::ScopedApplication app;
    TForm* form = classlib::Application->CreateForm<TForm>();  // the main form, which boxes give back to
    form->Show();
    // The copies' schedule: its amount 7 and day 9 come back for a text that is no number.
    const CChangeFrequency stored = Schedule(CChangeFrequency::cfSpecifiedDay, 7, CTimeUnit::tuDay, CTimeUnit::tuMonth, 9);
    TFrequencyGroup c(999, "", stored);
    c.Make(form, {0, 0, 322, 92}, "hint");
    c.Show(Schedule(CChangeFrequency::cfSpecifiedDay, 5, CTimeUnit::tuDay, CTimeUnit::tuMonth, 20));
    const struct {
        bool count;  // else the day box
        const char* typed;
        const char* shown;
        bool error;
    } rows[] = {
        {true, "0", "1", false},    {true, "1500", "999", false}, {true, "42", "42", false},
        {true, "abc", "7", true},   {true, "12a", "7", true},     {false, "31", "30", false},
        {false, "-3", "1", false},  {false, "x", "9", true},
    };
    auto* elsewhere = new classlib::TEdit(form);
    elsewhere->SetBounds(0, 100, 60, 21);
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.count ? "count " : "day ") + r.typed);
        classlib::TEdit* edit = r.count ? c.CountEdit : c.DayEdit;
        (r.count ? c.PeriodicalRB : c.SpecifiedDayRB)->SetChecked(true);  // the box in use, enabled
        edit->SetFocus();
        SetWindowTextA(edit->Handle(), r.typed);  // past the box's length limit
        testsupport::DialogAnswerer answerer({"OK"});
        elsewhere->SetFocus();  // left for another control: the group's check runs after
        classlib::Application->ProcessMessages();
        EXPECT_EQ(r.shown, edit->Text());
        EXPECT_EQ(std::stoi(r.shown), (r.count ? c.CountUD : c.DayUD)->Position());
        ASSERT_EQ(r.error ? 1u : 0u, answerer.Count());
        if (r.error) {
            EXPECT_EQ("Invalid input, please try again.", answerer.Dialogs()[0].text);
            EXPECT_TRUE(testsupport::PumpUntil([&] { return edit->Focused(); }, 300));
        }
    }
    // A week has 7 days: the day held comes down with the unit.
    pagetests::ChooseItem(c.DayUnitCB, "Week");
    classlib::Application->ProcessMessages();
    EXPECT_EQ(7, c.DayUD->Position());
    EXPECT_EQ("7", c.DayEdit->Text());
}
