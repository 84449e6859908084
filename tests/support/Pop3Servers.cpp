/*
 * Runs a scripted POP3 server on the loopback interface. The constructor binds a listener to a
 * port the system picks and starts a thread running Serve, which accepts one client at a time and
 * hands it to Talk. Talk sends the greeting, splits the input into lines, records each line under
 * mutex_ and answers from the script by the command word. Both loops poll stop_ every 20 ms, so
 * the destructor's join returns soon after any pending reply; the listener is then closed and
 * Winsock released.
 */
#include "Pop3Servers.h"

#include <winsock2.h>

#include <cstdlib>
#include <stdexcept>

namespace testsupport {

// Talk compares these markers by content, and the leading control byte keeps them apart from
// ordinary reply text.
const char* const kSilent = "\x01silent";
const char* const kClose = "\x01close";

int RealPop3Port() {
    const char* port = std::getenv("ZELVO_POP3_PORT");
    // An unset variable gives 0, and atoi also gives 0 for text that is not a number.
    return port ? std::atoi(port) : 0;
}

Pop3Script Pop3ScriptWithMail(int count) {
    Pop3Script script;
    // Each message counts as 1000 bytes: for count 2 the reply is "+OK 2 2000".
    script.stat = "+OK " + std::to_string(count) + " " + std::to_string(count * 1000) + "\r\n";
    return script;
}

namespace {
SOCKET AsSocket(std::uintptr_t s) { return static_cast<SOCKET>(s); }

// True when the socket can be read within 20 ms.
bool Readable(SOCKET s) {
    fd_set set;
    FD_ZERO(&set);
    FD_SET(s, &set);
    timeval wait = {0, 20000};
    // Winsock ignores the first argument. The 20 ms timeout lets the callers' loops recheck stop_
    // instead of blocking.
    return select(0, &set, nullptr, nullptr, &wait) > 0;
}
}  // namespace

ScriptedPop3Server::ScriptedPop3Server(Pop3Script script) : script_(std::move(script)) {
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) throw std::runtime_error("WSAStartup failed");
    SOCKET s = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    listener_ = static_cast<std::uintptr_t>(s);
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;  // a free port, chosen by the system
    int length = sizeof address;
    if (s == INVALID_SOCKET || bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(s, 8) != 0 || getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        if (s != INVALID_SOCKET) closesocket(s);
        WSACleanup();
        throw std::runtime_error("the scripted POP3 server cannot listen");
    }
    // getsockname filled in the port that was actually bound, and tests read it through Port().
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

ScriptedPop3Server::~ScriptedPop3Server() {
    stop_ = true;
    thread_.join();
    closesocket(AsSocket(listener_));
    WSACleanup();
}

std::vector<std::string> ScriptedPop3Server::Received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

void ScriptedPop3Server::Serve() {
    while (!stop_) {
        // Only one client is served at a time; a second connection waits in the listen backlog
        // until Talk returns.
        if (!Readable(AsSocket(listener_))) continue;
        SOCKET client = accept(AsSocket(listener_), nullptr, nullptr);
        if (client == INVALID_SOCKET) continue;
        ++connections_;
        Talk(static_cast<std::uintptr_t>(client));
        closesocket(client);
    }
}

void ScriptedPop3Server::Talk(std::uintptr_t clientSocket) {
    const SOCKET client = AsSocket(clientSocket);
    bool silent = false;
    // False when the connection is to close.
    const auto reply = [&](const std::string& text) {
        // kClose ends the connection without sending anything. kSilent turns off every later reply
        // on this connection, including the QUIT reply that would otherwise end it.
        if (text == kClose) return false;
        if (text == kSilent) silent = true;
        if (silent) return true;
        if (script_.replyDelayMs > 0) Sleep(static_cast<DWORD>(script_.replyDelayMs));
        send(client, text.data(), static_cast<int>(text.size()), 0);
        return true;
    };
    if (!reply(script_.greeting)) return;
    std::string pending;
    while (!stop_) {
        if (!Readable(client)) continue;
        char buffer[1024];
        const int n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) return;  // the client left
        pending.append(buffer, static_cast<size_t>(n));
        // A line may arrive across several recv calls, so whatever follows the last newline stays
        // in pending. Either LF or CRLF ends a line.
        for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                received_.push_back(line);
            }
            // The command is the text before the first space, so "USER name" gives "USER".
            // Matching is case-sensitive.
            const std::string command = line.substr(0, line.find(' '));
            const std::string* answer = command == "USER"   ? &script_.user
                                        : command == "PASS" ? &script_.pass
                                        : command == "STAT" ? &script_.stat
                                        : command == "QUIT" ? &script_.quit
                                                            : nullptr;
            static const std::string unknown = "-ERR unknown command\r\n";
            // QUIT closes the connection unless replies are silenced; in that case the server
            // keeps reading until the client leaves or the server stops.
            if (!reply(answer ? *answer : unknown) || (command == "QUIT" && !silent)) return;
        }
    }
}

}  // namespace testsupport
