#pragma once
// CSpecifiedDay: a day of the week (Unit WEEK) or of the month (Unit MONTH) on
// which a schedule changes. Kept as <SpecifiedDay Unit=".." DayCount=".." />.
#include <cstdint>

#include "Tableserializable.h"
#include "Timeunit.h"

class CSpecifiedDay : public ATableSerializable<CSpecifiedDay> {
public:
    CTimeUnit Unit;
    int DayCount = 1;

    CSpecifiedDay();  // WEEK, 1
    CSpecifiedDay(std::uint32_t unit, int dayCount);

    // The member table: names, kinds, defaults and order in the file.
    static const xmlmembers::Members<CSpecifiedDay>& Table();
};

// Made once, in the class's own unit.
extern template class ATableSerializable<CSpecifiedDay>;
