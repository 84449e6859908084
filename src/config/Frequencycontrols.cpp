#include "Frequencycontrols.h"

#include <tuple>

#include "Canvas.h"
#include "Changefrequency.h"
#include "Numberbox.h"
#include "Pagecontrols.h"
#include "Timeunit.h"

namespace {

// The items of the two unit boxes, in order.
constexpr int kPeriodDay = 0, kPeriodWeek = 1, kPeriodMonth = 2;
constexpr int kDayWeek = 0, kDayMonth = 1;
constexpr int kDaysOfWeek = 7, kDaysOfMonth = 30;

classlib::TComboBox* UnitBox(classlib::TControl* parent, int left, int top, std::initializer_list<const char*> items) {
    auto* box = new classlib::TComboBox(parent);
    box->SetBounds(left, top, 62, 200);
    for (const char* item : items) box->Add(item);
    box->SetItemIndex(0);
    return box;
}

classlib::TRadioButton* Choice(classlib::TControl* parent, int top, int width, const std::string& caption) {
    auto* button = new classlib::TRadioButton(parent);
    button->SetBounds(10, top, width, 17);
    button->SetCaption(caption);
    return button;
}

}  // namespace

void TFrequencyGroup::Make(classlib::TControl* parent, const RECT& place, const std::string& hint, int maxCount,
                           const std::string& sameAsImage) {
    TFrequencyGroup& c = *this;
    c.Group = MakeGroup(parent, place.left, place.top, place.right - place.left, place.bottom - place.top,
                        "Change &Frequency: ");
    c.Group->SetHint(hint);
    constexpr int kRow0 = 18, kRowStep = 24, kEvery = 52, kAfterEvery = 64;

    c.StartupRB = Choice(c.Group, kRow0, 200, "Start up.");
    int top = kRow0 + kRowStep;
    c.PeriodicalRB = Choice(c.Group, top, kEvery, "Every");
    std::tie(c.CountEdit, c.CountUD) = MakeNumberBox(c.Group, kAfterEvery, top - 2, 44, 3, 1, maxCount, "");
    c.CountUD->SetPosition(1);
    c.PeriodUnitCB = UnitBox(c.Group, kAfterEvery + 48, top - 2, {"Day", "Week", "Month"});
    MakeLabel(c.Group, kAfterEvery + 114, top + 1, "(s) when start up.");

    top += kRowStep;
    c.SpecifiedDayRB = Choice(c.Group, top, kEvery, "Every");
    c.DayUnitCB = UnitBox(c.Group, kAfterEvery, top - 2, {"Week", "Month"});
    MakeLabel(c.Group, kAfterEvery + 66, top + 1, "of");
    std::tie(c.DayEdit, c.DayUD) = MakeNumberBox(c.Group, kAfterEvery + 82, top - 2, 36, 2, 1, kDaysOfWeek, "");
    c.DayUD->SetPosition(1);
    MakeLabel(c.Group, kAfterEvery + 122, top + 1, "(th)  day when start up.");

    if (!sameAsImage.empty()) c.SameAsImageRB = Choice(c.Group, top + kRowStep, 260, sameAsImage);
}

void TFrequencyGroup::Show(const CChangeFrequency& schedule, int storedDayCount) const {
    const TFrequencyGroup& c = *this;
    classlib::TRadioButton* chosen = c.StartupRB;
    if (schedule.Type == CChangeFrequency::cfPeriodical)
        chosen = c.PeriodicalRB;
    else if (schedule.Type == CChangeFrequency::cfSpecifiedDay)
        chosen = c.SpecifiedDayRB;
    else if (schedule.Type != CChangeFrequency::cfStartup && c.SameAsImageRB)
        chosen = c.SameAsImageRB;
    chosen->SetChecked(true);

    c.CountUD->SetPosition(schedule.TimePeriod.Amount);
    const std::uint32_t period = schedule.TimePeriod.Unit.Value;
    c.PeriodUnitCB->SetItemIndex(period == CTimeUnit::tuWeek    ? kPeriodWeek
                                 : period == CTimeUnit::tuMonth ? kPeriodMonth
                                                                : kPeriodDay);
    c.DayUnitCB->SetItemIndex(schedule.SpecifiedDay.Unit.Value == CTimeUnit::tuMonth ? kDayMonth : kDayWeek);
    DayUnitChanged(storedDayCount);
    c.DayUD->SetPosition(schedule.SpecifiedDay.DayCount);
    Enable();
}

void TFrequencyGroup::Read(CChangeFrequency& schedule) const {
    const TFrequencyGroup& c = *this;
    CChangeFrequency read;
    read.Type = c.PeriodicalRB->Checked()                        ? CChangeFrequency::cfPeriodical
                : c.SpecifiedDayRB->Checked()                    ? CChangeFrequency::cfSpecifiedDay
                : c.SameAsImageRB && c.SameAsImageRB->Checked() ? CChangeFrequency::cfSameAsImage
                                                                 : CChangeFrequency::cfStartup;
    read.TimePeriod.Amount = c.CountUD->Position();
    const int period = c.PeriodUnitCB->ItemIndex();
    read.TimePeriod.SetUnit(period == kPeriodWeek    ? CTimeUnit::tuWeek
                            : period == kPeriodMonth ? CTimeUnit::tuMonth
                                                     : CTimeUnit::tuDay);
    read.SpecifiedDay.Unit.Value = c.DayUnitCB->ItemIndex() == kDayMonth ? CTimeUnit::tuMonth : CTimeUnit::tuWeek;
    read.SpecifiedDay.DayCount = c.DayUD->Position();
    schedule.Assign(read);
}

void TFrequencyGroup::Enable() const {
    const TFrequencyGroup& c = *this;
    const bool periodical = c.PeriodicalRB->Checked(), specifiedDay = c.SpecifiedDayRB->Checked();
    for (classlib::TControl* control : {static_cast<classlib::TControl*>(c.CountEdit),
                                        static_cast<classlib::TControl*>(c.CountUD),
                                        static_cast<classlib::TControl*>(c.PeriodUnitCB)})
        control->SetEnabled(periodical);
    for (classlib::TControl* control : {static_cast<classlib::TControl*>(c.DayUnitCB),
                                        static_cast<classlib::TControl*>(c.DayEdit),
                                        static_cast<classlib::TControl*>(c.DayUD)})
        control->SetEnabled(specifiedDay);
}

void TFrequencyGroup::CheckCount(int storedAmount) const {
    CheckNumberBox(CountEdit, CountUD, storedAmount);
}

void TFrequencyGroup::DayUnitChanged(int storedDayCount) const {
    DayUD->SetMax(DayUnitCB->ItemIndex() == kDayMonth ? kDaysOfMonth : kDaysOfWeek);
    CheckDay(storedDayCount);
}

void TFrequencyGroup::CheckDay(int storedDayCount) const {
    CheckNumberBox(DayEdit, DayUD, storedDayCount);
}
