#pragma once
// CChangeFrequency: when a new image or proverb is due -- at every launcher run,
// after a period, on a given day, or together with the image.
#include <string>

#include "Specifiedday.h"
#include "Tableserializable.h"
#include "Timeperiod.h"

class CChangeFrequency : public ATableSerializable<CChangeFrequency> {
public:
    enum : int { cfStartup = 0, cfPeriodical = 1, cfSpecifiedDay = 2, cfSameAsImage = 3 };

    int Type = cfStartup;
    CTimePeriod TimePeriod;
    CSpecifiedDay SpecifiedDay;

    CChangeFrequency();  // STARTUP, 1 SECOND, WEEK 1

    // The holders' own default: the given type with a period of one day and the
    // first day of the week.
    void SetDailyDefault(int type);

    // "STARTUP", "PERIODICAL", "SPECIFIEDDAY", "SAMEASIMAGE"; any other value
    // also gives "SAMEASIMAGE".
    static std::string TypeToString(int type);
    // The word in any case; every other text gives STARTUP.
    static int TypeFromString(const std::string& text);

    // The member table: names, kinds, defaults and order in the file.
    static const xmlmembers::Members<CChangeFrequency>& Table();
};

// Made once, in the class's own unit.
extern template class ATableSerializable<CChangeFrequency>;
