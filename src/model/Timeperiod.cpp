/*
 * Defines the table that resets, loads and saves a period's Amount and Unit as attributes, with
 * defaults 1 and SECOND, and makes the class's base here once.
 */
#include "Timeperiod.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::Place;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "TimePeriod";
}  // namespace

const Members<CTimePeriod>& CTimePeriod::Table() {
    static const Members<CTimePeriod> t = Members<CTimePeriod>(kElement, VersionRule::Absent)
        .Integer("Amount", &CTimePeriod::Amount, 1, Place::Attribute)
        .Enumeration("Unit", &CTimePeriod::Unit, CTimeUnit::tuSecond, Place::Attribute);
    return t;
}

template class ATableSerializable<CTimePeriod>;

CTimePeriod::CTimePeriod() { ResetToDefault(); }

// Sets both members directly, without the table's defaults.
CTimePeriod::CTimePeriod(int amount, std::uint32_t unit) : Amount(amount) { Unit.Value = unit; }
