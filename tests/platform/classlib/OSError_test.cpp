/*
 * Checks that RaiseLastOSError throws EOSError carrying the error code, with the message "System
 * error N: " followed by the system's own text, or just "System error N" when the system has none.
 * It also checks that SystemErrorMessage gives one line of text, or an empty string for an unknown
 * code.
 */
#include "OSError.h"

#include <gtest/gtest.h>

#include "Exceptions.h"

TEST(OSError, RaisesTheCodeWithTheSystemsMessage) {
    try {
        SetLastError(ERROR_FILE_NOT_FOUND);
        // Takes the code SetLastError just stored, so nothing that changes the thread's last error
        // may run between these two calls.
        classlib::RaiseLastOSError();
        FAIL() << "no exception";
    } catch (const classlib::EOSError& e) {
        EXPECT_EQ(static_cast<unsigned long>(ERROR_FILE_NOT_FOUND), e.ErrorCode());
        EXPECT_EQ(0u, e.Message().find("System error 2: ")) << e.Message();
        EXPECT_GT(e.Message().size(), std::string("System error 2: ").size());
    }
    try {
        // With a code the system has no text for, the message stops after the number, with no
        // colon: 0x2FFFFFFF is 805306367 in decimal.
        classlib::RaiseLastOSError(0x2FFFFFFF);
    } catch (const classlib::EOSError& e) {
        EXPECT_EQ("System error 805306367", e.Message());
    }
}

TEST(OSError, SystemErrorMessageIsTheSystemsTextOrNothing) {
    for (unsigned long code : {ERROR_FILE_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_PATH_NOT_FOUND}) {
        const std::string text = classlib::SystemErrorMessage(code);
        EXPECT_FALSE(text.empty()) << code;
        // The system's own line break is not part of it.
        EXPECT_EQ(std::string::npos, text.find_first_of("\r\n")) << code << ": " << text;
    }
    EXPECT_NE(classlib::SystemErrorMessage(ERROR_FILE_NOT_FOUND), classlib::SystemErrorMessage(ERROR_ACCESS_DENIED));
    // A code the system has no message for.
    EXPECT_EQ("", classlib::SystemErrorMessage(0x2000ABCDul));
}
