/*
 * Maps CChangeFrequency to the ChangeFrequency element. Type is stored as a word, and the period
 * and specified-day settings nest as child elements with their own defaults. SetDailyDefault sets
 * the fields directly, not through the table.
 */
#include "Changefrequency.h"

#include "Strings.h"
#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "ChangeFrequency";
const char* const kStartup = "STARTUP";
const char* const kPeriodical = "PERIODICAL";
const char* const kSpecifiedDay = "SPECIFIEDDAY";
const char* const kSameAsImage = "SAMEASIMAGE";
}  // namespace

const Members<CChangeFrequency>& CChangeFrequency::Table() {
    static const Members<CChangeFrequency> t = Members<CChangeFrequency>(kElement, VersionRule::Absent)
        .TypeNumber("Type", &CChangeFrequency::Type, CChangeFrequency::TypeToString,
                    CChangeFrequency::TypeFromString, CChangeFrequency::cfStartup)
        .Embedded<CTimePeriod>("TimePeriod", &CChangeFrequency::TimePeriod,
                               [](CTimePeriod& p) { p.ResetToDefault(); })
        .Embedded<CSpecifiedDay>("SpecifiedDay", &CChangeFrequency::SpecifiedDay,
                                 [](CSpecifiedDay& d) { d.ResetToDefault(); });
    return t;
}

template class ATableSerializable<CChangeFrequency>;

CChangeFrequency::CChangeFrequency() { ResetToDefault(); }

std::string CChangeFrequency::TypeToString(int type) {
    switch (type) {
        case cfStartup: return kStartup;
        case cfPeriodical: return kPeriodical;
        case cfSpecifiedDay: return kSpecifiedDay;
        // Any unknown number, negative ones included, is written as SAMEASIMAGE, so it is read
        // back as cfSameAsImage (3) and not as the number it had.
        default: return kSameAsImage;
    }
}

int CChangeFrequency::TypeFromString(const std::string& text) {
    const std::string upper = classlib::UpperCase(text);
    if (upper == kPeriodical) return cfPeriodical;
    if (upper == kSpecifiedDay) return cfSpecifiedDay;
    if (upper == kSameAsImage) return cfSameAsImage;
    // The empty text and any misspelling fall through to here. STARTUP itself needs no test.
    return cfStartup;
}

void CChangeFrequency::SetDailyDefault(int type) {
    Type = type;
    TimePeriod.Amount = 1;
    TimePeriod.SetUnit(CTimeUnit::tuDay);
    // A week unit with DayCount 1 is checked by IsChangeDue against the library's DayOfWeek of
    // today.
    SpecifiedDay.Unit.Value = CTimeUnit::tuWeek;
    SpecifiedDay.DayCount = 1;
}
