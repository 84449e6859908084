/*
 * Checks that DateTimeToStr drops a midnight time and gives an empty string past MaxDateTime, and
 * that a system file time converts to local time near Now().
 */
#include "DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace classlib;

TEST(DateTime, DateTimeToStrLeavesOutMidnight) {
    const TDateTime day = EncodeDate(2024, 3, 5);
    const std::string date = DateTimeToStr(day);
    const std::string full = DateTimeToStr(day + EncodeTime(14, 7, 9, 0));
    ASSERT_FALSE(date.empty());
    EXPECT_NE(std::string::npos, date.find("2024")) << date;
    EXPECT_EQ(std::string::npos, date.find(':')) << date;
    // The full text must be the date-only text, one space, then the time.
    EXPECT_EQ(date + " ", full.substr(0, date.size() + 1)) << full;
    EXPECT_NE(std::string::npos, full.find("07")) << full;
    EXPECT_NE(std::string::npos, full.find("09")) << full;
    // One past MaxDateTime is out of range and formats as an empty string.
    EXPECT_EQ("", DateTimeToStr(MaxDateTime + 1));
}

TEST(DateTime, FileTimesReadAsLocalTime) {
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    // Values count in days, so 5.0 / 86400.0 is a five-second tolerance.
    EXPECT_LT(std::fabs(FileTimeToDateTime(now) - Now()), 5.0 / 86400.0);
}
