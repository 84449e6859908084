#include "Specifiedday.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::Place;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "SpecifiedDay";

const Members<CSpecifiedDay>& Table() {
    static const Members<CSpecifiedDay> t = Members<CSpecifiedDay>()
        .Enumeration("Unit", &CSpecifiedDay::Unit, CTimeUnit::tuWeek, Place::Attribute)
        .Integer("DayCount", &CSpecifiedDay::DayCount, 1, Place::Attribute);
    return t;
}
}  // namespace

CSpecifiedDay::CSpecifiedDay() { ResetToDefault(); }

CSpecifiedDay::CSpecifiedDay(std::uint32_t unit, int dayCount) : DayCount(dayCount) { Unit.Value = unit; }

void CSpecifiedDay::ResetToDefault() { Table().ResetToDefaults(*this); }

void CSpecifiedDay::Assign(const CSpecifiedDay& other) {
    if (&other == this) return;
    Unit.Value = other.Unit.Value;
    DayCount = other.DayCount;
}

bool CSpecifiedDay::LoadFromXMLElement(const TiXmlElement* element) {
    return Table().LoadElement(element, kElement, VersionRule::Absent, *this, ErrMsg);
}

void CSpecifiedDay::SaveToXMLElement(TiXmlElement* node) const {
    Table().SaveElement(*this, node, kElement, VersionRule::Absent);
}
