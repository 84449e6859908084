/*
 * Carries out the mail step. RunEmailCheck chooses the action by the check method.
 * CheckEmailAccounts asks the accounts through one POP3 client that is reused for each of them,
 * and the arrival actions and the failure box follow. The sound goes through a replaceable player
 * held in a function-local static, so a test player set by SetSoundPlayerForTesting before the
 * call receives the file and flags.
 */
#include "Emailcheck.h"

#include <windows.h>
#include <mmsystem.h>

#include <exception>

#include "Application.h"
#include "Emailacntset.h"
#include "Emailchkoptions.h"
#include "Emailnotifydlg.h"
#include "Functions.h"
#include "LongText.h"
#include "Pop3.h"
#include "Prjenv.h"

namespace {
// Built on first use, so setting the test player never depends on the order in which statics in
// other files are initialised.
SoundPlayer& SoundPlayerSeam() {
    static SoundPlayer player;
    return player;
}

// Lets the asynchronous sound play while the launcher's windows stay alive. A tick
// count, not the clock, so that a clock set back cannot stretch the wait.
void KeepMessagesFlowingFor(ULONGLONG milliseconds) {
    const ULONGLONG start = GetTickCount64();
    // Unsigned subtraction of 64-bit tick counts stays right across wraparound; messages are
    // pumped five at a time until the time has passed.
    while (GetTickCount64() - start < milliseconds)
        for (int i = 0; i < 5; ++i) classlib::Application->ProcessMessages();
}
}  // namespace

void PlayArrivalSound(const std::string& file) {
    const unsigned flags = SND_FILENAME | SND_ASYNC;
    // An empty std::function tests false, so with no test player set, PlaySoundA is called.
    if (SoundPlayerSeam())
        SoundPlayerSeam()(file, flags);
    else
        PlaySoundA(file.c_str(), nullptr, flags);
}

void SetSoundPlayerForTesting(SoundPlayer player) { SoundPlayerSeam() = std::move(player); }

std::int64_t EmailTimeOutMilliseconds(int timeOutSeconds) {
    // A value of 0 or less gives 60 s, which is 60000 ms; a value of 5000 is clamped to 900, which
    // is 900000 ms.
    std::int64_t seconds = timeOutSeconds;
    if (seconds <= 0) seconds = 60;
    if (seconds > kLongestEmailTimeOut) seconds = kLongestEmailTimeOut;
    return seconds * 1000;
}

std::string EmailAccountName(const CEmailAcntRec& account) {
    return account.Title.empty() ? account.POP3Server : account.Title;
}

CEmailCheckResult CheckEmailAccounts(const CEmailAcntSet& accounts, int timeOutSeconds) {
    CEmailCheckResult result;
    pop3::TNMPOP3 client;
    client.TimeOut = EmailTimeOutMilliseconds(timeOutSeconds);
    // The MailTotal test ends the loop after the first account whose count is above zero; a
    // failing account adds nothing, so the next one is still asked.
    for (int i = 0; i < accounts.Count() && result.MailTotal == 0; ++i) {
        const CEmailAcntRec& account = *accounts.ItemAt(i);
        if (!account.Enabled) continue;
        // Counted before connecting, so accounts that fail are counted as asked too.
        ++result.AccountsAsked;
        client.Host = account.POP3Server;
        client.UserID = account.UserID;
        client.Password = account.Password;
        client.Port = account.Port;
        try {
            // When Connect or MailCount throws, Disconnect is skipped, and the next account's
            // settings go into the same client.
            client.Connect();
            result.MailTotal += client.MailCount();
            client.Disconnect();
        } catch (const std::exception& e) {
            result.Failures.push_back({EmailAccountName(account), e.what()});
        }
    }
    return result;
}

namespace {

std::string ShownField(const std::string& text) {
    const std::string part = classlib::TLongText::Part(text, kFailureFieldLimit);
    // Part may cut below the limit to stay between whole characters, so the ellipsis is decided by
    // comparing the sizes, not by the limit.
    return part.size() < text.size() ? part + "..." : part;
}

}  // namespace

std::string EmailCheckFailureText(const std::vector<CEmailCheckFailure>& failures) {
    std::string text = "Email checking failed for:\n";
    for (size_t i = 0; i < failures.size() && i < kFailuresListed; ++i)
        text += ShownField(failures[i].Account) + ": " + ShownField(failures[i].Reason) + "\n";
    // With 23 failures, 20 lines are listed, followed by "... and 3 more accounts".
    if (failures.size() > kFailuresListed)
        text += "... and " + std::to_string(failures.size() - kFailuresListed) + " more accounts\n";
    return text;
}

void RunEmailArrivalActions(const CEmailChkOptions& options, classlib::TComponent* owner) {
    if (options.EnableLaunchDefaultEmailClient) LaunchDefaultEmailClient();
    if (options.EnableLaunchSpecifiedProgram) RunCommandLine(options.SpecifiedProgram);
    if (options.EnablePlaySound) {
        PlayArrivalSound(PrjEnv->GetSoundFolder() + options.SoundName + PrjEnv->GetSoundExt());
        KeepMessagesFlowingFor(2000);
    }
    if (options.EnablePopupMessageDialog) ShowEMailNotifyDlg(owner);
}

bool RunEmailCheck(bool checkerEnabled, const CEmailChkOptions& options, const CEmailAcntSet& accounts,
                   classlib::TComponent* owner) {
    if (!checkerEnabled) return false;
    // NOCHECKACT only opens the mail client and asks no account; any method other than these two
    // returns false.
    if (options.CheckMethod.Value == CEmailChkMethod::emNoCheckAct) {
        LaunchDefaultEmailClient();
        return true;
    }
    if (options.CheckMethod.Value != CEmailChkMethod::emCheckAct) return false;
    const CEmailCheckResult result = CheckEmailAccounts(accounts, options.TimeOut);
    if (result.MailTotal > 0) RunEmailArrivalActions(options, owner);
    // Shown after the arrival actions, so mail found in a later account is announced even though
    // earlier accounts failed.
    if (!result.Failures.empty()) ShowErrorBox(EmailCheckFailureText(result.Failures), true);
    return true;
}
