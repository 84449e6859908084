#pragma once
// Time helpers of the base library: seconds, clock parts and time-stamp conversion.
#include <cstdint>
#include <string>

#include "DateTime.h"

// The date-time (seconds - 28800) seconds after 1970-01-01 00:00: a time stamp read
// eight hours earlier than its plain conversion.
classlib::TDateTime TimeT_To_DateTime(long long seconds);
int TimeToSecond(int hours, int minutes, int seconds);
// seconds / 3600, the minutes and the seconds left over (each cut to 16 bits).
void SecondToTime(unsigned seconds, std::uint16_t& hours, std::uint16_t& minutes, std::uint16_t& secs);
// The non-zero parts of SecondToTime, each as at least two digits, a blank, its unit
// word in Traditional Chinese (code page 950) and a blank; "" for 0.
std::string SecondToTimeStr(unsigned seconds);
