// Resources read from the running program (the test program carries a few) and
// from another module.
#include "Resources.h"

#include <gtest/gtest.h>

TEST(Resources, ReadsTheBytesOfANamedOrNumberedResource) {
    EXPECT_EQ(classlib::ReadResourceBytes("ZELVOTESTDATA", RT_RCDATA), "resource bytes");
    EXPECT_EQ(classlib::ReadResourceBytes(MAKEINTRESOURCEA(7), RT_RCDATA), std::string("\1\0\2\0\3\0", 6));
    EXPECT_EQ(classlib::ReadResourceBytes("ZELVOTESTDATA", RT_RCDATA, GetModuleHandleA(nullptr)), "resource bytes");
}

TEST(Resources, AMissingResourceRaisesWithItsName) {
    const struct { LPCSTR name; LPCSTR type; const char* message; } cases[] = {
        {"NOSUCHDATA", RT_RCDATA, "Resource NOSUCHDATA not found"},
        {MAKEINTRESOURCEA(8), RT_RCDATA, "Resource #8 not found"},
        {"ZELVOTESTDATA", RT_BITMAP, "Resource ZELVOTESTDATA not found"},  // another type
    };
    for (const auto& c : cases) {
        try {
            classlib::ReadResourceBytes(c.name, c.type);
            ADD_FAILURE() << c.message;
        } catch (const classlib::EResNotFound& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // Another module's resources are its own.
    EXPECT_THROW(classlib::ReadResourceBytes("ZELVOTESTDATA", RT_RCDATA, GetModuleHandleA("kernel32.dll")),
                 classlib::EResNotFound);
}
