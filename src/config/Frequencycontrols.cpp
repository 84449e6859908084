/*
 * Builds the change-frequency group box and moves each part of a schedule between a
 * CChangeFrequency and its buttons, number boxes and unit boxes. Show copies the schedule, mends
 * the part to a value the controls can hold, then sets the control. Read does the reverse, and
 * Mend applies the same rules with no controls, so it also works on a page that was never made.
 * The whole-schedule forms walk the parts in kParts order, where the day's unit comes before its
 * count. stored_ is held by reference and supplies the values a bad number falls back to.
 */
#include "Frequencycontrols.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "Canvas.h"
#include "Changefrequency.h"
#include "Numberbox.h"
#include "Pagecontrols.h"
#include "Timeunit.h"

namespace {

// The items of the two unit boxes, in order.
constexpr int kPeriodDay = 0, kPeriodWeek = 1, kPeriodMonth = 2;
// Item indices of the day's unit box, which Show and Read map to and from CTimeUnit values.
constexpr int kDayWeek = 0, kDayMonth = 1;
// The day's upper bounds, the week's 7 and the month's 30. Mend clamps with them and
// DayUnitChanged sets the up-down's max from them.
constexpr int kDaysOfWeek = 7, kDaysOfMonth = 30;

// A 62-wide drop-down with a 200-pixel list. It starts on its first item, so it has a valid index
// before any Show.
classlib::TComboBox* UnitBox(classlib::TControl* parent, int left, int top, std::initializer_list<const char*> items) {
    auto* box = new classlib::TComboBox(parent);
    box->SetBounds(left, top, 62, 200);
    for (const char* item : items) box->Add(item);
    box->SetItemIndex(0);
    return box;
}

// Every radio button sits at x=10 with one height, so rows differ only by top and width.
classlib::TRadioButton* Choice(classlib::TControl* parent, int top, int width, const std::string& caption) {
    auto* button = new classlib::TRadioButton(parent);
    button->SetBounds(10, top, width, 17);
    button->SetCaption(caption);
    return button;
}

// Any unit but month counts as week here, as fpDayUnit's mend holds it: tuDay gives 7.
int DaysOf(std::uint32_t dayUnit) { return dayUnit == CTimeUnit::tuMonth ? kDaysOfMonth : kDaysOfWeek; }

}  // namespace

TFrequencyGroup::TFrequencyGroup(int maxCount, std::string sameAsImage, const CChangeFrequency& stored)
    : maxCount_(maxCount), sameAsImage_(std::move(sameAsImage)), stored_(stored) {}

// Rows start at 18 and are 24 apart. Edits and boxes sit 2 pixels above their button's row and
// labels 1 below, so their text lines up with the captions.
void TFrequencyGroup::Make(classlib::TControl* parent, const RECT& place, const std::string& hint) {
    Group = MakeGroup(parent, place.left, place.top, place.right - place.left, place.bottom - place.top,
                      "Change &Frequency: ");
    Group->SetHint(hint);
    constexpr int kRow0 = 18, kRowStep = 24, kEvery = 52, kAfterEvery = 64;

    StartupRB = Choice(Group, kRow0, 200, "Start up.");
    int top = kRow0 + kRowStep;
    PeriodicalRB = Choice(Group, top, kEvery, "Every");
    // Count box of up to 3 digits in 1..maxCount_, starting at 1.
    std::tie(CountEdit, CountUD) = MakeNumberBox(Group, kAfterEvery, top - 2, 44, 3, 1, maxCount_, "");
    CountUD->SetPosition(1);
    PeriodUnitCB = UnitBox(Group, kAfterEvery + 48, top - 2, {"Day", "Week", "Month"});
    MakeLabel(Group, kAfterEvery + 114, top + 1, "(s) when start up.");

    top += kRowStep;
    SpecifiedDayRB = Choice(Group, top, kEvery, "Every");
    DayUnitCB = UnitBox(Group, kAfterEvery, top - 2, {"Week", "Month"});
    MakeLabel(Group, kAfterEvery + 66, top + 1, "of");
    // The day box starts with the week's range 1..7, matching the unit box's first item "Week".
    // DayUnitChanged widens it for "Month".
    std::tie(DayEdit, DayUD) = MakeNumberBox(Group, kAfterEvery + 82, top - 2, 36, 2, 1, kDaysOfWeek, "");
    DayUD->SetPosition(1);
    MakeLabel(Group, kAfterEvery + 122, top + 1, "(th)  day when start up.");

    // The fourth button exists only when a caption was given. Read, Change and the handler loop
    // below all test it for null.
    if (!sameAsImage_.empty()) {
        SameAsImageRB = Choice(Group, top + kRowStep, 260, sameAsImage_);
        SameAsImageRB->SetChecked(true);  // as designed, before its handler
    }
    // A missing fourth button leaves a null entry, which is skipped.
    for (classlib::TRadioButton* rb : {StartupRB, PeriodicalRB, SpecifiedDayRB, SameAsImageRB})
        if (rb) rb->OnClick = [this](classlib::TObject*) { Enable(); };
    CountEdit->OnExit = [this](classlib::TObject*) { CheckCount(); };
    DayUnitCB->OnChange = [this](classlib::TObject*) { DayUnitChanged(); };
    DayEdit->OnExit = [this](classlib::TObject*) { CheckDay(); };
    // Run once after the handlers are bound, so the enabled state matches the buttons before any
    // Show.
    Enable();
}

// --- The parts.

void TFrequencyGroup::Mend(TPart part, CChangeFrequency& schedule) const {
    switch (part) {
    case fpType: {
        // A type is kept only if a button can show it. Same-as-image needs the fourth button, and
        // any other value, such as an unknown number, becomes startup.
        const int type = schedule.Type;
        const bool shown = type == CChangeFrequency::cfPeriodical || type == CChangeFrequency::cfSpecifiedDay ||
                           (type == CChangeFrequency::cfSameAsImage && !sameAsImage_.empty());
        if (!shown) schedule.Type = CChangeFrequency::cfStartup;
        break;
    }
    // With maxCount 999, an amount of 0 becomes 1 and 1500 becomes 999.
    case fpAmount: schedule.TimePeriod.Amount = std::clamp(schedule.TimePeriod.Amount, 1, maxCount_); break;
    case fpPeriodUnit: {
        const std::uint32_t unit = schedule.TimePeriod.Unit.Value;
        // Anything but week or month, including an unknown value, becomes day.
        if (unit != CTimeUnit::tuWeek && unit != CTimeUnit::tuMonth) schedule.TimePeriod.SetUnit(CTimeUnit::tuDay);
        break;
    }
    case fpDayUnit:
        // Anything but month becomes week, including day, which this box has no item for.
        if (schedule.SpecifiedDay.Unit.Value != CTimeUnit::tuMonth)
            schedule.SpecifiedDay.Unit.Value = CTimeUnit::tuWeek;
        break;
    case fpDayCount:
        // Clamped against the unit already in the schedule, so the day unit must be mended first.
        // A count of 20 stays 20 under month, and under a unit mended to week it becomes 7.
        schedule.SpecifiedDay.DayCount =
            std::clamp(schedule.SpecifiedDay.DayCount, 1, DaysOf(schedule.SpecifiedDay.Unit.Value));
        break;
    }
}

void TFrequencyGroup::Show(TPart part, const CChangeFrequency& schedule) const {
    // Works on a copy, so showing never changes the caller's schedule; the mend only shapes what
    // the control displays.
    CChangeFrequency shown;
    shown.Assign(schedule);
    Mend(part, shown);
    switch (part) {
    case fpType: {
        classlib::TRadioButton* chosen = StartupRB;
        if (shown.Type == CChangeFrequency::cfPeriodical)
            chosen = PeriodicalRB;
        else if (shown.Type == CChangeFrequency::cfSpecifiedDay)
            chosen = SpecifiedDayRB;
        else if (shown.Type == CChangeFrequency::cfSameAsImage)
            chosen = SameAsImageRB;
        // chosen is never null: without the fourth button, a same-as-image type was mended to
        // startup above.
        chosen->SetChecked(true);
        break;
    }
    case fpAmount: CountUD->SetPosition(shown.TimePeriod.Amount); break;
    case fpPeriodUnit: {
        const std::uint32_t unit = shown.TimePeriod.Unit.Value;
        PeriodUnitCB->SetItemIndex(unit == CTimeUnit::tuWeek    ? kPeriodWeek
                                   : unit == CTimeUnit::tuMonth ? kPeriodMonth
                                                                : kPeriodDay);
        break;
    }
    case fpDayUnit:
        DayUnitCB->SetItemIndex(shown.SpecifiedDay.Unit.Value == CTimeUnit::tuMonth ? kDayMonth : kDayWeek);
        // Called directly so the day's range follows the unit just shown before fpDayCount sets
        // the position.
        DayUnitChanged();
        break;
    case fpDayCount:
        DayUD->SetPosition(shown.SpecifiedDay.DayCount);
        // fpDayCount is the last part, so a whole Show ends with the enabled state matching the
        // type shown first.
        Enable();
        break;
    }
}

void TFrequencyGroup::Read(TPart part, CChangeFrequency& schedule) const {
    switch (part) {
    case fpType:
        // The first checked button in this order wins. With none checked, or only "Start up."
        // checked, the type is startup.
        schedule.Type = PeriodicalRB->Checked()                      ? CChangeFrequency::cfPeriodical
                        : SpecifiedDayRB->Checked()                  ? CChangeFrequency::cfSpecifiedDay
                        : SameAsImageRB && SameAsImageRB->Checked() ? CChangeFrequency::cfSameAsImage
                                                                     : CChangeFrequency::cfStartup;
        break;
    case fpAmount: schedule.TimePeriod.Amount = CountUD->Position(); break;
    case fpPeriodUnit: {
        // An index of -1, or any index outside the three items, reads as day.
        const int unit = PeriodUnitCB->ItemIndex();
        schedule.TimePeriod.SetUnit(unit == kPeriodWeek    ? CTimeUnit::tuWeek
                                    : unit == kPeriodMonth ? CTimeUnit::tuMonth
                                                           : CTimeUnit::tuDay);
        break;
    }
    case fpDayUnit:
        schedule.SpecifiedDay.Unit.Value = DayUnitCB->ItemIndex() == kDayMonth ? CTimeUnit::tuMonth : CTimeUnit::tuWeek;
        break;
    case fpDayCount: schedule.SpecifiedDay.DayCount = DayUD->Position(); break;
    }
}

// For tests. The type's change clicks the button after the checked one, wrapping around: with
// three buttons and the second "Every" (index 2) checked, it clicks "Start up." (index 0).
TUserChange TFrequencyGroup::Change(TPart part) const {
    switch (part) {
    case fpType: {
        classlib::TRadioButton* const buttons[] = {StartupRB, PeriodicalRB, SpecifiedDayRB, SameAsImageRB};
        // Only the first three buttons count when there is no fourth, so its null entry is never
        // touched.
        const int count = SameAsImageRB ? 4 : 3;
        int chosen = 0;
        for (int i = 0; i < count; ++i)
            if (buttons[i]->Checked()) chosen = i;
        return ClickedChange(buttons[(chosen + 1) % count]);
    }
    case fpAmount: return TypedChange(CountEdit, OtherNumber(CountUD->Position(), 1, maxCount_));
    case fpPeriodUnit: return NextItemChange(PeriodUnitCB);
    case fpDayUnit: return NextItemChange(DayUnitCB);
    // The day's range is taken from the up-down's current max, so it follows the unit shown.
    case fpDayCount: return TypedChange(DayEdit, OtherNumber(DayUD->Position(), 1, DayUD->Max()));
    }
    // Reached only for a value outside the enum: an empty change.
    return {};
}

namespace {
// The order every whole-schedule pass uses; the day's unit must stay ahead of its count.
constexpr TFrequencyGroup::TPart kParts[] = {TFrequencyGroup::fpType, TFrequencyGroup::fpAmount,
                                             TFrequencyGroup::fpPeriodUnit, TFrequencyGroup::fpDayUnit,
                                             TFrequencyGroup::fpDayCount};
}  // namespace

void TFrequencyGroup::Show(const CChangeFrequency& schedule) const {
    for (TPart part : kParts) Show(part, schedule);
}

void TFrequencyGroup::Read(CChangeFrequency& schedule) const {
    for (TPart part : kParts) Read(part, schedule);
}

void TFrequencyGroup::Mend(CChangeFrequency& schedule) const {
    for (TPart part : kParts) Mend(part, schedule);
}

// --- The handlers.

void TFrequencyGroup::Enable() const {
    // Both rows are worked out from the buttons on each call, so any button's click can run it
    // without knowing which one changed.
    const bool periodical = PeriodicalRB->Checked(), specifiedDay = SpecifiedDayRB->Checked();
    for (classlib::TControl* control : {static_cast<classlib::TControl*>(CountEdit),
                                        static_cast<classlib::TControl*>(CountUD),
                                        static_cast<classlib::TControl*>(PeriodUnitCB)})
        control->SetEnabled(periodical);
    for (classlib::TControl* control : {static_cast<classlib::TControl*>(DayUnitCB),
                                        static_cast<classlib::TControl*>(DayEdit),
                                        static_cast<classlib::TControl*>(DayUD)})
        control->SetEnabled(specifiedDay);
}

// The stored schedule's amount, not the last shown value, is what a bad entry falls back to.
void TFrequencyGroup::CheckCount() const { CheckNumberBox(CountEdit, CountUD, stored_.TimePeriod.Amount); }

void TFrequencyGroup::DayUnitChanged() const {
    // The max changes before the check, so the day is tested against the new range: 25 fits
    // Month's 1..30 but not Week's 1..7.
    DayUD->SetMax(DayUnitCB->ItemIndex() == kDayMonth ? kDaysOfMonth : kDaysOfWeek);
    CheckDay();
}

void TFrequencyGroup::CheckDay() const { CheckNumberBox(DayEdit, DayUD, stored_.SpecifiedDay.DayCount); }
