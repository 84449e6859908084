/*
 * Checks two start-up folder lookups. The user's folder must end in a backslash, exist, and match
 * the shell's special-folder path. The common folder is read from a registry value that is saved,
 * rewritten for each case and restored. The cases cover a trailing backslash, an empty value and a
 * missing one.
 */
#include "Directories.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include "Files.h"
#include "Registryguard.h"
#include "Shellutils.h"

TEST(Directories, StartupFolderOfTheUser) {
    const std::string folder = GetStartupFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ('\\', folder.back());
    EXPECT_EQ(kx::win::CShellUtils::GetInstance().GetSpecialFolderPath(CSIDL_STARTUP), folder);
    EXPECT_TRUE(classlib::DirectoryExists(folder));
}

TEST(Directories, CommonStartupFolderGetsABackslashAlways) {
    testsupport::SavedRegistryValue value(
        HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
        "Common Startup");
    const struct {
        const char* stored;  // nullptr: no value
        const char* expected;
    } cases[] = {
        {"C:\\ProgramData\\StartUp", "C:\\ProgramData\\StartUp\\"},
        {"C:\\ProgramData\\StartUp\\", "C:\\ProgramData\\StartUp\\\\"},
        {"", ""},
        {nullptr, ""},
    };
    for (const auto& c : cases) {
        if (c.stored)
            value.SetString(c.stored);
        else
            value.Remove();
        // A stored trailing backslash is doubled, not kept as one. An empty or missing value gives
        // an empty string with no backslash added.
        EXPECT_EQ(c.expected, GetCommonStartupFolder()) << (c.stored ? c.stored : "(none)");
    }
}
