/*
 * Converts between seconds and clock parts. TimeT_To_DateTime turns seconds into a TDateTime day
 * count after an eight-hour shift. SecondToTimeStr formats the parts from SecondToTime, each with
 * its unit word.
 */
#include "Xtimes.h"

#include "Strings.h"

namespace {
// 1970-01-01 as a TDateTime.
constexpr double kUnixEpoch = 25569.0;
constexpr long long kShiftSeconds = 8 * 3600;
}  // namespace

classlib::TDateTime TimeT_To_DateTime(long long seconds) {
    // Days are seconds / 86400 counted from day 25569: 28800 seconds give 25569.0, which is
    // 1970-01-01 00:00.
    return kUnixEpoch + static_cast<double>(seconds - kShiftSeconds) / 86400.0;
}

int TimeToSecond(int hours, int minutes, int seconds) { return hours * 3600 + minutes * 60 + seconds; }

void SecondToTime(unsigned seconds, std::uint16_t& hours, std::uint16_t& minutes, std::uint16_t& secs) {
    hours = static_cast<std::uint16_t>(seconds / 3600);
    minutes = static_cast<std::uint16_t>(seconds % 3600 / 60);
    secs = static_cast<std::uint16_t>(seconds % 60);
}

std::string SecondToTimeStr(unsigned seconds) {
    // Big5 bytes of the unit words hours, minutes, seconds.
    static const char* const kUnits[] = {"\xA4\x70\xAE\xC9", "\xA4\xC0", "\xAC\xED"};
    std::uint16_t parts[3];
    SecondToTime(seconds, parts[0], parts[1], parts[2]);
    std::string text;
    for (int i = 0; i < 3; ++i)
        if (parts[i] != 0) text += classlib::Format("%-.2d ", parts[i]) + kUnits[i] + " ";
    return text;
}
