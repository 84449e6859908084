#include "OSError.h"

#include <gtest/gtest.h>

#include "Exceptions.h"

TEST(OSError, RaisesTheCodeWithTheSystemsMessage) {
    try {
        SetLastError(ERROR_FILE_NOT_FOUND);
        classlib::RaiseLastOSError();
        FAIL() << "no exception";
    } catch (const classlib::EOSError& e) {
        EXPECT_EQ(static_cast<unsigned long>(ERROR_FILE_NOT_FOUND), e.ErrorCode());
        EXPECT_EQ(0u, e.Message().find("System error 2: ")) << e.Message();
        EXPECT_GT(e.Message().size(), std::string("System error 2: ").size());
    }
    try {
        classlib::RaiseLastOSError(0x2FFFFFFF);
    } catch (const classlib::EOSError& e) {
        EXPECT_EQ("System error 805306367", e.Message());
    }
}
