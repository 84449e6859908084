#include "Functions.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include "Childprocess.h"
#include "Files.h"
#include "Registryguard.h"
#include "ScratchDir.h"
#include "String16.h"
#include "Strings.h"

namespace {
// Points a handler of HKEY_CLASSES_ROOT at the recorder, which writes its command
// line to a file; the handler is put back afterwards and nothing real is opened.
class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        out_ = dir_.File("recorded.txt");
        SetEnvironmentVariableA("ZELVO_RECORDER_OUT", out_.c_str());
    }
    void TearDown() override { SetEnvironmentVariableA("ZELVO_RECORDER_OUT", nullptr); }
    static std::string Recorder() { return testsupport::HelperPath("cmdrecorder.exe"); }
    std::string Recorded() const { return testsupport::WaitForFile(out_); }

    testsupport::ScratchDir dir_;
    std::string out_;
    testsupport::SavedRegistryValue mailto_{HKEY_CLASSES_ROOT, "mailto\\shell\\open\\command", ""};
    testsupport::SavedRegistryValue http_{HKEY_CLASSES_ROOT, "http\\shell\\open\\command", ""};
};
}  // namespace

TEST(Functions, MailClientCommandIsCutToTheProgramPath) {
    const struct {
        const char* command;
        const char* path;
    } cases[] = {
        {"\"C:\\Program Files\\Mail\\mail.exe\" /mailurl:%1", "C:\\Program Files\\Mail\\mail.exe"},
        {"\"C:\\Mail\\mail.exe", "C:\\Mail\\mail.exe"},                       // no closing quote
        {"\"\"C:\\odd.exe\" x", "\"C:\\odd.exe\" x"},                         // a cut of none keeps all
        {"C:\\Progra~1\\Mail\\mail.exe -url %1", "C:\\Progra~1\\Mail\\mail.exe"},
        {"C:\\Program Files\\Mail\\mail.exe -x", "C:\\Program Files\\Mail\\mail.exe"},
        {"C:\\Mail\\mail.exe /compose C:\\drafts", "C:\\Mail\\mail.exe /compose C:\\drafts"},
        {"C:\\Mail\\mail.exe -a x.y", "C:\\Mail\\mail.exe -a x.y"},
        {"C:\\Mail\\mail.exe", "C:\\Mail\\mail.exe"},
        {"mailer -compose %1", "mailer"},
        {"mailer", "mailer"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.path, MailClientProgramPath(c.command)) << c.command;
}

TEST(Functions, MailClientCommandLineQuotesReplacesAndKnowsNetscape) {
    const struct {
        const char *command, *programFilesPath, *programFilesDir, *line;
    } cases[] = {
        {"%ProgramFiles%\\Mail\\mail.exe %1", "%ProgramFiles%", "C:\\Program Files",
         "\"C:\\Program Files\\Mail\\mail.exe\""},
        {"C:\\PF\\a\\C:\\PF\\mail.exe", "C:\\PF", "D:\\P", "\"D:\\P\\a\\C:\\PF\\mail.exe\""},  // first only
        {"%ProgramFiles%\\mail.exe", "", "C:\\Program Files", "\"%ProgramFiles%\\mail.exe\""},
        {"%ProgramFiles%\\mail.exe", "%ProgramFiles%", "", "\"%ProgramFiles%\\mail.exe\""},
        {"\"C:\\Netscape\\Communicator\\prog.exe\" -url", "", "", "\"C:\\Netscape\\Communicator\\prog.exe\" -mail"},
        {"C:\\Nav\\netscp.exe %1", "", "", "\"C:\\Nav\\netscp.exe\" -mail"},
        {"C:\\Nav\\netscp6.exe %1", "", "", "\"C:\\Nav\\netscp6.exe\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.line, MailClientCommandLine(c.command, c.programFilesPath, c.programFilesDir)) << c.command;
}

TEST(Functions, AddressesGetTheirSchemeInFront) {
    const struct {
        const char *address, *url;
    } urls[] = {
        {"www.example.invalid", "http://www.example.invalid"},
        {"http://www.example.invalid", "http://www.example.invalid"},
        {"https://www.example.invalid", "https://www.example.invalid"},
        {"http://", "http://http://"},  // not longer than the scheme
        {"https://", "http://https://"},
        {"HTTP://www.example.invalid", "http://HTTP://www.example.invalid"},  // exact comparison
        {"", "http://"},
    };
    for (const auto& c : urls) EXPECT_EQ(c.url, URLWithScheme(c.address)) << c.address;
    const struct {
        const char *address, *mailTo;
    } mails[] = {
        {"someone@example.invalid", "mailto:someone@example.invalid"},
        {"mailto:someone@example.invalid", "mailto:someone@example.invalid"},
        {"mailto:", "mailto:mailto:"},
        {"MAILTO:a@b", "mailto:MAILTO:a@b"},
    };
    for (const auto& c : mails) EXPECT_EQ(c.mailTo, MailToWithScheme(c.address)) << c.address;
}

TEST(Functions, BrowserFallbackKeepsTheCommandUpToItsLastQuote) {
    EXPECT_EQ("\"C:\\b\\browser.exe\" -nohome \"x\" http://a", BrowserCommandLine("\"C:\\b\\browser.exe\" -nohome \"x\"%1", "http://a"));
    EXPECT_EQ("\"C:\\b\\browser.exe\" http://a", BrowserCommandLine("\"C:\\b\\browser.exe\" %1", "http://a"));
    EXPECT_EQ(" http://a", BrowserCommandLine("C:\\b\\browser.exe %1", "http://a"));
}

TEST_F(RecorderTest, RunCommandLineStartsWithoutWaiting) {
    const std::string line = "\"" + Recorder() + "\" one \"two words\"";
    ASSERT_TRUE(RunCommandLine(line));
    EXPECT_EQ(line, Recorded());
    EXPECT_FALSE(RunCommandLine("\"" + dir_.File("missing.exe") + "\""));
    EXPECT_FALSE(RunCommandLine(""));
}

TEST_F(RecorderTest, DefaultMailClientRunsTheRegisteredProgramAlone) {
    mailto_.SetString("\"" + Recorder() + "\" /compose \"%1\"");
    ASSERT_TRUE(LaunchDefaultEmailClient());
    EXPECT_EQ("\"" + Recorder() + "\"", Recorded());

    DeleteFileA(out_.c_str());
    mailto_.SetString(" \t ");
    EXPECT_FALSE(LaunchDefaultEmailClient());
    mailto_.Remove();
    EXPECT_FALSE(LaunchDefaultEmailClient());
    mailto_.Set(REG_DWORD, std::string(4, '\0'));  // not a command at all
    EXPECT_FALSE(LaunchDefaultEmailClient());
    EXPECT_FALSE(classlib::FileExists(out_));
}

TEST_F(RecorderTest, OpenURLGoesThroughTheShell) {
    http_.SetString("\"" + Recorder() + "\" \"%1\"");
    ASSERT_TRUE(OpenURL("www.example.invalid/page", nullptr));
    EXPECT_NE(std::string::npos, Recorded().find("\"http://www.example.invalid/page\"")) << Recorded();

    http_.SetString("\"" + dir_.File("missing.exe") + "\" \"%1\"");
    EXPECT_FALSE(OpenURL("www.example.invalid", nullptr));
}

TEST_F(RecorderTest, OpenMailToSucceedsOnlyWhenTheShellStartedSomething) {
    mailto_.SetString("\"" + Recorder() + "\" \"%1\"");
    ASSERT_TRUE(OpenMailTo("someone@example.invalid", nullptr));
    EXPECT_NE(std::string::npos, Recorded().find("\"mailto:someone@example.invalid\"")) << Recorded();

    mailto_.SetString("\"" + dir_.File("missing.exe") + "\" \"%1\"");
    EXPECT_FALSE(OpenMailTo("someone@example.invalid", nullptr));
    mailto_.Remove();
    EXPECT_FALSE(OpenMailTo("someone@example.invalid", nullptr));  // the shell answers 31: no association
}

namespace {
struct ShortcutFields {
    std::string path, folder, description;
    int show = 0;
};

bool ReadShortcut(const std::string& file, ShortcutFields& fields) {
    IShellLinkA* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link))))
        return false;
    IPersistFile* persist = nullptr;
    bool ok = SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)));
    if (ok) {
        ok = SUCCEEDED(persist->Load(kx::common::String16(file).c_str(), STGM_READ));
        char text[MAX_PATH] = {};
        link->GetPath(text, MAX_PATH, nullptr, 0);
        fields.path = text;
        text[0] = '\0';
        link->GetWorkingDirectory(text, MAX_PATH);
        fields.folder = text;
        text[0] = '\0';
        link->GetDescription(text, MAX_PATH);
        fields.description = text;
        link->GetShowCmd(&fields.show);
        persist->Release();
    }
    link->Release();
    return ok;
}

class ShortcutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
    void TearDown() override { CoUninitialize(); }
    testsupport::ScratchDir dir_;
};
}  // namespace

TEST_F(ShortcutTest, ShortcutReadsBackWithTargetFolderAndDescription) {
    dir_.Write("zelvo.exe", "not run");
    const std::string link = dir_.File("Zelvo! changer.lnk");
    ASSERT_TRUE(CreateShortcut(dir_.File("zelvo.exe"), link, "Changes the wallpaper"));
    ShortcutFields fields;
    ASSERT_TRUE(ReadShortcut(link, fields));
    EXPECT_TRUE(classlib::SameText(dir_.File("zelvo.exe"), fields.path)) << fields.path;
    EXPECT_TRUE(classlib::SameText(dir_.Path(), classlib::IncludeTrailingBackslash(fields.folder))) << fields.folder;
    EXPECT_EQ("Changes the wallpaper", fields.description);
    // Link files keep only normal, maximised and minimised; SW_SHOW reads back as normal.
    EXPECT_EQ(SW_SHOWNORMAL, fields.show);
}

TEST_F(ShortcutTest, TargetWithoutFolderLeavesTheWorkingFolderUnset) {
    const std::string link = dir_.File("bare.lnk");
    ASSERT_TRUE(CreateShortcut("zelvo.exe", link, ""));
    ShortcutFields fields;
    ASSERT_TRUE(ReadShortcut(link, fields));
    EXPECT_EQ("", fields.folder);
}

TEST_F(ShortcutTest, AFailedSaveIsReported) {
    EXPECT_FALSE(CreateShortcut(dir_.File("zelvo.exe"), dir_.File("no\\such\\folder\\x.lnk"), ""));
}
