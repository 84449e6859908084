/*
 * Checks the email step: the time-out clamp in EmailTimeOutMilliseconds, CheckEmailAccounts
 * walking the accounts against scripted POP3 servers on the loopback address (or a real mailbox
 * when a port is configured), the failure reasons and the cut text of EmailCheckFailureText, and
 * RunEmailCheck running the enabled actions. Actions are observed from outside. The mailto
 * registry command and the specified program both start a recorder process, which appends its
 * command line to a file named by an environment variable. A seam catches the sound, and a
 * DialogAnswerer presses buttons in this process's windows in the order they appear. Tests that
 * need the real server skip when no port is configured.
 */
#include "Emailcheck.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>
#include <climits>

#include "DialogWatch.h"
#include "Emailacntset.h"
#include "Emailchkoptions.h"
#include "Files.h"
#include "Pop3Servers.h"
#include "Prjenv.h"
#include "Processes.h"
#include "Registryguard.h"
#include "ScratchDir.h"
#include "Strings.h"

using testsupport::kClose;
using testsupport::kSilent;
using testsupport::Pop3Script;
using testsupport::Pop3ScriptWithMail;
using testsupport::ScriptedPop3Server;

namespace {
// Every scripted account uses the same host and user name, and only the port tells the servers
// apart. The password is "pw-" plus the title, so each one is distinct and can be searched for in
// the failure text.
CEmailAcntRec Account(const std::string& title, const ScriptedPop3Server& server, bool enabled = true) {
    return CEmailAcntRec(title, "127.0.0.1", "user", "pw-" + title, server.Port(), enabled);
}

// Uses the credentials of the fixed real mailbox and the port from RealPop3Port; the account is
// always enabled.
CEmailAcntRec RealAccount(const std::string& title, const testsupport::RealPop3Mailbox& box) {
    return CEmailAcntRec(title, "127.0.0.1", box.user, box.password, testsupport::RealPop3Port(), true);
}

// Records are added in list order, which is the order CheckEmailAccounts asks them in.
CEmailAcntSet Accounts(std::initializer_list<CEmailAcntRec> records) {
    CEmailAcntSet set;
    for (const CEmailAcntRec& r : records) set.Add(r);
    return set;
}

// Skips when RealPop3Port gives zero. The caller's semicolon ends the streamed message, so use it
// as a whole statement at the top of a test.
#define SKIP_WITHOUT_REAL_SERVER()                                                              \
    if (!testsupport::RealPop3Port())                                                           \
    GTEST_SKIP() << "ZELVO_POP3_PORT is not set: run through scripts/test.sh or scripts/pop3-server.sh"

// The mail client and the specified program are the recorder, which writes its
// command line to a file; the sound goes to a seam that notes what it was given.
class MailStepTest : public ::testing::Test {
protected:
    // Pointing the mailto command at the recorder with a quoted "%1" makes starting the default
    // mail client run the recorder. The seam stores the file, the flags and the tick of the call,
    // so tests can measure the wait after the sound.
    MailStepTest() {
        mailto_.SetString("\"" + testsupport::RecorderPath() + "\" \"%1\"");
        SetSoundPlayerForTesting([this](const std::string& file, unsigned flags) {
            soundFile_ = file;
            soundFlags_ = flags;
            soundAt_ = GetTickCount64();
        });
    }
    // Clearing the seam stops later code from writing into the fields of a destroyed fixture.
    ~MailStepTest() override { SetSoundPlayerForTesting(nullptr); }

    // The lines recorded once count of them are there (or after the time-out).
    std::vector<std::string> Recorded(size_t count, DWORD timeoutMs = 30000) const {
        std::vector<std::string> lines;
        testsupport::PumpUntil([&] {
            // The whole file is read again on each poll, so the lines from the previous poll are
            // dropped. Only lines ending in a newline count, so a line the recorder is still
            // writing is not seen. At the time-out the lines seen so far are returned, which lets
            // Recorded(1, 1000).empty() assert that nothing started within a second.
            lines.clear();
            const std::string text = classlib::FileExists(out_) ? classlib::ReadFileBytes(out_) : "";
            for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
                lines.push_back(text.substr(start, end - start));
            return lines.size() >= count;
        }, timeoutMs);
        return lines;
    }
    // What the recorder writes when it is started as the mail client: its quoted path and nothing
    // more.
    std::string MailClientLine() const { return "\"" + testsupport::RecorderPath() + "\""; }

    // Sets only the four action switches; CheckMethod keeps its default value.
    static CEmailChkOptions Options(bool client, bool program, bool sound, bool dialog) {
        CEmailChkOptions options;
        options.EnableLaunchDefaultEmailClient = client;
        options.EnableLaunchSpecifiedProgram = program;
        options.EnablePlaySound = sound;
        options.EnablePopupMessageDialog = dialog;
        return options;
    }

    // Members are initialised in declaration order, and the order here matters: out_ is built from
    // dir_, and recorderFile_ from out_.
    testsupport::ScratchDir dir_;
    std::string out_ = dir_.File("recorded.txt");
    // Tells the recorder which file to append its command line to.
    testsupport::ScopedEnvironment recorderFile_{testsupport::kRecorderFileVariable, out_};
    testsupport::SavedRegistryValue mailto_{HKEY_CLASSES_ROOT, "mailto\\shell\\open\\command", ""};
    std::string soundFile_;
    unsigned soundFlags_ = 0;
    ULONGLONG soundAt_ = 0;
};

// Any visible window of this process: the new-mail dialog and the error box are
// then seen in the order they came.
testsupport::DialogFilter AnyWindowOfThisProcess() {
    testsupport::DialogFilter filter;
    filter.windowClass = "";
    return filter;
}
}  // namespace

// A value of zero or below falls back to 60000 ms; any other value is seconds times 1000, capped
// at 900000. So 1 gives 1000, while 901 and INT_MAX both give 900000, with no overflow.
TEST(EmailCheck, TimeOutFallsBackToTheDefaultAndIsCapped) {
    const struct {
        int seconds;
        std::int64_t milliseconds;
    } cases[] = {
        {INT_MIN, 60000}, {-5, 60000}, {0, 60000}, {1, 1000}, {30, 30000},
        {900, 900000},    {901, 900000}, {5000, 900000}, {INT_MAX, 900000},
    };
    for (const auto& c : cases) EXPECT_EQ(c.milliseconds, EmailTimeOutMilliseconds(c.seconds)) << c.seconds;
}

TEST(EmailCheck, AccountsAreAskedInOrderUntilOneHasMail) {
    SKIP_WITHOUT_REAL_SERVER();
    ScriptedPop3Server third(Pop3ScriptWithMail(5));
    const CEmailAcntSet accounts = Accounts({RealAccount("First", testsupport::kEmptyMailbox),
                                             RealAccount("Second", testsupport::kTwoMessagesMailbox),
                                             Account("Third", third)});
    // The first mailbox is empty and the second holds two messages, so the check stops after the
    // second and never reaches the third.
    const CEmailCheckResult result = CheckEmailAccounts(accounts, 10);
    EXPECT_EQ(2, result.MailTotal);
    EXPECT_EQ(2, result.AccountsAsked);
    EXPECT_TRUE(result.Failures.empty());
    EXPECT_EQ(0, third.Connections());
}

TEST(EmailCheck, CountsAddUpAndDisabledAccountsAreSkipped) {
    ScriptedPop3Server empty1, empty2, disabledWithMail(Pop3ScriptWithMail(9)), mail(Pop3ScriptWithMail(3)),
        after(Pop3ScriptWithMail(4));
    const CEmailAcntSet accounts = Accounts({Account("A", empty1), Account("Off", disabledWithMail, false),
                                             Account("B", empty2), Account("C", mail), Account("D", after)});
    const CEmailCheckResult result = CheckEmailAccounts(accounts, 10);
    EXPECT_EQ(3, result.MailTotal);
    EXPECT_EQ(3, result.AccountsAsked);
    // There is one connection per enabled account, up to and including the first one with mail.
    // The disabled account is neither connected nor counted in AccountsAsked.
    EXPECT_EQ((std::vector<int>{1, 0, 1, 1, 0}),
              (std::vector<int>{empty1.Connections(), disabledWithMail.Connections(), empty2.Connections(),
                                mail.Connections(), after.Connections()}));

    // None enabled: nothing asked at all.
    const CEmailCheckResult none = CheckEmailAccounts(Accounts({Account("Off", disabledWithMail, false)}), 10);
    EXPECT_EQ(0, none.AccountsAsked);
    EXPECT_EQ(0, none.MailTotal);
    // Connections are counted over the server's whole life, so zero here also covers the first
    // check.
    EXPECT_EQ(0, disabledWithMail.Connections());
}

// Each failing account is remembered with its reason and the next one is asked; a
// silent server costs the time-out and no more.
TEST(EmailCheck, FailingAccountsAreRememberedAndTheOthersAsked) {
    // Each script changes a single reply of an otherwise normal session.
    Pop3Script badGreeting, refused, silent, closing, badStat;
    badGreeting.greeting = "-ERR go away\r\n";
    refused.pass = "-ERR wrong password\r\n";
    silent.greeting = kSilent;
    closing.stat = kClose;
    // A message count of minus three must be rejected as an invalid STAT answer.
    badStat.stat = "+OK -3 0\r\n";
    ScriptedPop3Server s1(badGreeting), s2(refused), s3(silent), s4(closing), s5(badStat),
        mail(Pop3ScriptWithMail(2)), never(Pop3ScriptWithMail(1));
    CEmailAcntSet accounts = Accounts({Account("Greeting", s1), Account("", s2), Account("Silent", s3),
                                       Account("Closing", s4), Account("Stat", s5), Account("Mail", mail),
                                       Account("Never", never)});
    // With no title, the failure is named by the server's host.
    accounts.ItemAt(1)->POP3Server = "localhost";  // no title: named by its server
    // The password begins with the reason phrase, so the check below fails only if the whole
    // password leaks. The reason shown is fixed text, not the server's "-ERR wrong password".
    accounts.ItemAt(1)->Password = "Authentication failed? no: pw-hidden";

    const ULONGLONG start = GetTickCount64();
    // With a one-second time-out, the silent server costs about a second, hence the 900 ms floor.
    // The 8000 ms ceiling shows that the other failures return without waiting.
    const CEmailCheckResult result = CheckEmailAccounts(accounts, 1);
    const ULONGLONG elapsed = GetTickCount64() - start;

    EXPECT_EQ(2, result.MailTotal);
    // Six accounts are asked: five failures plus "Mail", where the walk stops.
    EXPECT_EQ(6, result.AccountsAsked);
    EXPECT_EQ(0, never.Connections());
    ASSERT_EQ(5u, result.Failures.size());
    const char* expected[][2] = {
        {"Greeting", "The server is not ready"},
        {"localhost", "Authentication failed"},
        {"Silent", "Timed out waiting for the server"},
        {"Closing", "Connection closed by the server"},
        {"Stat", "The server's STAT answer is not valid"},
    };
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(expected[i][0], result.Failures[i].Account);
        EXPECT_EQ(expected[i][1], result.Failures[i].Reason);
    }
    EXPECT_GE(elapsed, 900u);
    EXPECT_LT(elapsed, 8000u);

    const std::string text = EmailCheckFailureText(result.Failures);
    // The text is a header line followed by one "name: reason" line per failure, in the order the
    // failures were met.
    EXPECT_EQ(
        "Email checking failed for:\nGreeting: The server is not ready\nlocalhost: Authentication failed\n"
        "Silent: Timed out waiting for the server\nClosing: Connection closed by the server\n"
        "Stat: The server's STAT answer is not valid\n",
        text);
    // Each password, including each "pw-" title password, must be absent from the text.
    for (int i = 0; i < accounts.Count(); ++i)
        EXPECT_EQ(std::string::npos, text.find(accounts.ItemAt(i)->Password)) << i;
}

// An account file from another program may name accounts at any length and hold any
// number of them: the box's text stays short, each name and reason cut with "...".
TEST(EmailCheckFailureTextTest, LongNamesAndManyAccountsAreShownCut) {
    // The text is 10 MiB long; both the name and the reason are cut to kFailureFieldLimit
    // characters and then "..." is appended.
    const std::string huge(10 << 20, 'T'), cut = std::string(kFailureFieldLimit, 'T') + "...";
    EXPECT_EQ("Email checking failed for:\n" + cut + ": " + cut + "\n", EmailCheckFailureText({{huge, huge}}));
    // At the limit nothing is cut.
    const std::string full(kFailureFieldLimit, 'F');
    EXPECT_EQ("Email checking failed for:\n" + full + ": Refused\n", EmailCheckFailureText({{full, "Refused"}}));

    std::vector<CEmailCheckFailure> many;
    for (int i = 0; i < 1000; ++i) many.push_back({"Account " + std::to_string(i), std::string(4096, 'R')});
    const std::string text = EmailCheckFailureText(many);
    // Each listed line holds at most two cut fields plus a few separator and ellipsis characters;
    // the 64 extra characters cover the header and the trailer.
    EXPECT_LT(text.size(), kFailuresListed * (2 * kFailureFieldLimit + 16) + 64);
    EXPECT_NE(std::string::npos, text.find("\nAccount " + std::to_string(kFailuresListed - 1) + ": "));
    EXPECT_EQ(std::string::npos, text.find("\nAccount " + std::to_string(kFailuresListed) + ": "));
    // Accounts beyond kFailuresListed are only counted: with 1000 failures, the trailer names 1000
    // minus kFailuresListed more accounts.
    const std::string last = "... and " + std::to_string(1000 - kFailuresListed) + " more accounts\n";
    EXPECT_EQ(last, text.substr(text.size() - last.size()));
}

TEST_F(MailStepTest, OffOrAnUnknownMethodDoesNothing) {
    ScriptedPop3Server server(Pop3ScriptWithMail(2));
    const CEmailAcntSet accounts = Accounts({Account("Mail", server)});
    CEmailChkOptions options = Options(true, false, true, false);
    // A false first argument stops the step before any account is asked.
    EXPECT_FALSE(RunEmailCheck(false, options, accounts, nullptr));
    // 7 is not a known check method, so even with a true first argument nothing runs.
    options.CheckMethod.Value = 7;
    EXPECT_FALSE(RunEmailCheck(true, options, accounts, nullptr));
    options.CheckMethod.Value = CEmailChkMethod::emNoCheckAct;
    EXPECT_FALSE(RunEmailCheck(false, options, accounts, nullptr));
    EXPECT_EQ(0, server.Connections());
    EXPECT_EQ("", soundFile_);
    // No connection, no sound and no recorder line within a second: the step did nothing.
    EXPECT_TRUE(Recorded(1, 1000).empty());
}

TEST_F(MailStepTest, NoCheckActOnlyStartsTheMailClient) {
    ScriptedPop3Server server(Pop3ScriptWithMail(2));
    const CEmailAcntSet accounts = Accounts({Account("Mail", server)});
    // With emNoCheckAct the action switches are ignored; only the mail client is started.
    CEmailChkOptions options = Options(false, true, true, true);  // the actions do not count here
    options.SpecifiedProgram = "\"" + testsupport::RecorderPath() + "\" program";
    options.CheckMethod.Value = CEmailChkMethod::emNoCheckAct;
    EXPECT_TRUE(RunEmailCheck(true, options, accounts, nullptr));
    EXPECT_EQ(std::vector<std::string>{MailClientLine()}, Recorded(1));
    // Waiting a further second for a second line shows that the specified program was not started.
    EXPECT_EQ(std::vector<std::string>{MailClientLine()}, Recorded(2, 1000));
    EXPECT_EQ(0, server.Connections());
    EXPECT_EQ("", soundFile_);
}

TEST_F(MailStepTest, NoMailNoAction) {
    SKIP_WITHOUT_REAL_SERVER();
    const CEmailAcntSet accounts = Accounts({RealAccount("Empty", testsupport::kEmptyMailbox)});
    CEmailChkOptions options = Options(true, true, true, true);
    options.SpecifiedProgram = "\"" + testsupport::RecorderPath() + "\" program";
    // If a dialog appeared it would be answered with OK; a count of zero shows that none was
    // shown.
    testsupport::DialogAnswerer answerer({"OK"}, AnyWindowOfThisProcess());
    EXPECT_TRUE(RunEmailCheck(true, options, accounts, nullptr));
    EXPECT_EQ("", soundFile_);
    EXPECT_TRUE(Recorded(1, 1000).empty());
    EXPECT_EQ(0u, answerer.Count());
}

// The four actions in order: mail client, the program as stored, the sound with its
// two-second wait, then the dialog; the step ends once the dialog is closed.
TEST_F(MailStepTest, MailRunsEveryEnabledActionInOrder) {
    SKIP_WITHOUT_REAL_SERVER();
    const CEmailAcntSet accounts = Accounts({RealAccount("Two", testsupport::kTwoMessagesMailbox)});
    CEmailChkOptions options = Options(true, true, true, true);
    // The recorded line equals the stored text with "%1" left in, so the program is started as
    // stored.
    options.SpecifiedProgram = "\"" + testsupport::RecorderPath() + "\" --new-mail \"two words\" %1";
    options.SoundName = "Chime";
    testsupport::DialogAnswerer answerer({"Close"}, AnyWindowOfThisProcess());

    const ULONGLONG start = GetTickCount64();
    EXPECT_TRUE(RunEmailCheck(true, options, accounts, nullptr));
    const ULONGLONG end = GetTickCount64();

    std::vector<std::string> lines = Recorded(2);
    std::sort(lines.begin(), lines.end());  // two processes: either may write first
    EXPECT_EQ((std::vector<std::string>{MailClientLine(), options.SpecifiedProgram}), lines);
    EXPECT_EQ(PrjEnv->GetInstallFolder() + "sound\\Chime.wav", soundFile_);
    EXPECT_EQ(static_cast<unsigned>(SND_FILENAME | SND_ASYNC), soundFlags_);
    // RunEmailCheck returned at least two seconds after the sound call.
    EXPECT_GE(end - soundAt_, 2000u) << "the two-second wait after the sound";
    ASSERT_EQ(1u, answerer.Count());
    EXPECT_EQ("Zelvo! Message", answerer.Dialogs()[0].caption);
    EXPECT_EQ("Close", answerer.Dialogs()[0].pressed);
    EXPECT_LT(end - start, 20000u);
}

TEST_F(MailStepTest, EachActionRunsAlone) {
    ScriptedPop3Server server(Pop3ScriptWithMail(1));
    const CEmailAcntSet accounts = Accounts({Account("Mail", server)});
    {
        EXPECT_TRUE(RunEmailCheck(true, Options(false, false, true, false), accounts, nullptr));
        // With SoundName left empty, the default file from the sound folder is played.
        EXPECT_EQ(PrjEnv->GetSoundFolder() + "YouHaveMail.wav", soundFile_);
        EXPECT_TRUE(Recorded(1, 1000).empty());
    }
    {
        soundFile_.clear();
        testsupport::DialogAnswerer answerer({"Close"}, AnyWindowOfThisProcess());
        EXPECT_TRUE(RunEmailCheck(true, Options(false, false, false, true), accounts, nullptr));
        EXPECT_EQ(1u, answerer.Count());
        EXPECT_EQ("", soundFile_);
    }
    EXPECT_TRUE(RunEmailCheck(true, Options(true, false, false, false), accounts, nullptr));
    EXPECT_EQ(std::vector<std::string>{MailClientLine()}, Recorded(1));
    // Each of the three runs asked the server anew.
    EXPECT_EQ(3, server.Connections());
}

// A failed account stops neither the others nor the actions; afterwards one error
// box names each failed account and its reason, never a password.
TEST_F(MailStepTest, FailuresAreShownOnceAfterTheActions) {
    Pop3Script refused;
    refused.pass = "-ERR no\r\n";
    ScriptedPop3Server down(refused), mail(Pop3ScriptWithMail(4)), never(Pop3ScriptWithMail(1));
    // The server is destroyed when the lambda returns, so nothing listens on its port and
    // connecting fails.
    const int closedPort = [] {  // nothing listens there any more
        ScriptedPop3Server gone;
        return gone.Port();
    }();
    CEmailAcntSet accounts =
        Accounts({Account("Work", down), CEmailAcntRec("", "127.0.0.1", "u", "another-secret", closedPort, true),
                  Account("Home", mail), Account("Never", never)});
    // Both passwords contain "secret", so one search covers both of them.
    accounts.ItemAt(0)->Password = "very-secret-password";

    {
        // Buttons are pressed in order: Close for the new-mail dialog, then OK for the error box.
        testsupport::DialogAnswerer answerer({"Close", "OK"}, AnyWindowOfThisProcess());
        EXPECT_TRUE(RunEmailCheck(true, Options(false, false, false, true), accounts, nullptr));
        ASSERT_EQ(2u, answerer.Count());
        const auto dialogs = answerer.Dialogs();
        EXPECT_EQ("Zelvo! Message", dialogs[0].caption);
        EXPECT_EQ("Error", dialogs[1].caption);
        const std::string& text = dialogs[1].text;
        EXPECT_NE(std::string::npos, text.find("Work: Authentication failed")) << text;
        // The untitled account is named by its host, and its reason comes from the failed connect.
        EXPECT_NE(std::string::npos, text.find("127.0.0.1: Could not connect to 127.0.0.1 port")) << text;
        EXPECT_EQ(std::string::npos, text.find("secret")) << text;
        EXPECT_EQ(0, never.Connections());
    }

    // Only failures: no action, the box all the same.
    testsupport::DialogAnswerer only({"OK"}, AnyWindowOfThisProcess());
    // Failures with no mail show no new-mail dialog, but the error box still appears and the step
    // still returns true.
    EXPECT_TRUE(RunEmailCheck(true, Options(false, false, false, true), Accounts({Account("Work", down)}), nullptr));
    ASSERT_EQ(1u, only.Count());
    EXPECT_EQ("Error", only.Dialogs()[0].caption);
}
