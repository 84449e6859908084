#pragma once
// TNMPOP3: a POP3 client that only asks how many messages wait. Connect resolves the
// host, connects, reads the greeting, logs in with USER and PASS and asks STAT;
// Disconnect says QUIT and closes. Every step waits at most TimeOut, and the whole
// session from Connect to Disconnect at most kSessionTimeOuts times TimeOut (a
// server that drips each answer just inside the time-out cannot hold the caller for
// longer); while it waits the thread's messages are handled (through the application object, in
// slices of at most 50 ms) so that the caller's windows repaint. Every failure
// raises a classlib::Exception: ESocketError for the connection, EPop3Error for an
// answer of the server that is refused or not understood.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Exceptions.h"

namespace pop3 {

class EPop3Error : public classlib::Exception {
public:
    using Exception::Exception;
};

// The text of a refused login, and of a login that is not tried for lack of a user
// name or password.
extern const char* const kAuthenticationFailed;

class TNMPOP3 {
public:
    TNMPOP3();
    ~TNMPOP3();  // closes a connection without QUIT
    TNMPOP3(const TNMPOP3&) = delete;
    TNMPOP3& operator=(const TNMPOP3&) = delete;

    std::string Host;
    int Port = 110;
    std::string UserID;
    std::string Password;
    std::int64_t TimeOut = 60000;  // milliseconds for each step; below 1 counts as 1
    static constexpr int kSessionTimeOuts = 3;
    // The text of a session that ran out of its whole time.
    static const char* const kSessionTooLong;

    // Longest line the server may send, line end included.
    static constexpr std::size_t kMaxLineLength = 512;

    // Logs in and asks STAT; MailCount then holds the number of messages. A user name
    // or password that is empty, or holds a CR or LF, is refused before connecting.
    void Connect();
    // QUIT and close; a server that does not answer QUIT is not an error.
    void Disconnect();
    bool Connected() const;
    int MailCount() const { return mailCount_; }

private:
    void Close();
    void Send(const std::string& line);
    std::string ReadLine();
    void Command(const std::string& line, const char* refusal);
    void WaitUntilReady(bool forWrite, std::uint64_t deadline, const char* timeoutText);
    // The end of the next step: TimeOut from now, or the session's end when sooner.
    std::uint64_t StepDeadline() const;

    std::uint64_t sessionDeadline_ = 0;

    std::uintptr_t socket_;
    bool winsock_ = false;
    std::string received_;  // bytes after the last line read
    int mailCount_ = 0;
};

}  // namespace pop3
