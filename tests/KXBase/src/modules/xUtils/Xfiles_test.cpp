#include "Xfiles.h"

#include <gtest/gtest.h>

TEST(Xfiles, PathWithSlashEndsANonEmptyPathInTheSeparator) {
    const struct {
        const char* path;
        char separator;
        const char* expected;
    } cases[] = {
        {"C:\\Zelvo", '\\', "C:\\Zelvo\\"},
        {"C:\\Zelvo\\", '\\', "C:\\Zelvo\\"},
        {"", '\\', ""},
        {"config/", '/', "config/"},
        {"config\\", '/', "config\\/"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, PathWithSlash(c.path, c.separator)) << c.path;
    EXPECT_EQ("images\\", PathWithSlash("images"));
}
