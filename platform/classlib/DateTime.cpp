/*
 * Converts between calendar dates, clock times and TDateTime, a count of days from 30 December
 * 1899 whose fraction is the time of day. Encoding validates its fields, counts days from 1
 * January 0001 and shifts by kEpochOffset. Decoding reverses this with 400-, 100- and 4-year
 * cycles. Now reads a replaceable clock, and the text and file-time conversions are built on the
 * encode and decode pair.
 */
#include "DateTime.h"

#include <windows.h>

#include <cmath>

#include "Exceptions.h"

namespace classlib {

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
    static const int days[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : days[month];
}

bool IsValidDate(int year, int month, int day) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month);
}

// A function-local static, so the clock exists before any caller uses it. It stays empty, and Now
// falls back to the system time, until SetClockForTesting installs one.
std::function<TDateTime()>& Clock() {
    static std::function<TDateTime()> clock;
    return clock;
}

TDateTime SystemNow() {
    SYSTEMTIME st;
    GetLocalTime(&st);
    return EncodeDate(st.wYear, st.wMonth, st.wDay) +
           EncodeTime(st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
}

// Days from 1 January 0001 to the given date (proleptic Gregorian), 0-based.
long long DaysFromCivil(int y, int m, int d) {
    long long days = 0;
    const long long py = y - 1;
    // Days in all whole years before y, leap days included. For y = 1, py is 0 and this gives 0.
    days = py * 365 + py / 4 - py / 100 + py / 400;
    // Days before each month, indexed by month 1 to 12; column 0 is unused.
    static const int before[2][13] = {{0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
                                      {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335}};
    days += before[IsLeapYear(y) ? 1 : 0][m] + d - 1;
    return days;
}

// Day 0 of TDateTime (30 Dec 1899) counted from 1 January 0001.
constexpr long long kEpochOffset = 693594;

}  // namespace

void SetClockForTesting(std::function<TDateTime()> clock) { Clock() = std::move(clock); }

TDateTime Now() { return Clock() ? Clock()() : SystemNow(); }

TDateTime Date() { return std::floor(Now()); }

bool TryEncodeDate(int year, int month, int day, TDateTime& result) {
    if (!IsValidDate(year, month, day)) return false;
    // For 30 December 1899, DaysFromCivil gives 693593, and 693593 - 693594 + 1 yields 0.
    result = static_cast<TDateTime>(DaysFromCivil(year, month, day) - kEpochOffset + 1);
    return true;
}

TDateTime EncodeDate(int year, int month, int day) {
    TDateTime r = 0;
    if (!TryEncodeDate(year, month, day, r)) throw EConvertError("Invalid argument to date encode");
    return r;
}

TDateTime EncodeTime(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999)
        throw EConvertError("Invalid argument to time encode");
    return (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + millisecond) / 86400000.0;
}

bool IsRepresentable(TDateTime value) {
    return std::isfinite(value) && value >= MinDateTime && value < MaxDateTime;
}

void DecodeDate(TDateTime value, int& year, int& month, int& day) {
    if (!IsRepresentable(value)) throw EConvertError("Invalid argument to date decode");
    // Floor, not truncation, so a negative value with a time part still lands on its own calendar
    // day.
    long long n = static_cast<long long>(std::floor(value)) + kEpochOffset - 1;  // days since 0001-01-01
    int y = static_cast<int>(n / 146097) * 400 + 1;
    n %= 146097;
    int c = static_cast<int>(n / 36524);
    // The last day of a 400-year cycle gives n / 36524 == 4. Clamping keeps it in the fourth
    // century as that century's extra day.
    if (c == 4) c = 3;
    y += c * 100;
    n -= c * 36524LL;
    y += static_cast<int>(n / 1461) * 4;
    n %= 1461;
    int k = static_cast<int>(n / 365);
    // Likewise, day 366 of a leap year gives k == 4, and clamping keeps it in the fourth year.
    if (k == 4) k = 3;
    y += k;
    n -= k * 365LL;
    int m = 1;
    while (n >= DaysInMonth(y, m)) n -= DaysInMonth(y, m++);
    year = y;
    month = m;
    day = static_cast<int>(n) + 1;
}

void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond) {
    if (!IsRepresentable(value)) throw EConvertError("Invalid argument to time decode");
    // The time is the magnitude of the fraction, so negative values give the same hours as
    // positive ones.
    const double frac = std::fabs(value - std::trunc(value));
    long long ms = std::llround(frac * 86400000.0);
    // A fraction just below 1 rounds to 86400000; clamping keeps the result at 23:59:59.999
    // instead of hour 24.
    if (ms >= 86400000) ms = 86399999;
    hour = static_cast<int>(ms / 3600000);
    minute = static_cast<int>(ms / 60000 % 60);
    second = static_cast<int>(ms / 1000 % 60);
    millisecond = static_cast<int>(ms % 1000);
}

int DayOfWeek(TDateTime value) {
    // 30 December 1899 was a Saturday (7).
    long long d = static_cast<long long>(std::floor(value));
    // Day 0 gives ((-1 % 7) + 7) % 7 = 6, returned as 7. The double modulo keeps days before 1899
    // in range.
    long long r = ((d - 1) % 7 + 7) % 7;  // 0 = Sunday
    return static_cast<int>(r) + 1;
}

std::string DateTimeToStr(TDateTime value) {
    if (!IsRepresentable(value)) return std::string();
    SYSTEMTIME st = {};
    int year, month, day, hour, minute, second, millisecond;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, millisecond);
    st.wYear = static_cast<WORD>(year);
    st.wMonth = static_cast<WORD>(month);
    st.wDay = static_cast<WORD>(day);
    st.wHour = static_cast<WORD>(hour);
    st.wMinute = static_cast<WORD>(minute);
    st.wSecond = static_cast<WORD>(second);
    char date[128] = {}, time[128] = {};
    if (!GetDateFormatA(LOCALE_USER_DEFAULT, DATE_SHORTDATE, &st, nullptr, date, sizeof date)) return std::string();
    std::string text = date;
    // The time is omitted only at exact midnight; milliseconds are ignored here and are never
    // formatted.
    if (hour == 0 && minute == 0 && second == 0) return text;
    if (GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &st, nullptr, time, sizeof time)) text += std::string(" ") + time;
    return text;
}

TDateTime FileTimeToDateTime(const FILETIME& fileTime) {
    FILETIME local;
    SYSTEMTIME st;
    // Converts UTC to local time first. A failed conversion, like an invalid date, yields 0.
    if (!FileTimeToLocalFileTime(&fileTime, &local) || !FileTimeToSystemTime(&local, &st)) return 0;
    TDateTime date = 0;
    if (!TryEncodeDate(st.wYear, st.wMonth, st.wDay, date)) return 0;
    return date + EncodeTime(st.wHour, st.wMinute, st.wSecond, st.wMilliseconds);
}

}  // namespace classlib
