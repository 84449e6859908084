#pragma once
// The change-frequency choice of the option tabs (images and proverbs): in a group
// box, "Start up.", "Every" N Day/Week/Month "(s) when start up.", "Every" Week/Month
// "of" D "(th)  day when start up." and, for the proverbs, "Change whenever image
// changes.". A page holds one group, makes it, shows and reads a CChangeFrequency
// through it and binds its handlers to the group's controls and routines, giving its
// own count range and the stored values that a bad number brings back.
#include <string>

#include "ComCtrls.h"
#include "RadioButton.h"
#include "StdCtrls.h"

class CChangeFrequency;

class TFrequencyGroup {
public:
    classlib::TGroupBox* Group = nullptr;
    classlib::TRadioButton *StartupRB = nullptr, *PeriodicalRB = nullptr, *SpecifiedDayRB = nullptr,
                           *SameAsImageRB = nullptr;  // the last only when asked for
    classlib::TEdit* CountEdit = nullptr;
    classlib::TUpDown* CountUD = nullptr;
    classlib::TComboBox* PeriodUnitCB = nullptr;  // "Day", "Week", "Month"
    classlib::TComboBox* DayUnitCB = nullptr;     // "Week", "Month"
    classlib::TEdit* DayEdit = nullptr;
    classlib::TUpDown* DayUD = nullptr;

    // The group at its place in parent, captioned "Change &Frequency: " with the hint;
    // the count runs 1..maxCount, the day 1..7. sameAsImage: the caption of a fourth
    // button ("" for none).
    void Make(classlib::TControl* parent, const RECT& place, const std::string& hint, int maxCount,
              const std::string& sameAsImage);

    // Shows the schedule: its type's button (PERIODICAL the first "Every", SPECIFIEDDAY
    // the second, SAMEASIMAGE the fourth when there is one, anything else "Start up."),
    // the period (amount; WEEK, MONTH, else Day), then the day's unit (MONTH, else
    // Week) with the day check, then its day count within the range; and the enabling.
    void Show(const CChangeFrequency& schedule, int storedDayCount) const;
    // The schedule the controls show: type by the chosen button (STARTUP when none),
    // period and day whatever the type.
    void Read(CChangeFrequency& schedule) const;

    // The count edit, its up-down and the unit box enabled exactly while the first
    // "Every" is chosen; the day's unit box, edit and up-down while the second is.
    void Enable() const;
    // Leaving the count edit: the number box rule with the stored amount.
    void CheckCount(int storedAmount) const;
    // The day's unit changed: the day runs to 7 for "Week", to 30 for "Month"; then the
    // day check.
    void DayUnitChanged(int storedDayCount) const;
    // Leaving the day edit: the number box rule with the stored day count.
    void CheckDay(int storedDayCount) const;
};
