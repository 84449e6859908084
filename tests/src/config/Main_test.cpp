// The settings window's start: the install path for the screen saver and the offer
// of the start-up shortcut.
#include "Main.h"

#include <gtest/gtest.h>

#include "DialogWatch.h"
#include "Files.h"
#include "Prjenv.h"
#include "Registryguard.h"
#include "ScratchDir.h"
#include "Shellutils.h"
#include "Shortcuts.h"
#include "Strings.h"

namespace {

const char kQuestion[] =
    "There is no shortcut for \"Zelvo! changer\" in the startup menu,\n"
    "this will make \"Zelvo! changer\" have no chance to execute and\n"
    "change your desktop wallpaper at windows startup.\n\n"
    "Do you wish to add the shortcut and fix this problem now?";

class ProgramFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        kx::win::CShellUtils::GetInstance();  // COM, as the window's start has it
        CPrjEnv::SetModuleFileNameForTesting(program_.File("zelvocfg.exe"));
    }
    void TearDown() override { CPrjEnv::SetModuleFileNameForTesting(""); }
    testsupport::ScratchDir program_;
};

}  // namespace

TEST_F(ProgramFolderTest, InstallPathIsTheProgramFolderWithItsBackslash) {
    testsupport::SavedRegistryValue value(HKEY_LOCAL_MACHINE, "Software\\Brenlow\\Zelvo", "InstallPath");
    value.Remove();
    ASSERT_TRUE(WriteInstallPath());
    EXPECT_EQ(program_.Path(),
              testsupport::ReadRegistryString(HKEY_LOCAL_MACHINE, "Software\\Brenlow\\Zelvo", "InstallPath"));
}

TEST_F(ProgramFolderTest, StartupShortcutOffer) {
    testsupport::ScratchDir user, common;
    const std::string missing = user.File("no such folder\\");
    const struct {
        const char* what;
        std::string userFolder, commonFolder;
        bool userLink, commonLink;
        const char* answer;          // to the question; nullptr: no question expected
        bool made;                   // the link in the user folder afterwards
        const char* error;           // an error box expected after the question
    } rows[] = {
        {"only in the common folder", user.Path(), common.Path(), false, true, nullptr, false, nullptr},
        {"in the user folder", user.Path(), common.Path(), true, false, nullptr, true, nullptr},
        {"none, No", user.Path(), common.Path(), false, false, "No", false, nullptr},
        {"none, No again", user.Path(), common.Path(), false, false, "No", false, nullptr},
        {"no common folder, No", user.Path(), "", false, false, "No", false, nullptr},
        {"no user folder", "", common.Path(), false, false, nullptr, false, nullptr},
        {"no folders at all", "", "", false, false, nullptr, false, nullptr},
        {"user folder gone, Yes", missing, common.Path(), false, false, "Yes", false, "could not be created"},
        {"none, Yes", user.Path(), common.Path(), false, false, "Yes", true, nullptr},
    };
    for (const auto& r : rows) {
        DeleteFileA(user.File(kStartupShortcutName).c_str());
        DeleteFileA(common.File(kStartupShortcutName).c_str());
        if (r.userLink) user.Write(kStartupShortcutName, "a link");
        if (r.commonLink) common.Write(kStartupShortcutName, "a link");
        testsupport::DialogFilter any;
        any.caption = "";
        testsupport::DialogAnswerer answerer({r.answer ? r.answer : "No", "OK"}, any);
        CheckStartupShortcut(r.userFolder, r.commonFolder);
        const auto boxes = answerer.Dialogs();
        const size_t expected = (r.answer ? 1u : 0u) + (r.error ? 1u : 0u);
        ASSERT_EQ(expected, boxes.size()) << r.what;
        if (r.answer) {
            EXPECT_EQ("Warning", boxes[0].caption) << r.what;
            EXPECT_EQ(kQuestion, boxes[0].text) << r.what;
            EXPECT_EQ((std::vector<std::string>{"&Yes", "&No"}), boxes[0].buttons) << r.what;
        }
        if (r.error) {
            EXPECT_EQ("Error", boxes[1].caption) << r.what;
            EXPECT_NE(std::string::npos, boxes[1].text.find(missing + kStartupShortcutName)) << boxes[1].text;
            EXPECT_NE(std::string::npos, boxes[1].text.find(r.error)) << boxes[1].text;
        }
        EXPECT_EQ(r.made, classlib::FileExists(user.File(kStartupShortcutName))) << r.what;
        EXPECT_FALSE(classlib::FileExists(kStartupShortcutName)) << r.what;  // never a relative one
    }
    // Yes made a real shortcut to zelvo.exe of the install folder.
    testsupport::ShortcutFields fields;
    ASSERT_TRUE(testsupport::ReadShortcut(user.File(kStartupShortcutName), fields));
    EXPECT_TRUE(classlib::SameText(program_.File("zelvo.exe"), fields.path)) << fields.path;
    EXPECT_EQ("Zelvo! changer", fields.description);
}
