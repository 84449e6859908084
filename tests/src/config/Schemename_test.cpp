// The check a scheme name passes before it becomes a file name.
#include "Schemename.h"

#include <gtest/gtest.h>

// Each name is checked alone; the streamed name shows which entry failed.
TEST(SchemeName, PlainFileNamesOnly) {
    // Names that only resemble device names (COM10, LPT0, console, Con men) pass, as do dots
    // inside or at the end and non-ASCII bytes.
    for (const char* good : {"Default", "Scheme3", "(None)", "(NoName)", "my pics 2", "a.b", "...", "Con men",
                             "COM10", "LPT0", "console", "x.", "\xE9t\xE9"})
        EXPECT_TRUE(IsValidSchemeName(good)) << good;
    // Device names fail in any case, with an extension, or followed by spaces.
    for (const char* bad : {"", ".", "..", "..\\..\\x", "a\\b", "a/b", "C:x", "a*", "a?", "a\"b", "<a>", "a|b",
                            "tab\there", "line\nbreak", "del\x7F", "CON", "con", "Nul", "nul.txt", "PRN.ims",
                            "AUX", "COM1", "com9.x", "LPT1", "lpt9", "CON .x", "NUL  ", "CONIN$", "conout$"})
        EXPECT_FALSE(IsValidSchemeName(bad)) << bad;
}
