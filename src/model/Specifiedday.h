#pragma once
// CSpecifiedDay: a day of the week (Unit WEEK) or of the month (Unit MONTH) on
// which a schedule changes. Kept as <SpecifiedDay Unit=".." DayCount=".." />.
#include <cstdint>

#include "Timeunit.h"
#include "Xmlserialize.h"

class CSpecifiedDay : public AXMLSerializable {
public:
    CTimeUnit Unit;
    int DayCount = 1;

    CSpecifiedDay();  // WEEK, 1
    CSpecifiedDay(std::uint32_t unit, int dayCount);

    void ResetToDefault();
    void Assign(const CSpecifiedDay& other);

    bool LoadFromXMLElement(const TiXmlElement* element) override;
    void SaveToXMLElement(TiXmlElement* node) const override;
};
