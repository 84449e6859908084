#pragma once
// CTimePeriod: an amount of a time unit; the period of a change schedule and the
// screen saver's wait time. Kept as <TimePeriod Amount=".." Unit=".." />.
#include <cstdint>

#include "Tableserializable.h"
#include "Timeunit.h"

class CTimePeriod : public ATableSerializable<CTimePeriod> {
public:
    int Amount = 1;
    CTimeUnit Unit;

    CTimePeriod();  // 1 SECOND
    CTimePeriod(int amount, std::uint32_t unit);

    void SetUnit(std::uint32_t unit) { Unit.Value = unit; }

    // The member table: names, kinds, defaults and order in the file.
    static const xmlmembers::Members<CTimePeriod>& Table();
};

// Made once, in the class's own unit.
extern template class ATableSerializable<CTimePeriod>;
