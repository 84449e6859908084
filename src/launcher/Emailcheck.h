#pragma once
// The launcher's mail step: asks the enabled POP3 accounts in turn until one reports
// mail, announces it by the enabled actions (mail client, program, sound, dialog) and
// afterwards shows one error box for the accounts that could not be asked. One
// account's failure never stops the others, the actions or the launcher's run.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CEmailAcntRec;
class CEmailAcntSet;
class CEmailChkOptions;

namespace classlib {
class TComponent;
}

// The longest time-out the settings allow, in seconds.
constexpr int kLongestEmailTimeOut = 900;

// The POP3 time-out of a stored value in seconds: 0 or less is the default 60 s, more
// than the longest is the longest.
std::int64_t EmailTimeOutMilliseconds(int timeOutSeconds);

struct CEmailCheckFailure {
    std::string Account;  // title, else server
    std::string Reason;   // the client's message
};

struct CEmailCheckResult {
    int MailTotal = 0;
    int AccountsAsked = 0;
    std::vector<CEmailCheckFailure> Failures;
};

// How an account is named to the user: its title, else its server.
std::string EmailAccountName(const CEmailAcntRec& account);

// Asks the enabled accounts in set order, adding up their counts, and stops after the
// first that reports mail; a failing account is remembered and the next one asked.
CEmailCheckResult CheckEmailAccounts(const CEmailAcntSet& accounts, int timeOutSeconds);

// The text of the error box after failed accounts: a line "name: reason" each. An
// account file written by hand or by another program may hold names of any length and
// any number of accounts, and a box lays a long text out slowly (seconds for a megabyte
// under Wine), so a name or reason longer than kFailureFieldLimit bytes is shown cut
// there (between whole characters) followed by "...", and after kFailuresListed
// accounts one more line tells how many others failed.
constexpr int kFailureFieldLimit = 400;
constexpr size_t kFailuresListed = 20;
std::string EmailCheckFailureText(const std::vector<CEmailCheckFailure>& failures);

// The enabled arrival actions in order: the default mail client, the specified
// program, the sound with a two-second wait, the new-mail dialog owned by owner.
void RunEmailArrivalActions(const CEmailChkOptions& options, classlib::TComponent* owner);

// The whole mail step. False when it is off or the method is unknown; true when it
// started the mail client (NOCHECKACT) or asked the accounts (CHECKACT).
bool RunEmailCheck(bool checkerEnabled, const CEmailChkOptions& options, const CEmailAcntSet& accounts,
                   classlib::TComponent* owner);

// Plays a sound file as the arrival sound (the mail step's and the settings window's
// trial): asynchronously, not waiting for its end; a file that is missing or does
// not play stays silent.
void PlayArrivalSound(const std::string& file);

// Tests only: receives the sound file and flags in place of PlaySoundA (null restores).
using SoundPlayer = std::function<void(const std::string& file, unsigned flags)>;
void SetSoundPlayerForTesting(SoundPlayer player);
