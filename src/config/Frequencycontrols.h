#pragma once
// The change-frequency choice of the option tabs (images and proverbs): in a group
// box, "Start up.", "Every" N Day/Week/Month "(s) when start up.", "Every" Week/Month
// "of" D "(th)  day when start up." and, for the proverbs, "Change whenever image
// changes.". The group is whole here: its controls, its handlers (the enabling, the
// number checks with the stored values brought back, the day's range by its unit),
// and the rules that hold a schedule to what its controls can show, part by part, as
// the page's binding table shows, reads and mends them (Optionbindings.h).
#include <windows.h>

#include <string>

#include "Boundrow.h"
#include "ComCtrls.h"
#include "RadioButton.h"
#include "StdCtrls.h"

class CChangeFrequency;

class TFrequencyGroup {
public:
    // The count runs 1..maxCount; sameAsImage is the caption of a fourth button ("" for
    // none), chosen as designed; stored is the schedule of the copies, whose amount and
    // day count a bad number brings back.
    TFrequencyGroup(int maxCount, std::string sameAsImage, const CChangeFrequency& stored);

    classlib::TGroupBox* Group = nullptr;
    classlib::TRadioButton *StartupRB = nullptr, *PeriodicalRB = nullptr, *SpecifiedDayRB = nullptr,
                           *SameAsImageRB = nullptr;  // the last only when asked for
    classlib::TEdit* CountEdit = nullptr;
    classlib::TUpDown* CountUD = nullptr;
    classlib::TComboBox* PeriodUnitCB = nullptr;  // "Day", "Week", "Month"
    classlib::TComboBox* DayUnitCB = nullptr;     // "Week", "Month"
    classlib::TEdit* DayEdit = nullptr;
    classlib::TUpDown* DayUD = nullptr;

    // The group at its place in parent, captioned "Change &Frequency: " with the hint,
    // its handlers bound.
    void Make(classlib::TControl* parent, const RECT& place, const std::string& hint);

    // A schedule's parts in the order they are shown: the type's button (PERIODICAL
    // the first "Every", SPECIFIEDDAY the second, SAMEASIMAGE the fourth when there is
    // one, anything else "Start up."), the period's amount (1..maxCount) and unit
    // (WEEK, MONTH, else Day), the day's unit (MONTH, else Week; the day's range and
    // check follow) and count (1..7, or 1..30 for Month; the enabling follows). Each
    // part is shown held to its rule, read back (the type STARTUP when no button is
    // chosen), and held to it without the controls (the day count after the unit).
    enum TPart { fpType, fpAmount, fpPeriodUnit, fpDayUnit, fpDayCount };
    void Show(TPart part, const CChangeFrequency& schedule) const;
    void Read(TPart part, CChangeFrequency& schedule) const;
    void Mend(TPart part, CChangeFrequency& schedule) const;
    // Tests: a user's change of the part's control to another valid value.
    TUserChange Change(TPart part) const;
    // The whole schedule, part by part.
    void Show(const CChangeFrequency& schedule) const;
    void Read(CChangeFrequency& schedule) const;
    void Mend(CChangeFrequency& schedule) const;

    // The handlers. The count edit, its up-down and the unit box enabled exactly
    // while the first "Every" is chosen; the day's unit box, edit and up-down while the
    // second is.
    void Enable() const;
    // Leaving the count edit: the number box rule with the stored amount.
    void CheckCount() const;
    // The day's unit changed: the day runs to 7 for "Week", to 30 for "Month"; then the
    // day check.
    void DayUnitChanged() const;
    // Leaving the day edit: the number box rule with the stored day count.
    void CheckDay() const;

private:
    int maxCount_;
    std::string sameAsImage_;
    const CChangeFrequency& stored_;
};
