#include "Xutils.h"

#include <gtest/gtest.h>

#include <climits>

TEST(Xutils, HexToIntCountsEveryOtherCharacterAsZeroAndWraps) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"ff", 255},
        {"FF", 255},
        {"0x10", 16},
        {"", 0},
        {"1G", 16},
        {"\xE9" "1", 1},
        {"7FFFFFFF", INT_MAX},
        {"80000000", INT_MIN},
        {"FFFFFFFF", -1},
        // Only the last eight characters count.
        {"123456789", 0x23456789},
        {"fffffffffffffffffffff", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, HexToInt(c.text)) << c.text;
}
