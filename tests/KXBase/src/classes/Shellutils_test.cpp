#include "Shellutils.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include "Files.h"
#include "Strings.h"

using kx::win::CShellUtils;

TEST(Shellutils, SpecialFoldersEndInOneBackslash) {
    CShellUtils& shell = CShellUtils::GetInstance();
    EXPECT_EQ(&shell, &CShellUtils::GetInstance());
    // Wine gives these without a trailing backslash.
    for (int folder : {CSIDL_STARTUP, CSIDL_COMMON_STARTUP, CSIDL_WINDOWS, CSIDL_DESKTOPDIRECTORY}) {
        const std::string path = shell.GetSpecialFolderPath(folder);
        ASSERT_GE(path.size(), 4u) << folder;
        EXPECT_EQ('\\', path.back()) << path;
        EXPECT_NE('\\', path[path.size() - 2]) << path;
        EXPECT_TRUE(classlib::DirectoryExists(path)) << path;
    }
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    EXPECT_TRUE(classlib::SameText(std::string(windows) + "\\", shell.GetSpecialFolderPath(CSIDL_WINDOWS)));
}

TEST(Shellutils, FoldersWithoutAPathGiveEmptyText) {
    EXPECT_EQ("", CShellUtils::GetInstance().GetSpecialFolderPath(0xFF));         // unknown
    EXPECT_EQ("", CShellUtils::GetInstance().GetSpecialFolderPath(CSIDL_DRIVES));  // virtual
}

TEST(Shellutils, MinimizeAllReachesTheShellObject) {
    // Wine's MinimizeAll does nothing (E_NOTIMPL); what counts is the object and the
    // interface the call goes through.
    EXPECT_TRUE(CShellUtils::GetInstance().MinimizeAllWindows());
}
