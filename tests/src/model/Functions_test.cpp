/*
 * Tests the helpers that build mail and browser command lines and add URL schemes, start programs
 * and shell handlers, create shortcuts, show error boxes and wait while pumping messages. The pure
 * string helpers are checked against tables of input and expected output. The launch tests point a
 * registry handler at a recorder program, which writes its command line into a scratch file that
 * the test then reads. The shortcut tests initialise COM around each test. The wait tests count
 * the messages handled by a message-only window.
 */
#include "Functions.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <memory>

#include "Application.h"
#include "DialogWatch.h"
#include "Processes.h"
#include "Files.h"
#include "Handles.h"
#include "Registryguard.h"
#include "ScratchDir.h"
#include "Shortcuts.h"
#include "String16.h"
#include "Strings.h"

namespace {
// Points a handler of HKEY_CLASSES_ROOT at the recorder, which writes its command
// line to a file; the handler is put back afterwards and nothing real is opened.
class RecorderTest : public ::testing::Test {
protected:
    // The recorder program's path comes from testsupport; the test commands below quote it because
    // the scratch path may hold blanks.
    static std::string Recorder() { return testsupport::RecorderPath(); }
    // The first command line recorded, waited for (the programs are not waited for).
    std::string Recorded() const {
        // The file is read again on each poll, so the result is the text as it stood when a
        // newline first appeared or the 30000 limit passed.
        std::string text;
        testsupport::PumpUntil([&] {
            text = classlib::FileExists(out_) ? classlib::ReadFileBytes(out_) : std::string();
            return text.find('\n') != std::string::npos;
        }, 30000);
        // If no newline was ever read, find gives npos and substr returns the whole text, which
        // may be empty, so the test fails on a mismatch rather than hanging.
        return text.substr(0, text.find('\n'));
    }

    // Members initialise in declaration order, so dir_ must come before out_, and out_ before
    // recorderFile_, which hands that path to the recorder through the environment.
    testsupport::ScratchDir dir_;
    std::string out_ = dir_.File("recorded.txt");
    testsupport::ScopedEnvironment recorderFile_{testsupport::kRecorderFileVariable, out_};
    // Each guard saves the default value of a handler's open command, so a test can overwrite or
    // remove it and still have it put back on destruction.
    testsupport::SavedRegistryValue mailto_{HKEY_CLASSES_ROOT, "mailto\\shell\\open\\command", ""};
    testsupport::SavedRegistryValue http_{HKEY_CLASSES_ROOT, "http\\shell\\open\\command", ""};
};
}  // namespace

// The expected paths define the cut: a quoted command ends at its closing quote, and unquoted
// commands are cut at a blank in some rows but kept whole in others, as the table shows row by
// row.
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

// The fields are the registered command, the text to replace and its replacement, and the expected
// quoted line. Only the first match is replaced, and an empty text or replacement leaves the
// command as it is. The last three rows show which program paths get -mail appended and which do
// not.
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
    // The mail rows follow the same rule with "mailto:", compared case-sensitively.
    for (const auto& c : mails) EXPECT_EQ(c.mailTo, MailToWithScheme(c.address)) << c.address;
}

TEST(Functions, BrowserFallbackKeepsTheCommandUpToItsLastQuote) {
    EXPECT_EQ("\"C:\\b\\browser.exe\" -nohome \"x\" http://a", BrowserCommandLine("\"C:\\b\\browser.exe\" -nohome \"x\"%1", "http://a"));
    EXPECT_EQ("\"C:\\b\\browser.exe\" http://a", BrowserCommandLine("\"C:\\b\\browser.exe\" %1", "http://a"));
    EXPECT_EQ(" http://a", BrowserCommandLine("C:\\b\\browser.exe %1", "http://a"));
}

// The recorder receives the line unchanged, quotes and grouped words included. A missing program
// or an empty line returns false.
TEST_F(RecorderTest, RunCommandLineStartsWithoutWaiting) {
    const std::string line = "\"" + Recorder() + "\" one \"two words\"";
    ASSERT_TRUE(RunCommandLine(line));
    EXPECT_EQ(line, Recorded());
    EXPECT_FALSE(RunCommandLine("\"" + dir_.File("missing.exe") + "\""));
    EXPECT_FALSE(RunCommandLine(""));
}

// Only the quoted program path from the registered command is run; "/compose" and "%1" are
// dropped, so the recorder sees just its own name.
TEST_F(RecorderTest, DefaultMailClientRunsTheRegisteredProgramAlone) {
    mailto_.SetString("\"" + Recorder() + "\" /compose \"%1\"");
    ASSERT_TRUE(LaunchDefaultEmailClient());
    EXPECT_EQ("\"" + Recorder() + "\"", Recorded());

    // The file is deleted so that the check at the end proves none of the three failing calls
    // started the recorder.
    DeleteFileA(out_.c_str());
    mailto_.SetString(" \t ");
    EXPECT_FALSE(LaunchDefaultEmailClient());
    mailto_.Remove();
    EXPECT_FALSE(LaunchDefaultEmailClient());
    // Four zero bytes stored as REG_DWORD leave a value present that is not a string.
    mailto_.Set(REG_DWORD, std::string(4, '\0'));  // not a command at all
    EXPECT_FALSE(LaunchDefaultEmailClient());
    EXPECT_FALSE(classlib::FileExists(out_));
}

TEST_F(RecorderTest, OpenURLGoesThroughTheShell) {
    http_.SetString("\"" + Recorder() + "\" \"%1\"");
    ASSERT_TRUE(OpenURL("www.example.invalid/page", nullptr));
    EXPECT_NE(std::string::npos, Recorded().find("\"http://www.example.invalid/page\"")) << Recorded();

    // A handler whose program does not exist makes OpenURL return false.
    http_.SetString("\"" + dir_.File("missing.exe") + "\" \"%1\"");
    EXPECT_FALSE(OpenURL("www.example.invalid", nullptr));
}

TEST_F(RecorderTest, OpenMailToSucceedsOnlyWhenTheShellStartedSomething) {
    mailto_.SetString("\"" + Recorder() + "\" \"%1\"");
    // The address gains "mailto:" before the shell receives it.
    ASSERT_TRUE(OpenMailTo("someone@example.invalid", nullptr));
    EXPECT_NE(std::string::npos, Recorded().find("\"mailto:someone@example.invalid\"")) << Recorded();

    mailto_.SetString("\"" + dir_.File("missing.exe") + "\" \"%1\"");
    EXPECT_FALSE(OpenMailTo("someone@example.invalid", nullptr));
    mailto_.Remove();
    EXPECT_FALSE(OpenMailTo("someone@example.invalid", nullptr));  // the shell answers 31: no association
}

namespace {
using testsupport::ReadShortcut;
using testsupport::ShortcutFields;

// COM is initialised before each shortcut test and released after it.
class ShortcutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(CoInitialize(nullptr))); }
    void TearDown() override { CoUninitialize(); }
    testsupport::ScratchDir dir_;
};
}  // namespace

TEST_F(ShortcutTest, ShortcutReadsBackWithTargetFolderAndDescription) {
    // The target is written first so that the shortcut points at a file that exists.
    dir_.Write("zelvo.exe", "not run");
    const std::string link = dir_.File("Zelvo! changer.lnk");
    ASSERT_TRUE(CreateShortcut(dir_.File("zelvo.exe"), link, "Changes the wallpaper"));
    ShortcutFields fields;
    ASSERT_TRUE(ReadShortcut(link, fields));
    EXPECT_TRUE(classlib::SameText(dir_.File("zelvo.exe"), fields.path)) << fields.path;
    // The stored folder is compared after adding a trailing backslash because dir_.Path() is
    // compared in that form; SameText ignores case.
    EXPECT_TRUE(classlib::SameText(dir_.Path(), classlib::IncludeTrailingBackslash(fields.folder))) << fields.folder;
    EXPECT_EQ("Changes the wallpaper", fields.description);
    // Link files keep only normal, maximised and minimised; SW_SHOW reads back as normal.
    EXPECT_EQ(SW_SHOWNORMAL, fields.show);
}

// A target given without any folder yields a shortcut whose working folder reads back empty.
TEST_F(ShortcutTest, TargetWithoutFolderLeavesTheWorkingFolderUnset) {
    const std::string link = dir_.File("bare.lnk");
    ASSERT_TRUE(CreateShortcut("zelvo.exe", link, ""));
    ShortcutFields fields;
    ASSERT_TRUE(ReadShortcut(link, fields));
    EXPECT_EQ("", fields.folder);
}

TEST_F(ShortcutTest, AFailedSaveIsReported) {
    // Saving into a folder that does not exist makes CreateShortcut return false.
    EXPECT_FALSE(CreateShortcut(dir_.File("zelvo.exe"), dir_.File("no\\such\\folder\\x.lnk"), ""));
}

TEST(Functions, ErrorBoxShowsTheTextWithOK) {
    // The answerer presses OK on each dialog captioned "Error" and records its text, buttons and
    // the button pressed.
    testsupport::DialogFilter filter;
    filter.caption = "Error";
    testsupport::DialogAnswerer answerer({"OK"}, filter);
    ShowErrorBox("The command file \"x.xml\" could not be loaded.", true);
    ShowErrorBox("No beep before this one.", false);
    // A count of two shows that each call showed exactly one box, whichever value the second
    // argument had.
    ASSERT_EQ(2u, answerer.Count());
    const testsupport::DialogInfo first = answerer.Dialogs()[0];
    EXPECT_EQ("The command file \"x.xml\" could not be loaded.", first.text);
    EXPECT_EQ(std::vector<std::string>{"OK"}, first.buttons);
    EXPECT_EQ("OK", first.pressed);
    EXPECT_EQ("No beep before this one.", answerer.Dialogs()[1].text);
}

namespace {
// Counts only WM_APP and WM_TIMER; every other message goes to the default procedure.
int g_handled = 0;
LRESULT CALLBACK CountingProc(HWND window, UINT message, WPARAM w, LPARAM l) {
    if (message == WM_APP || message == WM_TIMER) {
        ++g_handled;
        return 0;
    }
    return DefWindowProcA(window, message, w, l);
}

class WaitTest : public ::testing::Test {
protected:
    // Later tests register the same class again. That call fails because the class already exists,
    // and the first registration stays usable.
    void SetUp() override {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = CountingProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "ZelvoWaitTest";
        RegisterClassA(&wc);
        // HWND_MESSAGE makes a message-only window, so nothing appears on screen.
        window_.reset(CreateWindowExA(0, "ZelvoWaitTest", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      GetModuleHandleA(nullptr), nullptr));
        ASSERT_TRUE(window_);
        // Messages from window creation are drained first, then the count is zeroed, so only the
        // test's own messages count.
        classlib::Application->ProcessMessages();
        g_handled = 0;
    }
    classlib::OwnedWindow window_;
};
}  // namespace

TEST_F(WaitTest, PumpsWhatIsQueuedAndWhatArrivesUntilTheTimeHasPassed) {
    for (int i = 0; i < 3; ++i) PostMessageA(window_.get(), WM_APP, 0, 0);
    // A 10 ms timer's messages arrive only while the queue is being pumped, so they can only be
    // counted if Wait keeps pumping during its 150 ms.
    SetTimer(window_.get(), 1, 10, nullptr);  // arrives only while waiting
    const ULONGLONG start = GetTickCount64();
    Wait(150);
    const ULONGLONG waited = GetTickCount64() - start;
    KillTimer(window_.get(), 1);
    EXPECT_GE(waited, 150u);
    // Three posted messages plus at least one timer tick give at least 4.
    EXPECT_GE(g_handled, 4);
}

TEST_F(WaitTest, ZeroReturnsWithoutHandlingAnything) {
    PostMessageA(window_.get(), WM_APP, 0, 0);
    // Wait(0) must return without pumping, so the posted WM_APP is still queued and PeekMessage
    // removes it.
    Wait(0);
    EXPECT_EQ(0, g_handled);
    MSG msg;
    EXPECT_TRUE(PeekMessageA(&msg, window_.get(), WM_APP, WM_APP, PM_REMOVE));
}
