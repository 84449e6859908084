#pragma once
// POP3 servers for tests, both on 127.0.0.1.
// - The real one: a dovecot instance that scripts/pop3-server.sh starts around the
//   tests (scripts/test.sh does) and names by ZELVO_POP3_PORT, with known mailboxes.
// - A scripted one of the tests' own, on a thread of its own, that answers each
//   command with a given reply (or silence, or a close), counts its connections and
//   keeps every line it received. Failure paths use it: dovecot slows down an
//   address after failed logins.
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// The real server's port, 0 when it was not started.
int RealPop3Port();
struct RealPop3Mailbox {
    const char* user;
    const char* password;
    int messages;
};
constexpr RealPop3Mailbox kEmptyMailbox = {"empty", "empty-pass", 0};
constexpr RealPop3Mailbox kTwoMessagesMailbox = {"two", "two-pass", 2};

// Replies, each sent as written (line ends included). kSilent sends nothing and keeps
// the connection open until the client leaves; kClose closes the connection.
extern const char* const kSilent;
extern const char* const kClose;

struct Pop3Script {
    std::string greeting = "+OK scripted server ready\r\n";
    std::string user = "+OK\r\n";
    std::string pass = "+OK logged in\r\n";
    std::string stat = "+OK 0 0\r\n";
    std::string quit = "+OK bye\r\n";
    int replyDelayMs = 0;  // waited before each reply, the greeting too: a server that drips its lines
};

// A script whose STAT reports count messages.
Pop3Script Pop3ScriptWithMail(int count);

class ScriptedPop3Server {
public:
    explicit ScriptedPop3Server(Pop3Script script = {});
    ~ScriptedPop3Server();
    ScriptedPop3Server(const ScriptedPop3Server&) = delete;
    ScriptedPop3Server& operator=(const ScriptedPop3Server&) = delete;

    int Port() const { return port_; }
    int Connections() const { return connections_; }
    // Every line received, in order, without its line end.
    std::vector<std::string> Received() const;

private:
    void Serve();
    void Talk(std::uintptr_t client);

    Pop3Script script_;
    std::uintptr_t listener_;
    int port_ = 0;
    std::atomic<int> connections_{0};
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<std::string> received_;
    std::thread thread_;
};

}  // namespace testsupport
