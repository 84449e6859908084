/*
 * Checks conversions between timestamps, day numbers and hour-minute-second parts, including the
 * text form, which leaves out parts that are zero.
 */
#include "Xtimes.h"

#include <gtest/gtest.h>

TEST(Xtimes, TimeStampsAreReadEightHoursEarlier) {
    // 28800 s is eight hours and gives exactly 25569.0; one day and twelve hours more adds 1.5.
    EXPECT_DOUBLE_EQ(25569.0, TimeT_To_DateTime(28800));
    EXPECT_DOUBLE_EQ(25570.5, TimeT_To_DateTime(28800 + 86400 + 43200));
    EXPECT_EQ(3725, TimeToSecond(1, 2, 5));
}

TEST(Xtimes, SecondsSplitIntoClockParts) {
    const struct {
        unsigned seconds;
        std::uint16_t h, m, s;
        const char* text;
    } cases[] = {
        {3725, 1, 2, 5, "01 \xA4\x70\xAE\xC9 02 \xA4\xC0 05 \xAC\xED "},
        {0, 0, 0, 0, ""},
        {59, 0, 0, 59, "59 \xAC\xED "},
        {7200, 2, 0, 0, "02 \xA4\x70\xAE\xC9 "},
        {360000, 100, 0, 0, "100 \xA4\x70\xAE\xC9 "},
    };
    for (const auto& c : cases) {
        // Each part is preset to 9, so a part the call fails to write shows up; 360000 s shows
        // that hours past 24 stay whole.
        std::uint16_t h = 9, m = 9, s = 9;
        SecondToTime(c.seconds, h, m, s);
        EXPECT_EQ(c.h, h) << c.seconds;
        EXPECT_EQ(c.m, m) << c.seconds;
        EXPECT_EQ(c.s, s) << c.seconds;
        EXPECT_EQ(c.text, SecondToTimeStr(c.seconds)) << c.seconds;
    }
}
