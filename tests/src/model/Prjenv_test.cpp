/*
 * Tests how CPrjEnv derives each program, config, scheme and data path from one install folder.
 * The install folder is normally the running module's folder. When the module's extension is .scr
 * in any case, the folder comes from the InstallPath registry value instead, with a backslash
 * added if it lacks one. An empty, non-string or absent value falls back to the module's own
 * folder, and the value is read again on each call. The tests set the module name through a
 * testing hook and guard the registry value. The last test runs real copies of a probe program
 * under different names.
 */
#include "Prjenv.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "Processes.h"
#include "Registryguard.h"
#include "ScratchDir.h"

namespace {
const char kZelvoKey[] = "Software\\Brenlow\\Zelvo";

// Puts the module name back and keeps "InstallPath" as it was.
class PrjenvTest : public ::testing::Test {
protected:
    // Undoes each test's module-name override so the next test does not inherit it.
    void TearDown() override { CPrjEnv::SetModuleFileNameForTesting(""); }
    std::string InstallFolderAs(const std::string& module) const {
        // The module name is set before each read because the install folder follows the current
        // module name.
        CPrjEnv::SetModuleFileNameForTesting(module);
        return PrjEnv->GetInstallFolder();
    }
    // Saves HKLM's InstallPath value at construction and restores it on destruction, so tests may
    // set, retype or delete it.
    testsupport::SavedRegistryValue installPath_{HKEY_LOCAL_MACHINE, kZelvoKey, "InstallPath"};
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops each '\n', and a final newline adds no empty line.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}
}  // namespace

TEST_F(PrjenvTest, EveryPathHangsFromTheInstallFolder) {
    CPrjEnv::SetModuleFileNameForTesting("C:\\Apps\\Zelvo\\zelvocfg.exe");
    // PrjEnv must be the same object as the singleton, so the fixture's calls through PrjEnv reach
    // the instance that has the override.
    ASSERT_EQ(PrjEnv, &CPrjEnv::GetInstance());
    const CPrjEnv& env = *PrjEnv;
    const struct {
        std::string actual;
        const char* expected;
    } cases[] = {
        {env.GetProgramFolder(), "C:\\Apps\\Zelvo\\"},
        {env.GetInstallFolder(), "C:\\Apps\\Zelvo\\"},
        {env.GetConfigFolder(), "C:\\Apps\\Zelvo\\config\\"},
        {env.GetZelvoOptionsFile(), "C:\\Apps\\Zelvo\\config\\ZelvoOpts.xml"},
        {env.GetImageOptionsFile(), "C:\\Apps\\Zelvo\\config\\ImgOpts.xml"},
        {env.GetProverbOptionsFile(), "C:\\Apps\\Zelvo\\config\\PvbOpts.xml"},
        {env.GetCalendarOptionsFile(), "C:\\Apps\\Zelvo\\config\\CldOpts.xml"},
        {env.GetEmailAccountsFile(), "C:\\Apps\\Zelvo\\config\\EmlAcnts.xml"},
        {env.GetEmailCheckOptionsFile(), "C:\\Apps\\Zelvo\\config\\EmlChkOpts.xml"},
        {env.GetImageSchemeFolder(), "C:\\Apps\\Zelvo\\config\\"},
        {env.GetImageSchemeExt(), ".ims"},
        {env.GetProverbSchemeFolder(), "C:\\Apps\\Zelvo\\proverbs\\"},
        {env.GetProverbSchemeExt(), ".pbs"},
        {env.GetImageSchemeFile("Holiday 2"), "C:\\Apps\\Zelvo\\config\\Holiday 2.ims"},
        {env.GetProverbSchemeFile("Default"), "C:\\Apps\\Zelvo\\proverbs\\Default.pbs"},
        {env.GetGlassPaneFolder(), "C:\\Apps\\Zelvo\\glasspanes\\"},
        {env.GetGlassPaneExt(), ".jpg"},
        {env.GetSoundFolder(), "C:\\Apps\\Zelvo\\sound\\"},
        {env.GetSoundExt(), ".wav"},
        {env.GetChangerExeName(), "zelvo.exe"},
        {env.GetChangerExePath(), "C:\\Apps\\Zelvo\\zelvo.exe"},
        {env.ConfigProgramName(), "zelvocfg.exe"},
        {env.GetConfigProgramPath(), "C:\\Apps\\Zelvo\\zelvocfg.exe"},
        {env.CommandFileArgument(), "zelvocmd.xml"},
        {env.CommandFilePath(), "C:\\Apps\\Zelvo\\zelvocmd.xml"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, c.actual);
    // Only the shape of the contact addresses is checked: an '@' in the mail address and "http" at
    // the start of the web address.
    EXPECT_NE(std::string::npos, env.GetSupportMailAddress().find('@'));
    EXPECT_EQ(0u, env.GetWebSiteAddress().find("http"));
}

TEST_F(PrjenvTest, OnlyAScreenSaverTakesTheRegisteredFolder) {
    const char* const savers[] = {"C:\\windows\\zelvoscr.scr", "C:\\windows\\zelvoscr.SCR",
                                  "C:\\windows\\zelvoscr.Scr"};
    installPath_.SetString("D:\\Elsewhere\\Zelvo\\");
    // Each case spelling of .scr takes the registered folder.
    for (const char* saver : savers) EXPECT_EQ("D:\\Elsewhere\\Zelvo\\", InstallFolderAs(saver)) << saver;
    // Only the final extension counts: an .exe after ".scr", or ".scr" on a folder, keeps the
    // program folder.
    for (const char* other : {"C:\\Apps\\Zelvo\\zelvocfg.exe", "C:\\Apps\\Zelvo\\zelvo.EXE",
                              "C:\\Apps\\Zelvo\\zelvo.scr.exe", "C:\\Apps\\Zelvo.scr\\zelvo"})
        EXPECT_EQ(CPrjEnv::GetInstance().GetProgramFolder(), InstallFolderAs(other)) << other;

    installPath_.SetString("D:\\NoSlash");
    // "D:\\NoSlash" gains a trailing backslash.
    EXPECT_EQ("D:\\NoSlash\\", InstallFolderAs(savers[2]));
    EXPECT_EQ("D:\\NoSlash\\config\\", PrjEnv->GetConfigFolder());  // read again on every call
}

TEST_F(PrjenvTest, AScreenSaverWithoutAFolderStaysInItsOwn) {
    const std::string saver = "C:\\windows\\zelvoscr.scr";
    installPath_.SetString("");
    EXPECT_EQ("C:\\windows\\", InstallFolderAs(saver));
    // Four 0x01 bytes stored as REG_DWORD are not a string, so the fallback applies.
    installPath_.Set(REG_DWORD, std::string(4, '\1'));  // not a text: names no folder
    EXPECT_EQ("C:\\windows\\", InstallFolderAs(saver));
    installPath_.Remove();
    EXPECT_EQ("C:\\windows\\", InstallFolderAs(saver));
    EXPECT_EQ("C:\\windows\\config\\", PrjEnv->GetConfigFolder());
    // Deleting the whole key is the last absent case; the guard recreates what was there at the
    // end of the test.
    RegDeleteTreeA(HKEY_LOCAL_MACHINE, kZelvoKey);  // the guard brings back what was there
    EXPECT_EQ("C:\\windows\\", InstallFolderAs(saver));
}

TEST_F(PrjenvTest, TheRunningFileDecidesUnderEachName) {
    testsupport::ScratchDir dir;
    installPath_.SetString("D:\\Registered");
    const struct {
        const char* name;
        bool registered;
    } cases[] = {{"probe.exe", false}, {"probe.scr", true}, {"probe.Scr", true}};
    for (const auto& c : cases) {
        const std::string program = dir.File(c.name);
        // The probe is copied under each name so that the running file's real extension, not the
        // testing hook, decides the folder.
        ASSERT_TRUE(CopyFileA(testsupport::ProgramPath("prjenvprobe.exe").c_str(), program.c_str(), FALSE));
        const std::string out = dir.File(std::string(c.name) + ".txt");
        // The probe takes an output path and must exit with 0. Its four lines are the program
        // folder, install folder, config folder and config program path.
        ASSERT_EQ(0, testsupport::RunProgram("\"" + program + "\" \"" + out + "\"")) << c.name;
        const std::vector<std::string> lines = Lines(dir.Read(std::string(c.name) + ".txt"));
        ASSERT_EQ(4u, lines.size()) << c.name;
        EXPECT_EQ(dir.Path(), lines[0]) << c.name;
        // Only the .scr copies take "D:\\Registered", with the backslash added; the .exe copy
        // stays in the scratch folder.
        const std::string install = c.registered ? "D:\\Registered\\" : dir.Path();
        EXPECT_EQ(install, lines[1]) << c.name;
        EXPECT_EQ(install + "config\\", lines[2]) << c.name;
        EXPECT_EQ(install + "zelvocfg.exe", lines[3]) << c.name;
    }
}
