#pragma once
// CTimePeriod: an amount of a time unit; the period of a change schedule and the
// screen saver's wait time. Kept as <TimePeriod Amount=".." Unit=".." />.
#include <cstdint>

#include "Timeunit.h"
#include "Xmlserialize.h"

class CTimePeriod : public AXMLSerializable {
public:
    int Amount = 1;
    CTimeUnit Unit;

    CTimePeriod();  // 1 SECOND
    CTimePeriod(int amount, std::uint32_t unit);

    void ResetToDefault();
    // Both members; the error text stays.
    void Assign(const CTimePeriod& other);
    void SetUnit(std::uint32_t unit) { Unit.Value = unit; }

    bool LoadFromXMLElement(const TiXmlElement* element) override;
    void SaveToXMLElement(TiXmlElement* node) const override;
};
