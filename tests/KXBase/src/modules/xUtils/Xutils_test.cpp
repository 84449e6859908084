#include "Xutils.h"

#include <gtest/gtest.h>

#include <windows.h>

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

TEST(Xutils, SystemErrorMessageIsTheSystemsTextOrNothing) {
    for (unsigned long code : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_PATH_NOT_FOUND}) {
        const std::string text = SystemErrorMessage(code);
        EXPECT_FALSE(text.empty()) << code;
        // The system's own line break is not part of it.
        EXPECT_EQ(std::string::npos, text.find_first_of("\r\n")) << code << ": " << text;
    }
    EXPECT_NE(SystemErrorMessage(ERROR_FILE_NOT_FOUND), SystemErrorMessage(ERROR_ACCESS_DENIED));
    // A code the system has no message for.
    EXPECT_EQ("", SystemErrorMessage(0x2000ABCDul));
}
