/*
 * Tests SetDefaultScreenSaver against the real system.ini entry and ScreenSaveActive switch.
 * SavedSaverSettings puts both back afterwards, and the switch is forced to "0" first so a "1" can
 * only come from the call.
 */
#include "Screensaversetup.h"

#include <gtest/gtest.h>

#include "Installerguards.h"
#include "ScratchDir.h"

using namespace installertest;

TEST(Screensaversetup, EntersTheShortPathAndSwitchesSavingOn) {
    SavedSaverSettings saved;
    saved.SetActive("0");
    testsupport::ScratchDir dir;
    // The space gives the folder a short name unlike its long one, so the entry check can tell
    // which form was written.
    const std::string folder = dir.File("Long Folder Name");
    ASSERT_TRUE(CreateDirectoryA(folder.c_str(), nullptr));
    const std::string saver = folder + "\\zelvoscr.scr";
    dir.Write("Long Folder Name\\zelvoscr.scr", "saver");
    char expected[MAX_PATH] = {};
    ASSERT_NE(0u, GetShortPathNameA(saver.c_str(), expected, MAX_PATH));
    ASSERT_NE(saver, expected);  // the folder has a short name of its own

    std::vector<std::string> problems;
    EXPECT_TRUE(SetDefaultScreenSaver(saver, problems));
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(expected, SaverEntry());
    EXPECT_EQ("1", ScreenSaveActive());
}

TEST(Screensaversetup, AMissingSaverChangesNothing) {
    SavedSaverSettings saved;
    saved.SetActive("0");
    // A known earlier entry, so the test can see that it survives the failed call.
    SetSaverEntry("C:\\OLDSAVER.SCR");
    testsupport::ScratchDir dir;
    std::vector<std::string> problems;
    EXPECT_FALSE(SetDefaultScreenSaver(dir.File("zelvoscr.scr"), problems));
    ASSERT_EQ(1u, problems.size());
    EXPECT_NE(std::string::npos, problems[0].find(dir.File("zelvoscr.scr"))) << problems[0];
    EXPECT_EQ("C:\\OLDSAVER.SCR", SaverEntry());
    EXPECT_EQ("0", ScreenSaveActive());
}
