// The launcher's command line, the command file's deletion rules and the single
// instance of each mode, in process and across processes.
#include <gtest/gtest.h>
#include <windows.h>

#include "Commandlist.h"
#include "DialogWatch.h"
#include "Files.h"
#include "InstallFolder.h"
#include "Launcherguards.h"
#include "Processes.h"
#include "ScratchDir.h"
#include "Shortcuts.h"
#include "Startup.h"

using testsupport::DialogAnswerer;

namespace {

const char kChangeNowFile[] =
    "<COMMANDLIST VERSION=\"1\">\r\n    <COMMANDOBJECT COMMAND=\"ChangeNow\">\r\n"
    "        <PARAMETERS />\r\n    </COMMANDOBJECT>\r\n</COMMANDLIST>";

// Runs ParseCommandLine in process, answering every box; returns the boxes' texts.
std::vector<std::string> Parse(CCommandList& list, const std::vector<std::string>& args, bool& result) {
    DialogAnswerer answerer({"OK"});
    result = ParseCommandLine(list, args);
    std::vector<std::string> texts;
    for (const auto& d : answerer.Dialogs()) texts.push_back(d.text);
    return texts;
}

class CurrentDir {
public:
    explicit CurrentDir(const std::string& dir) : old_(classlib::GetCurrentDir()) { classlib::SetCurrentDir(dir); }
    ~CurrentDir() { classlib::SetCurrentDir(old_); }

private:
    std::string old_;
};

}  // namespace

TEST(ParseCommandLine, RefusesABadCommandLineWithItsMessage) {
    const struct { std::vector<std::string> args; const char* text; } cases[] = {
        {{"zelvocfg.exe", "-F", "x.xml"}, "Unrecogonized command: '-F'."},
        {{"zelvocfg.exe", "/f", "x.xml"}, "Unrecogonized command: '/f'."},
        {{"zelvocfg.exe", "-f"}, "Command '-f' must followed with command xml file."},
        {{"zelvocfg.exe", "-f", ""}, "Command '-f' must followed with command xml file."},
    };
    for (const auto& c : cases) {
        CCommandList list;
        bool result = true;
        const auto texts = Parse(list, c.args, result);
        EXPECT_FALSE(result);
        ASSERT_EQ(texts.size(), 1u) << c.text;
        EXPECT_EQ(texts[0], c.text);
    }
}

TEST(ParseCommandLine, FindsABareNameInTheProgramFolderAndDeletesIt) {
    testsupport::TempInstallFolder install;
    testsupport::ScratchDir elsewhere;
    install.Write("zelvocmd.xml", kChangeNowFile);
    CurrentDir cd(elsewhere.Path());
    CCommandList list;
    bool result = false;
    EXPECT_TRUE(Parse(list, {install.File("zelvocfg.exe"), "-f", "zelvocmd.xml"}, result).empty());
    EXPECT_TRUE(result);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.ItemAt(0)->Command, "ChangeNow");
    EXPECT_FALSE(install.Exists("zelvocmd.xml"));
}

TEST(ParseCommandLine, DeletesOnlyCommandFiles) {
    // Each file is named on the command line; what is shown and whether it goes.
    const struct { const char* bytes; const char* text; bool deleted; } cases[] = {
        {"<COMMANDLIST VERSION=\"2\" />", "Can't load XML of version: 2", true},
        {"<COMMANDLIST />", "Can't load XML of version: ", true},
        {"<ImageOptions Version=\"1\"><SchemeName>Mine</SchemeName></ImageOptions>", "Wrong type of feed in XML.", false},
        {"not xml at all", nullptr, false},
        {"", "Parse XML error: Error document empty.", false},
    };
    for (const auto& c : cases) {
        testsupport::ScratchDir dir;
        dir.Write("cmd.xml", c.bytes);
        CCommandList list;
        bool result = true;
        const auto texts = Parse(list, {dir.File("zelvocfg.exe"), "-f", dir.File("cmd.xml")}, result);
        EXPECT_FALSE(result) << c.bytes;
        ASSERT_EQ(texts.size(), 1u) << c.bytes;
        if (c.text) {
            EXPECT_EQ(texts[0], c.text);
        }
        EXPECT_EQ(classlib::FileExists(dir.File("cmd.xml")), !c.deleted) << c.bytes;
    }
    // A file found nowhere: nothing shown, nothing deleted.
    CCommandList list;
    bool result = true;
    EXPECT_TRUE(Parse(list, {"C:\\nowhere\\zelvocfg.exe", "-f", "C:\\nowhere\\cmd.xml"}, result).empty());
    EXPECT_FALSE(result);
}

// Across processes: the real program in an install folder whose path has blanks.
class LauncherProgram : public ::testing::Test {
protected:
    void SetUp() override {
        program_ = install_.CopyProgram("zelvocfg.exe");
        ASSERT_FALSE(program_.empty());
    }
    // Runs the program with the arguments, answering the one box it shows, and
    // waits for it to end by itself; the box's text.
    std::string BoxOfRun(const std::string& arguments) {
        auto child = testsupport::ChildProcess::Start(testsupport::Quote(program_) + arguments);
        EXPECT_TRUE(child.Started());
        testsupport::DialogFilter filter;
        filter.processId = child.Id();
        DialogAnswerer answerer({"OK"}, filter);
        EXPECT_TRUE(answerer.WaitFor(1, 20000)) << arguments;
        EXPECT_TRUE(child.Wait(20000)) << arguments;
        EXPECT_EQ(child.ExitCode(), 0u) << arguments;
        return answerer.Count() ? answerer.Dialogs()[0].text : std::string();
    }

    launchertest::LauncherStateGuard state_;  // a ChangeNow run writes it
    testsupport::TempInstallFolder install_;
    std::string program_;
};

TEST_F(LauncherProgram, RunsACommandFileAndDeletesIt) {
    ASSERT_TRUE(install_.Write("zelvocmd.xml", kChangeNowFile));
    testsupport::ScratchDir elsewhere;
    EXPECT_EQ(testsupport::RunProgram(testsupport::Quote(program_) + " -f zelvocmd.xml", 30000, elsewhere.Path()), 0);
    EXPECT_FALSE(install_.Exists("zelvocmd.xml"));
}

TEST_F(LauncherProgram, ShowsTheBoxForABadSwitch) {
    EXPECT_EQ(BoxOfRun(" -x zelvocmd.xml"), "Unrecogonized command: '-x'.");
}

TEST_F(LauncherProgram, ADeeplyNestedCommandFileIsRefusedAndKept) {
    // About 40 KB: parsed, it would overflow the launcher's stack.
    std::string file = "<COMMANDLIST VERSION=\"1\">";
    for (int i = 0; i < 6300; ++i) file += "<COMMANDOBJECT>";
    for (int i = 0; i < 6300; ++i) file += "</COMMANDOBJECT>";
    file += "</COMMANDLIST>";
    ASSERT_TRUE(install_.Write("zelvocmd.xml", file));
    EXPECT_EQ(BoxOfRun(" -f zelvocmd.xml"), "Parse XML error: Elements nested deeper than 256 levels.");
    // Not XML the launcher could read: not taken for a command file of its own.
    EXPECT_EQ(classlib::ReadFileBytes(install_.File("zelvocmd.xml")), file);
}

TEST_F(LauncherProgram, SecondInstanceRaisesTheFirstAndLeavesItsFile) {
    const struct { const char* mutex; const char* title; const char* args; } modes[] = {
        {"CMDLCRQMXTRVLZ030309", "CommandLaucher", " -f zelvocmd.xml"},
        {"ZELVOCFGQMXTRVLZ030312", "ZelvoCfg", ""},
    };
    for (const auto& m : modes) {
        ASSERT_TRUE(install_.Write("zelvocmd.xml", kChangeNowFile));
        testsupport::InstanceHolder holder(m.mutex, m.title);
        ASSERT_TRUE(holder.Ready());
        EXPECT_EQ(testsupport::RunProgram(testsupport::Quote(program_) + m.args), 0) << m.title;
        EXPECT_TRUE(holder.WaitForLog("activate")) << m.title << ": " << holder.Log();
        EXPECT_TRUE(install_.Exists("zelvocmd.xml")) << m.title;
    }
}

TEST_F(LauncherProgram, SecondLauncherEndsAtOnceWhileTheFirstHangs) {
    // The running launcher answers nothing for 5 s (stuck on a picture): the second
    // one ends long before and leaves its command file.
    const DWORD kHang = 5000;
    ASSERT_TRUE(install_.Write("zelvocmd.xml", kChangeNowFile));
    testsupport::InstanceHolder holder("CMDLCRQMXTRVLZ030309", "CommandLaucher", testsupport::HolderWindow::Shown,
                                       kHang);
    ASSERT_TRUE(holder.Ready());
    EXPECT_EQ(testsupport::RunProgram(testsupport::Quote(program_) + " -f zelvocmd.xml", kHang - 2000), 0);
    EXPECT_EQ(holder.Log().find("awake"), std::string::npos) << "it waited for the hung one";
    EXPECT_TRUE(install_.Exists("zelvocmd.xml"));
    EXPECT_TRUE(holder.WaitForLog("activate", kHang + 10000)) << holder.Log();
}

TEST_F(LauncherProgram, SettingsWindowKeepsToOneInstance) {
    // With the start-up shortcut in place the window asks nothing, whatever earlier
    // tests left in the prefix's Startup folders.
    testsupport::StartupShortcutState shortcut(true);
    auto first = testsupport::ChildProcess::Start(testsupport::Quote(program_));
    ASSERT_TRUE(first.Started());
    HWND frame = testsupport::WaitForWindow("Zelvo! config", 20000);
    ASSERT_NE(frame, nullptr);
    // The application window carries the title that a second start looks for.
    EXPECT_NE(FindWindowA(nullptr, "ZelvoCfg"), nullptr);
    ShowWindow(frame, SW_MINIMIZE);
    EXPECT_EQ(testsupport::RunProgram(testsupport::Quote(program_), 20000), 0);
    EXPECT_TRUE(testsupport::PumpUntil([&] { return !IsIconic(frame); }, 10000)) << "the second start restores the first";
    PostMessageA(frame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(first.Wait(20000));
    EXPECT_EQ(first.ExitCode(), 0u);
}
