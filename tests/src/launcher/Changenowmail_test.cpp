// ChangeNow's mail step inside the launcher form: the accounts and options come from
// the install folder's files, and a failing account ends neither the command nor the
// run, whose state is still written.
#include "Commandlauncher.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "Application.h"
#include "Commandlist.h"
#include "DialogWatch.h"
#include "Emailacntset.h"
#include "Emailcheck.h"
#include "Emailchkoptions.h"
#include "Files.h"
#include "InstallFolder.h"
#include "Launcherguards.h"
#include "Pop3Servers.h"
#include "Prjenv.h"
#include "Processes.h"
#include "Registryguard.h"
#include "ScratchDir.h"
#include "Zelvooptions.h"

using testsupport::Pop3Script;
using testsupport::Pop3ScriptWithMail;
using testsupport::ScriptedPop3Server;

namespace {
// Each override records what it sees and then calls the base version, so the launcher behaves as
// usual; the tests read steps.back() to check the run reached "Done!" and writes to check the
// state was written exactly once per run.
class CountingLauncher : public TCommandLauncherForm {
public:
    using TCommandLauncherForm::TCommandLauncherForm;
    std::vector<std::string> steps;
    int writes = 0;
    void ShowProgress(const std::string& text, int percent) override {
        steps.push_back(text);
        TCommandLauncherForm::ShowProgress(text, percent);
    }
    void WriteState() override {
        ++writes;
        TCommandLauncherForm::WriteState();
    }
};

class ChangeNowMailTest : public ::testing::Test {
protected:
    // The module file name is redirected first because the PrjEnv paths used below, such as the
    // options file, resolve inside the temporary install folder. The mailto command is pointed at
    // the recorder, so launching the default mail client writes out_. Sounds are collected in
    // sounds_ instead of played.
    ChangeNowMailTest() {
        CPrjEnv::SetModuleFileNameForTesting(install_.File("zelvocfg.exe"));
        mailto_.SetString("\"" + testsupport::RecorderPath() + "\" \"%1\"");
        SetSoundPlayerForTesting([this](const std::string& file, unsigned) { sounds_.push_back(file); });
        // Only the mail step does anything.
        CZelvoOptions options;
        options.EnableWallpaperChanger = false;
        options.EnableDesktopOptions = false;
        EXPECT_TRUE(options.SaveToXMLFile(PrjEnv->GetZelvoOptionsFile()));
    }
    // Undoes the sound and module-name seams and restores the working directory captured in cwd_
    // when the fixture was built.
    ~ChangeNowMailTest() override {
        SetSoundPlayerForTesting(nullptr);
        CPrjEnv::SetModuleFileNameForTesting("");
        classlib::SetCurrentDir(cwd_);
    }

    // ASSERT in a void helper ends only this helper, so a failed save still lets the calling test
    // run on to its own checks.
    void SaveMailFiles(CEmailAcntSet& accounts, CEmailChkOptions& options) {
        ASSERT_TRUE(accounts.SaveToXMLFile(PrjEnv->GetEmailAccountsFile()));
        ASSERT_TRUE(options.SaveToXMLFile(PrjEnv->GetEmailCheckOptionsFile()));
    }
    // Runs one ChangeNow, answering every box; the boxes' texts.
    std::vector<std::string> RunChangeNow(CountingLauncher& form) {
        CCommandList list;
        CCommandObject command;
        command.SetCommand("ChangeNow");
        list.Add(command);
        // The answerer has to exist for the whole of RunCommands so that every box the run raises
        // is dismissed with "OK" and its text recorded.
        testsupport::DialogAnswerer answerer({"OK"});
        form.RunCommands(list);
        std::vector<std::string> texts;
        for (const auto& d : answerer.Dialogs()) texts.push_back(d.text);
        return texts;
    }
    // Pumps messages until the recorder file exists and is non-empty, or timeoutMs elapses; on
    // timeout it gives "", which is how 1000 ms of silence shows no client was launched.
    std::string Recorded(DWORD timeoutMs) const {
        std::string text;
        testsupport::PumpUntil([&] {
            text = classlib::FileExists(out_) ? classlib::ReadFileBytes(out_) : "";
            return !text.empty();
        }, timeoutMs);
        return text;
    }

    // Members are built in declaration order, and that order matters: out_ needs dir_, and
    // recorderFile_ needs out_, so moving any of them earlier would read an unbuilt member.
    launchertest::LauncherStateGuard state_;
    testsupport::TempInstallFolder install_;
    std::string cwd_ = classlib::GetCurrentDir();  // the form makes the install folder current
    testsupport::ScratchDir dir_;
    std::string out_ = dir_.File("recorded.txt");
    testsupport::ScopedEnvironment recorderFile_{testsupport::kRecorderFileVariable, out_};
    // The HKCR mailto default value is overwritten in the constructor, so the test run launches
    // the recorder and not the real mail client.
    testsupport::SavedRegistryValue mailto_{HKEY_CLASSES_ROOT, "mailto\\shell\\open\\command", ""};
    std::vector<std::string> sounds_;
};
}  // namespace

// Three accounts are used: Office refuses the password, Home holds three messages and Spare holds
// one. The run is expected to report Office, play the mail sound for Home and never connect to
// Spare.
TEST_F(ChangeNowMailTest, AFailedAccountNeitherEndsTheRunNorKeepsTheStateUnwritten) {
    Pop3Script refused;
    refused.pass = "-ERR wrong password\r\n";
    ScriptedPop3Server down(refused), mail(Pop3ScriptWithMail(3)), never(Pop3ScriptWithMail(1));
    CEmailAcntSet accounts;
    accounts.Add(CEmailAcntRec("Office", "127.0.0.1", "me", "office-secret", down.Port(), true));
    accounts.Add(CEmailAcntRec("Home", "127.0.0.1", "me", "home-secret", mail.Port(), true));
    accounts.Add(CEmailAcntRec("Spare", "127.0.0.1", "me", "spare-secret", never.Port(), true));
    CEmailChkOptions options;
    options.EnableLaunchDefaultEmailClient = false;
    options.EnablePlaySound = true;
    SaveMailFiles(accounts, options);
    // No stored state: the run starts from a fresh one and must write all four values.
    for (int i = 0; i < 4; ++i) state_.Value(i).Remove();

    auto form = classlib::MakeOwned<CountingLauncher>(classlib::Application);
    const std::vector<std::string> boxes = RunChangeNow(*form);

    ASSERT_EQ(1u, boxes.size());
    EXPECT_NE(std::string::npos, boxes[0].find("Office: Authentication failed")) << boxes[0];
    // The error box must not contain any account's password.
    EXPECT_EQ(std::string::npos, boxes[0].find("secret")) << boxes[0];
    EXPECT_EQ(std::vector<std::string>{PrjEnv->GetSoundFolder() + "YouHaveMail.wav"}, sounds_);
    EXPECT_EQ(1, down.Connections());
    EXPECT_EQ(1, mail.Connections());
    EXPECT_EQ(0, never.Connections());
    ASSERT_FALSE(form->steps.empty());
    EXPECT_EQ("Done!", form->steps.back());
    // Office's failure still leads to exactly one state write, and the loop below checks that
    // every state value name now exists in the registry.
    EXPECT_EQ(1, form->writes);
    for (const char* name : launchertest::kStateNames) {
        DWORD type = 0;
        std::string bytes;
        EXPECT_TRUE(testsupport::ReadRegistryValue(HKEY_CURRENT_USER, launchertest::kStateKey, name, type, bytes))
            << name;
    }
}

TEST_F(ChangeNowMailTest, TheStepFollowsTheCheckerSwitchAndMethod) {
    ScriptedPop3Server server(Pop3ScriptWithMail(2));
    CEmailAcntSet accounts;
    accounts.Add(CEmailAcntRec("Home", "127.0.0.1", "me", "pw", server.Port(), true));
    CEmailChkOptions options;
    options.CheckMethod.Value = CEmailChkMethod::emNoCheckAct;
    SaveMailFiles(accounts, options);

    // Checker off: nothing at all.
    CZelvoOptions off;
    off.EnableWallpaperChanger = false;
    off.EnableDesktopOptions = false;
    off.EnableEmailChecker = false;
    ASSERT_TRUE(off.SaveToXMLFile(PrjEnv->GetZelvoOptionsFile()));
    {
        auto form = classlib::MakeOwned<CountingLauncher>(classlib::Application);
        EXPECT_TRUE(RunChangeNow(*form).empty());
        // With the checker switched off, CheckEmail reports false.
        EXPECT_FALSE(form->CheckEmail());
    }
    EXPECT_EQ("", Recorded(1000));

    // Checker on, NOCHECKACT: the mail client alone, no account asked.
    off.EnableEmailChecker = true;
    ASSERT_TRUE(off.SaveToXMLFile(PrjEnv->GetZelvoOptionsFile()));
    auto form = classlib::MakeOwned<CountingLauncher>(classlib::Application);
    EXPECT_TRUE(RunChangeNow(*form).empty());
    // NOCHECKACT starts the client alone, so the POP3 server sees no connection and no sound
    // plays.
    EXPECT_EQ("\"" + testsupport::RecorderPath() + "\"\n", Recorded(30000));
    EXPECT_EQ(0, server.Connections());
    EXPECT_TRUE(sounds_.empty());
    EXPECT_EQ(1, form->writes);
}

// Runs only when a real POP3 port is provided. One mailbox is empty and one holds two messages, so
// exactly one announcement sound is expected.
TEST_F(ChangeNowMailTest, MailOnTheRealServerIsAnnounced) {
    const int port = testsupport::RealPop3Port();
    if (!port) GTEST_SKIP() << "ZELVO_POP3_PORT is not set: run through scripts/test.sh or scripts/pop3-server.sh";
    CEmailAcntSet accounts;
    for (const auto& box : {testsupport::kEmptyMailbox, testsupport::kTwoMessagesMailbox})
        accounts.Add(CEmailAcntRec(box.user, "127.0.0.1", box.user, box.password, port, true));
    CEmailChkOptions options;  // the defaults: mail client and sound
    SaveMailFiles(accounts, options);

    auto form = classlib::MakeOwned<CountingLauncher>(classlib::Application);
    EXPECT_TRUE(RunChangeNow(*form).empty());
    EXPECT_EQ("\"" + testsupport::RecorderPath() + "\"\n", Recorded(30000));
    EXPECT_EQ(1u, sounds_.size());
    EXPECT_EQ("Done!", form->steps.back());
}
