#pragma once
// CTimeUnit: the time unit of a schedule period or day, stored as an upper-case word.
// The stored word of 9 is "CENTRY": files hold it so, and CENTURY is not read.
#include <cstdint>
#include <string>

class CTimeUnit {
public:
    enum : std::uint32_t {
        tuMillisecond = 0, tuSecond = 1, tuMinute = 2, tuHour = 3, tuDay = 4, tuWeek = 5,
        tuMonth = 6, tuYear = 7, tuDecade = 8, tuCentury = 9, tuMillennium = 10
    };

    // Set by the holder, which keeps the default; 0 only so that it is never read
    // undefined.
    std::uint32_t Value = 0;

    virtual std::string ToString() const;
    virtual bool FromString(const std::string& text);
    virtual ~CTimeUnit() = default;
};
