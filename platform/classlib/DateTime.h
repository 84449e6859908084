#pragma once
// TDateTime: days since 30 December 1899 as a floating-point number, the fraction
// being the time of day. The clock is a seam: tests put a fixed "now" in its place.
#include <windows.h>

#include <functional>
#include <string>

namespace classlib {

using TDateTime = double;

// The range the class library can represent: 1 January 0001 to 31 December 9999.
constexpr TDateTime MinDateTime = -693593.0;
constexpr TDateTime MaxDateTime = 2958466.0;  // exclusive: midnight after 31 Dec 9999

TDateTime Now();   // local time, from the clock
TDateTime Date();  // Now() without its time of day

// Replaces the clock (nullptr restores the system clock).
void SetClockForTesting(std::function<TDateTime()> clock);

// Raise EConvertError for a date or time that does not exist.
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int millisecond);
bool TryEncodeDate(int year, int month, int day, TDateTime& result);
// Raises EConvertError when the value lies outside MinDateTime..MaxDateTime or is not finite.
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& millisecond);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime value);
// True for a finite value inside the representable range.
bool IsRepresentable(TDateTime value);

// The standard text form: the user's short date, a blank and the user's time; the
// time is left out at midnight. "" for a value outside the representable range.
std::string DateTimeToStr(TDateTime value);
// A file time (UTC, as the file system keeps it) as local date and time; 0 when it
// cannot be converted.
TDateTime FileTimeToDateTime(const FILETIME& fileTime);

}  // namespace classlib
