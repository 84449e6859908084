/*
 * Gives SpecifiedDay its member table, Unit and DayCount as attributes defaulting to WEEK and 1;
 * the default constructor resets to these, while the two-value constructor sets both members
 * directly.
 */
#include "Specifiedday.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::Place;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "SpecifiedDay";
}  // namespace

const Members<CSpecifiedDay>& CSpecifiedDay::Table() {
    static const Members<CSpecifiedDay> t = Members<CSpecifiedDay>(kElement, VersionRule::Absent)
        .Enumeration("Unit", &CSpecifiedDay::Unit, CTimeUnit::tuWeek, Place::Attribute)
        .Integer("DayCount", &CSpecifiedDay::DayCount, 1, Place::Attribute);
    return t;
}

template class ATableSerializable<CSpecifiedDay>;

CSpecifiedDay::CSpecifiedDay() { ResetToDefault(); }

CSpecifiedDay::CSpecifiedDay(std::uint32_t unit, int dayCount) : DayCount(dayCount) { Unit.Value = unit; }
