/*
 * Resolve turns the host into addresses, using a side thread when a name server is needed. Connect
 * tries each address on a non-blocking socket, then drives the greeting, USER, PASS and STAT
 * through Send and ReadLine. Every wait goes through WaitUntilReady, which checks both the step
 * deadline from StepDeadline and sessionDeadline_, which Connect sets. received_ holds bytes past
 * the last line, and Close empties it along with the socket.
 */
#include "Pop3.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <mutex>
#include <thread>

#include "Application.h"
#include "Strings.h"

namespace pop3 {

const char* const kAuthenticationFailed = "Authentication failed";
const char* const TNMPOP3::kSessionTooLong = "Timed out: the server took too long for the whole session";

namespace {
constexpr std::uint64_t kSliceMs = 50;  // longest wait between two rounds of messages

// Handles the thread's messages, so that the caller's windows go on repainting.
void KeepMessagesFlowing() { classlib::Application->ProcessMessages(); }

// Milliseconds, so every deadline here is a value on this clock.
std::uint64_t Now() { return GetTickCount64(); }

struct AddressListDeleter {
    void operator()(addrinfo* list) const { freeaddrinfo(list); }
};
using AddressList = std::unique_ptr<addrinfo, AddressListDeleter>;

// A host name lookup on a thread of its own, so that a slow name server cannot hold
// the caller beyond its deadline. A lookup given up on frees its own result.
struct Lookup {
    // The mutex guards every other field. The shared_ptr keeps the struct alive for whichever
    // side, the caller or the lookup thread, finishes last.
    std::mutex mutex;
    bool done = false;
    // Set by the caller on timeout; from then on the thread frees its own result.
    bool abandoned = false;
    int error = 0;
    addrinfo* list = nullptr;
};

addrinfo Hints(int flags) {
    addrinfo hints = {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_protocol = IPPROTO_TCP;
    hints.ai_flags = flags;
    return hints;
}

AddressList Resolve(const std::string& host, int port, std::uint64_t deadline) {
    const std::string service = classlib::IntToStr(port);
    // An address written as numbers needs no name server.
    addrinfo hints = Hints(AI_NUMERICHOST | AI_NUMERICSERV);
    addrinfo* numeric = nullptr;
    // A numeric address is returned at once, without starting a thread.
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &numeric) == 0) return AddressList(numeric);

    auto lookup = std::make_shared<Lookup>();
    // host and service are captured by value, since the caller may leave on timeout. The thread's
    // own WSAStartup keeps Winsock initialised for its call even if the client cleans up first.
    std::thread([lookup, host, service] {
        WSADATA data;
        const bool started = WSAStartup(MAKEWORD(2, 2), &data) == 0;
        addrinfo hints = Hints(AI_NUMERICSERV);
        addrinfo* list = nullptr;
        const int error = getaddrinfo(host.c_str(), service.c_str(), &hints, &list);
        {
            std::lock_guard<std::mutex> lock(lookup->mutex);
            // Decided under the lock, so a result is either handed to the caller or freed here,
            // never both.
            if (lookup->abandoned) {
                if (list) freeaddrinfo(list);
            } else {
                lookup->error = error;
                lookup->list = list;
            }
            lookup->done = true;
        }
        if (started) WSACleanup();
    }).detach();

    for (;;) {
        {
            std::lock_guard<std::mutex> lock(lookup->mutex);
            if (lookup->done) {
                // A success with an empty list also counts as failure.
                if (lookup->error != 0 || !lookup->list)
                    throw classlib::ESocketError("Could not resolve host \"" + host + "\"");
                // Ownership passes to the caller; the thread has already set done and no longer
                // touches the list.
                return AddressList(lookup->list);
            }
            if (Now() >= deadline) {
                lookup->abandoned = true;
                throw classlib::ESocketError("Timed out resolving host \"" + host + "\"");
            }
        }
        // Sleeps at most 10 ms, so the deadline is checked again soon after it passes.
        Sleep(static_cast<DWORD>(std::min<std::uint64_t>(10, deadline - Now() + 1)));
        KeepMessagesFlowing();
    }
}

bool IsOk(const std::string& line) {
    // "+OK" must stand alone or be followed by a space, so "+OKAY" is refused.
    return line.compare(0, 3, "+OK") == 0 && (line.size() == 3 || line[3] == ' ');
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The message count of "+OK n size"; false for any other form or a count beyond int.
bool ParseStat(const std::string& line, int& count) {
    // Starts after "+OK", which the caller has already checked. "+OK 2 320" gives 2; "+OK 2" is
    // refused because the size is missing; text after a space following the size is allowed.
    size_t i = 3;
    if (i >= line.size() || line[i] != ' ') return false;
    ++i;
    long long n = 0;
    const size_t countStart = i;
    for (; i < line.size() && IsDigit(line[i]); ++i) {
        n = n * 10 + (line[i] - '0');
        // Checked after each digit, so n never grows far beyond INT_MAX.
        if (n > INT_MAX) return false;
    }
    if (i == countStart || i >= line.size() || line[i] != ' ') return false;
    ++i;
    const size_t sizeStart = i;
    while (i < line.size() && IsDigit(line[i])) ++i;
    if (i == sizeStart || (i < line.size() && line[i] != ' ')) return false;
    count = static_cast<int>(n);
    return true;
}

SOCKET AsSocket(std::uintptr_t s) { return static_cast<SOCKET>(s); }
}  // namespace

// With INVALID_SOCKET stored, Connected is false until Connect succeeds. winsock_ records whether
// startup worked: Connect refuses without it, and the destructor cleans up only then.
TNMPOP3::TNMPOP3() : socket_(static_cast<std::uintptr_t>(INVALID_SOCKET)) {
    WSADATA data;
    winsock_ = WSAStartup(MAKEWORD(2, 2), &data) == 0;
}

TNMPOP3::~TNMPOP3() {
    Close();
    if (winsock_) WSACleanup();
}

bool TNMPOP3::Connected() const { return AsSocket(socket_) != INVALID_SOCKET; }

void TNMPOP3::Close() {
    if (Connected()) closesocket(AsSocket(socket_));
    socket_ = static_cast<std::uintptr_t>(INVALID_SOCKET);
    // Clearing received_ keeps bytes from an old connection out of the next one.
    received_.clear();
}

std::uint64_t TNMPOP3::StepDeadline() const {
    // With TimeOut at 60000 and the session ending in 30 s, the step ends with the session.
    return std::min(Now() + static_cast<std::uint64_t>(std::max<std::int64_t>(TimeOut, 1)), sessionDeadline_);
}

void TNMPOP3::WaitUntilReady(bool forWrite, std::uint64_t deadline, const char* timeoutText) {
    for (;;) {
        const std::uint64_t now = Now();
        if (now >= sessionDeadline_) throw classlib::ESocketError(kSessionTooLong);
        if (now >= deadline) throw classlib::ESocketError(timeoutText);
        const std::uint64_t slice = std::min(kSliceMs, deadline - now);
        fd_set ready, failed;
        FD_ZERO(&ready);
        FD_ZERO(&failed);
        FD_SET(AsSocket(socket_), &ready);
        FD_SET(AsSocket(socket_), &failed);
        // select takes microseconds: a 50 ms slice is 50000.
        timeval wait = {0, static_cast<long>(slice * 1000)};
        // Winsock ignores the first argument. A failed non-blocking connect shows in the except
        // set.
        const int n = select(0, forWrite ? nullptr : &ready, forWrite ? &ready : nullptr, &failed, &wait);
        // Messages are handled after every slice, including one that ends with nothing ready.
        KeepMessagesFlowing();
        if (n == SOCKET_ERROR)
            throw classlib::ESocketError("Connection error " + classlib::IntToStr(WSAGetLastError()));
        // A failure shows in either set; the next call on the socket tells which.
        if (n > 0) return;
    }
}

void TNMPOP3::Connect() {
    Close();
    // A failed Connect leaves the count at 0 and no socket open.
    mailCount_ = 0;
    if (UserID.empty() || Password.empty()) throw EPop3Error(kAuthenticationFailed);
    // A line break would let the text end the command and start another one.
    if ((UserID + Password).find_first_of("\r\n") != std::string::npos)
        throw EPop3Error("User name or password holds a line break");
    if (Host.empty()) throw classlib::ESocketError("No server given");
    if (Port < 1 || Port > 65535) throw classlib::ESocketError("Invalid port number " + classlib::IntToStr(Port));
    if (!winsock_) throw classlib::ESocketError("Windows Sockets are not available");

    const std::uint64_t timeOut = static_cast<std::uint64_t>(std::max<std::int64_t>(TimeOut, 1));
    // TimeOut 60000 with kSessionTimeOuts 3 ends the session 180000 ms after this point.
    sessionDeadline_ = Now() + kSessionTimeOuts * timeOut;
    // One deadline covers resolving and every connection attempt.
    const std::uint64_t deadline = StepDeadline();
    try {
        AddressList addresses = Resolve(Host, Port, deadline);
        for (const addrinfo* a = addresses.get(); a && !Connected(); a = a->ai_next) {
            SOCKET s = socket(a->ai_family, a->ai_socktype, a->ai_protocol);
            if (s == INVALID_SOCKET) continue;
            // Stored before ioctlsocket, so the Close on each failure closes this socket and
            // resets socket_, which lets the loop go on to the next address.
            socket_ = static_cast<std::uintptr_t>(s);
            u_long nonBlocking = 1;
            if (ioctlsocket(s, FIONBIO, &nonBlocking) != 0) {
                Close();
                continue;
            }
            if (connect(s, a->ai_addr, static_cast<int>(a->ai_addrlen)) != 0) {
                // For a non-blocking socket, WSAEWOULDBLOCK means the connection is still under
                // way.
                if (WSAGetLastError() != WSAEWOULDBLOCK) {
                    Close();
                    continue;
                }
                WaitUntilReady(true, deadline, "Connection timed out");
                int error = 0;
                int length = sizeof error;
                // Once the socket is writable or failed, SO_ERROR gives the outcome of the
                // attempt.
                if (getsockopt(s, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length) != 0 ||
                    error != 0) {
                    Close();
                    continue;
                }
            }
        }
        if (!Connected())
            throw classlib::ESocketError("Could not connect to " + Host + " port " + classlib::IntToStr(Port));

        if (!IsOk(ReadLine())) throw EPop3Error("The server is not ready");
        Command("USER " + UserID, kAuthenticationFailed);
        Command("PASS " + Password, kAuthenticationFailed);
        // Not sent through Command, because the answer must be kept for parsing.
        Send("STAT");
        const std::string answer = ReadLine();
        if (!IsOk(answer)) throw EPop3Error("The server refused STAT");
        int count = 0;
        if (!ParseStat(answer, count)) throw EPop3Error("The server's STAT answer is not valid");
        mailCount_ = count;
    } catch (...) {
        Close();
        throw;
    }
}

void TNMPOP3::Disconnect() {
    if (!Connected()) return;
    try {
        Send("QUIT");
        // The answer is read but not checked.
        ReadLine();
    } catch (const classlib::Exception&) {
        // The count is known; a server that leaves without a word changes nothing.
    }
    Close();
}

void TNMPOP3::Command(const std::string& line, const char* refusal) {
    Send(line);
    if (!IsOk(ReadLine())) throw EPop3Error(refusal);
}

void TNMPOP3::Send(const std::string& line) {
    // A single deadline covers the whole line, however many partial sends it takes.
    const std::string data = line + "\r\n";
    const std::uint64_t deadline = StepDeadline();
    size_t sent = 0;
    while (sent < data.size()) {
        const int n = send(AsSocket(socket_), data.data() + sent, static_cast<int>(data.size() - sent), 0);
        if (n > 0) {
            sent += static_cast<size_t>(n);
            continue;
        }
        const int error = WSAGetLastError();
        if (n == SOCKET_ERROR && error == WSAEWOULDBLOCK) {
            WaitUntilReady(true, deadline, "Timed out sending to the server");
            continue;
        }
        // A send of zero bytes, or any error other than would-block, ends the attempt.
        throw classlib::ESocketError("Connection closed by the server");
    }
}

std::string TNMPOP3::ReadLine() {
    // Fixed at entry, so several partial reads share one step.
    const std::uint64_t deadline = StepDeadline();
    for (;;) {
        const size_t end = received_.find('\n');
        if (end != std::string::npos) {
            // The limit counts the LF: 510 characters plus CR LF is 512 bytes and passes, and one
            // more is refused.
            if (end + 1 > kMaxLineLength) throw EPop3Error("The server's answer is too long");
            std::string line = received_.substr(0, end);
            received_.erase(0, end + 1);
            // The returned line has neither its LF nor a final CR; bytes after it stay in
            // received_ for the next call.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return line;
        }
        // 512 bytes with no LF among them are refused before reading more, so received_ stays
        // below 1024 bytes.
        if (received_.size() >= kMaxLineLength) throw EPop3Error("The server's answer is too long");
        char buffer[kMaxLineLength];
        const int n = recv(AsSocket(socket_), buffer, sizeof buffer, 0);
        if (n > 0) {
            received_.append(buffer, static_cast<size_t>(n));
            continue;
        }
        if (n == 0) throw classlib::ESocketError("Connection closed by the server");
        const int error = WSAGetLastError();
        if (error != WSAEWOULDBLOCK) throw classlib::ESocketError("Connection closed by the server");
        // Waits only when recv would block, then tries recv again.
        WaitUntilReady(false, deadline, "Timed out waiting for the server");
    }
}

}  // namespace pop3
