#include "Timeperiod.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::Place;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "TimePeriod";

const Members<CTimePeriod>& Table() {
    static const Members<CTimePeriod> t = Members<CTimePeriod>()
        .Integer("Amount", &CTimePeriod::Amount, 1, Place::Attribute)
        .Enumeration("Unit", &CTimePeriod::Unit, CTimeUnit::tuSecond, Place::Attribute);
    return t;
}
}  // namespace

CTimePeriod::CTimePeriod() { ResetToDefault(); }

CTimePeriod::CTimePeriod(int amount, std::uint32_t unit) : Amount(amount) { Unit.Value = unit; }

void CTimePeriod::ResetToDefault() { Table().ResetToDefaults(*this); }

void CTimePeriod::Assign(const CTimePeriod& other) {
    if (&other == this) return;
    Amount = other.Amount;
    Unit.Value = other.Unit.Value;
}

bool CTimePeriod::LoadFromXMLElement(const TiXmlElement* element) {
    return Table().LoadElement(element, kElement, VersionRule::Absent, *this, ErrMsg);
}

void CTimePeriod::SaveToXMLElement(TiXmlElement* node) const {
    Table().SaveElement(*this, node, kElement, VersionRule::Absent);
}
