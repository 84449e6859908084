/*
 * Tests the POP3 client against a real server when one is given, and otherwise against a scripted
 * local server. A successful Connect sends USER, PASS and STAT, and MailCount then reports the
 * count from STAT. Every failure shows up as an exception from Connect with a fixed message, and
 * leaves the client disconnected with a count of 0. Time-outs bound each step and the whole
 * session. winsock2.h comes first so that windows.h does not pull in the older winsock.h.
 */
#include <winsock2.h>

#include "Pop3.h"

#include <gtest/gtest.h>

#include "ExtCtrls.h"
#include "Pop3Servers.h"

using testsupport::kClose;
using testsupport::kSilent;
using testsupport::Pop3Script;
using testsupport::ScriptedPop3Server;

namespace {
// The time-out is in milliseconds, as the timing tests measure. Tests that probe time-outs lower
// this 10-second default after calling Aim.
void Aim(pop3::TNMPOP3& client, int port, const std::string& user = "user", const std::string& password = "secret") {
    client.Host = "127.0.0.1";
    client.Port = port;
    client.UserID = user;
    client.Password = password;
    client.TimeOut = 10000;
}

// The message of the exception Connect raises, "" when it raises none.
std::string ConnectFailure(pop3::TNMPOP3& client) {
    // Only classlib::Exception is caught; any other exception escapes and fails the test. Because
    // success is "", a failure with an empty message would read as success.
    try {
        client.Connect();
    } catch (const classlib::Exception& e) {
        return e.Message();
    }
    return "";
}

// A port on 127.0.0.1 where nothing listens.
int ClosedPort() {
    // WSAStartup and WSACleanup are counted, so this pair leaves alone any Winsock use by the
    // client.
    WSADATA data;
    WSAStartup(MAKEWORD(2, 2), &data);
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    int length = sizeof address;
    // Binding to port 0 lets the system choose a free port, and getsockname reads it back. Closing
    // the socket leaves nothing listening there.
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    closesocket(s);
    WSACleanup();
    return ntohs(address.sin_port);
}
}  // namespace

TEST(Pop3, RealServerReportsTheMessagesOfEachMailbox) {
    const int port = testsupport::RealPop3Port();
    // A port of 0 means no real server. GTEST_SKIP returns from the test, which is then reported
    // as skipped, not passed.
    if (!port) GTEST_SKIP() << "ZELVO_POP3_PORT is not set: run through scripts/test.sh or scripts/pop3-server.sh";
    for (const auto& box : {testsupport::kEmptyMailbox, testsupport::kTwoMessagesMailbox}) {
        pop3::TNMPOP3 client;
        Aim(client, port, box.user, box.password);
        // A host name replaces Aim's numeric address, so that name resolution is exercised too.
        client.Host = "localhost";  // a name, resolved
        EXPECT_EQ("", ConnectFailure(client)) << box.user;
        EXPECT_TRUE(client.Connected());
        EXPECT_EQ(box.messages, client.MailCount()) << box.user;
        client.Disconnect();
        EXPECT_FALSE(client.Connected());
    }
}

// The greeting ends in a bare line feed, and the STAT answer has words after the size. The count
// must still come out as 7.
TEST(Pop3, SpeaksUserPassStatQuitAndTakesBareLineFeeds) {
    Pop3Script script = testsupport::Pop3ScriptWithMail(7);
    script.greeting = "+OK\n";
    script.stat = "+OK 7 1234 extra words\n";
    ScriptedPop3Server server(script);
    pop3::TNMPOP3 client;
    Aim(client, server.Port(), "me@example.invalid", "pass word");
    ASSERT_EQ("", ConnectFailure(client));
    EXPECT_EQ(7, client.MailCount());
    client.Disconnect();
    // The user name and password go out exactly as given, including the space in "pass word".
    EXPECT_EQ((std::vector<std::string>{"USER me@example.invalid", "PASS pass word", "STAT", "QUIT"}),
              server.Received());
    EXPECT_EQ(1, server.Connections());

    // The same client asks again from the start.
    ASSERT_EQ("", ConnectFailure(client));
    EXPECT_EQ(7, client.MailCount());
    // The second Connect opens a new connection and reads the count again.
    EXPECT_EQ(2, server.Connections());
}

// Each case swaps one scripted answer and expects Connect to fail with its message, leaving no
// count behind.
TEST(Pop3, EveryBadAnswerIsAFailureAndNeverACount) {
    // "+OK " plus kMaxLineLength characters plus CRLF is six bytes over the limit.
    const std::string longLine = "+OK " + std::string(pop3::TNMPOP3::kMaxLineLength, 'x') + "\r\n";
    const struct {
        const char* what;
        std::string Pop3Script::*step;
        std::string reply;
        const char* message;
    } cases[] = {
        {"error greeting", &Pop3Script::greeting, "-ERR too busy\r\n", "The server is not ready"},
        {"odd greeting", &Pop3Script::greeting, "+OKAY\r\n", "The server is not ready"},
        {"closed at once", &Pop3Script::greeting, kClose, "Connection closed by the server"},
        {"user refused", &Pop3Script::user, "-ERR no such user\r\n", "Authentication failed"},
        {"password refused", &Pop3Script::pass, "-ERR wrong password\r\n", "Authentication failed"},
        {"closed after USER", &Pop3Script::pass, kClose, "Connection closed by the server"},
        {"closed before STAT", &Pop3Script::stat, kClose, "Connection closed by the server"},
        {"STAT refused", &Pop3Script::stat, "-ERR locked\r\n", "The server refused STAT"},
        {"negative count", &Pop3Script::stat, "+OK -1 0\r\n", "The server's STAT answer is not valid"},
        {"count not a number", &Pop3Script::stat, "+OK abc 100\r\n", "The server's STAT answer is not valid"},
        {"count without size", &Pop3Script::stat, "+OK 2\r\n", "The server's STAT answer is not valid"},
        {"size not a number", &Pop3Script::stat, "+OK 2 big\r\n", "The server's STAT answer is not valid"},
        {"bare +OK", &Pop3Script::stat, "+OK\r\n", "The server's STAT answer is not valid"},
        {"count beyond int", &Pop3Script::stat, "+OK 99999999999 1\r\n", "The server's STAT answer is not valid"},
        {"long greeting", &Pop3Script::greeting, longLine, "The server's answer is too long"},
        {"long STAT answer", &Pop3Script::stat, "+OK 1 1" + std::string(600, ' ') + "\r\n",
         "The server's answer is too long"},
        {"endless line", &Pop3Script::user, std::string(4000, '+'), "The server's answer is too long"},
    };
    for (const auto& c : cases) {
        Pop3Script script = testsupport::Pop3ScriptWithMail(3);
        // This assigns through a pointer to member, so one table drives whichever step each case
        // names.
        script.*c.step = c.reply;
        ScriptedPop3Server server(script);
        pop3::TNMPOP3 client;
        Aim(client, server.Port());
        EXPECT_EQ(c.message, ConnectFailure(client)) << c.what;
        EXPECT_EQ(0, client.MailCount()) << c.what;
        EXPECT_FALSE(client.Connected()) << c.what;
        // Disconnect after a failed Connect must return without raising.
        client.Disconnect();  // nothing to do, nothing raised
    }
}

// An empty field fails at once. A CR or LF would end the line early, and what follows would be
// sent as its own command, such as "DELE 1".
TEST(Pop3, LoginsThatCannotBeSentAreRefusedBeforeConnecting) {
    const struct {
        const char* user;
        const char* password;
        const char* message;
    } cases[] = {
        {"", "secret", "Authentication failed"},
        {"user", "", "Authentication failed"},
        {"user\r\nDELE 1", "secret", "User name or password holds a line break"},
        {"user", "secret\nQUIT", "User name or password holds a line break"},
        {"user", "secret\r", "User name or password holds a line break"},
    };
    ScriptedPop3Server server(testsupport::Pop3ScriptWithMail(1));
    for (const auto& c : cases) {
        pop3::TNMPOP3 client;
        Aim(client, server.Port(), c.user, c.password);
        EXPECT_EQ(c.message, ConnectFailure(client)) << c.user << "/" << c.password;
    }
    // All five cases share one server, so 0 connections shows that every refusal came before
    // connecting.
    EXPECT_EQ(0, server.Connections());
}

// Valid ports run from 1 to 65535, so 0 and 65536 are refused. The .invalid domain never resolves.
TEST(Pop3, UnreachableServersFail) {
    const struct {
        const char* host;
        int port;
        const char* message;
    } cases[] = {
        {"127.0.0.1", ClosedPort(), "Could not connect to 127.0.0.1 port "},
        {"127.0.0.1", 0, "Invalid port number 0"},
        {"127.0.0.1", 65536, "Invalid port number 65536"},
        {"", 110, "No server given"},
        {"no-such-host.invalid", 110, "host \"no-such-host.invalid\""},  // not found, or too slow
    };
    for (const auto& c : cases) {
        pop3::TNMPOP3 client;
        Aim(client, c.port);
        client.Host = c.host;
        // A short time-out keeps the unresolvable host case from stalling the test.
        client.TimeOut = 3000;
        const std::string failure = ConnectFailure(client);
        // This is a substring match: the closed-port message ends with the port number, and the
        // .invalid host may fail either by lookup or by time-out.
        EXPECT_NE(std::string::npos, failure.find(c.message)) << c.host << ": " << failure;
        EXPECT_FALSE(client.Connected());
    }
}

// A server that says nothing: each step gives up after the time-out, and the
// caller's messages go on being handled meanwhile.
TEST(Pop3, TimeOutIsHonouredWhileMessagesFlow) {
    const struct {
        std::string Pop3Script::*step;
        const char* message;
    } cases[] = {
        {&Pop3Script::greeting, "Timed out waiting for the server"},
        {&Pop3Script::stat, "Timed out waiting for the server"},
    };
    for (const auto& c : cases) {
        Pop3Script script;
        script.*c.step = kSilent;
        ScriptedPop3Server server(script);
        pop3::TNMPOP3 client;
        Aim(client, server.Port());
        client.TimeOut = 1500;

        // The ticks can only advance if timer events are delivered while Connect is blocked. At 50
        // ms, a 1500 ms wait should give about 30 ticks; at least 5 are required.
        classlib::TTimer timer(nullptr);
        timer.SetInterval(50);
        int ticks = 0;
        timer.OnTimer = [&](classlib::TObject*) { ++ticks; };
        const ULONGLONG start = GetTickCount64();
        EXPECT_EQ(c.message, ConnectFailure(client));
        const ULONGLONG elapsed = GetTickCount64() - start;
        // The lower bound of 1400 rather than 1500 allows for tick-count granularity. The upper
        // bound of 6000 allows for a slow machine.
        EXPECT_GE(elapsed, 1400u);
        EXPECT_LT(elapsed, 6000u);
        EXPECT_GE(ticks, 5) << "the timer did not fire while the client waited";
        EXPECT_EQ(1, server.Connections());
    }
}

// A server that drips each answer just inside the time-out: every step is in time,
// but the session as a whole ends after three time-outs, during STAT.
TEST(Pop3, TheWholeSessionIsBoundedByAFewTimeOuts) {
    Pop3Script script = testsupport::Pop3ScriptWithMail(2);
    // Each answer arrives 850 ms after its command. The greeting, USER and PASS together take 2550
    // ms, and STAT's answer would arrive at 3400 ms, past three time-outs of 1000.
    script.replyDelayMs = 850;
    ScriptedPop3Server server(script);
    pop3::TNMPOP3 client;
    Aim(client, server.Port());
    client.TimeOut = 1000;
    EXPECT_EQ(pop3::TNMPOP3::kSessionTooLong, ConnectFailure(client));
    EXPECT_FALSE(client.Connected());
    EXPECT_EQ(0, client.MailCount());
    const std::vector<std::string> received = server.Received();
    ASSERT_FALSE(received.empty());
    // STAT being the last command received shows that QUIT was not sent after the session was cut
    // off.
    EXPECT_EQ("STAT", received.back()) << "the steps before STAT were each in time";
}

TEST(Pop3, ASilentQuitEndsTheSessionAfterTheTimeOut) {
    Pop3Script script = testsupport::Pop3ScriptWithMail(2);
    script.quit = kSilent;
    ScriptedPop3Server server(script);
    pop3::TNMPOP3 client;
    Aim(client, server.Port());
    client.TimeOut = 500;
    ASSERT_EQ("", ConnectFailure(client));
    const ULONGLONG start = GetTickCount64();
    client.Disconnect();
    // Disconnect waits at most about one 500 ms time-out for the unanswered QUIT; the 5000 ms
    // bound is generous.
    EXPECT_LT(GetTickCount64() - start, 5000u);
    EXPECT_FALSE(client.Connected());
    // The count read during Connect survives Disconnect. Only a failed Connect resets it to 0.
    EXPECT_EQ(2, client.MailCount());
}
