/*
 * Turns the command line Windows gives a screen saver into a mode and a window, and finds or
 * starts the "Scrprev" preview host. Parsing skips the program name and the blanks after it, takes
 * an optional "-" or "/" and one switch letter, then reads a decimal handle after any blanks or
 * colons.
 */
#include "Scrcommandline.h"

#include <cctype>
#include <limits>

#include "Handles.h"

namespace {

// Only space and tab separate words; other white space counts as part of a word.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The leading decimal digits as a handle; none, or more than 64 bits, give 0.
HWND HandleNumber(const std::string& text, size_t at) {
    std::uint64_t value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
        const unsigned digit = static_cast<unsigned>(text[at] - '0');
        // Tested before multiplying so the value never wraps: 1844674407370955161 with a last
        // digit of 5 reaches 2^64-1 and fits, but with 6 it returns null.
        if (value > (std::numeric_limits<std::uint64_t>::max() - digit) / 10) return nullptr;
        value = value * 10 + digit;
    }
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(value));
}

// Lets "/c:1234", "/p 1234" and "/a : 1234" read alike.
size_t SkipBlanksAndColons(const std::string& text, size_t at) {
    while (at < text.size() && (IsBlank(text[at]) || text[at] == ':')) ++at;
    return at;
}

}  // namespace

CSaverCommand ParseSaverCommandLine(const std::string& line) {
    size_t at = 0;
    // A quoted name ends at the closing quote; with no closing quote the whole line is the name,
    // and the default configure command results.
    if (!line.empty() && line[0] == '"') {
        at = line.find('"', 1);
        at = at == std::string::npos ? line.size() : at + 1;
    } else {
        while (at < line.size() && !IsBlank(line[at])) ++at;
        if (at < line.size()) ++at;
    }
    while (at < line.size() && IsBlank(line[at])) ++at;

    CSaverCommand command;
    if (at >= line.size()) return command;  // configure, no owner
    if (line[at] == '-' || line[at] == '/') ++at;
    // Lowercased, so "/S" and "/s" are alike; a lone "-" or "/" gives NUL, which falls to smNone.
    const char letter = at < line.size() ? static_cast<char>(std::tolower(static_cast<unsigned char>(line[at]))) : '\0';
    if (at < line.size()) ++at;
    switch (letter) {
        case 'p':
        case 'l': {
            at = SkipBlanksAndColons(line, at);
            const std::string rest = line.substr(at);
            command.Mode = smPreview;
            // Only the whole rest, in one of these three spellings, names the host; "ScrPREV" or a
            // trailing blank is read as digits instead and gives a null window.
            command.ScrprevHost = rest == "scrprev" || rest == "ScrPrev" || rest == "SCRPREV";
            if (!command.ScrprevHost) command.Window = HandleNumber(line, at);
            break;
        }
        case 's':
            command.Mode = smSaver;
            break;
        case 'c':
            at = SkipBlanksAndColons(line, at);
            command.Mode = smConfigure;
            // With nothing after the letter, the foreground window owns the settings; text that is
            // not digits gives a null owner.
            command.ForegroundOwner = at >= line.size();
            if (!command.ForegroundOwner) command.Window = HandleNumber(line, at);
            break;
        case 'a':
            at = SkipBlanksAndColons(line, at);
            command.Mode = smChangePassword;
            command.Window = HandleNumber(line, at);
            break;
        default:
            command.Mode = smNone;
            break;
    }
    return command;
}

HWND FindScrprevHost() {
    // An existing host window is used first; otherwise the program is started by name through the
    // system's search.
    HWND host = FindWindowA("Scrprev", nullptr);
    if (!host) {
        char commandLine[] = "Scrprev";
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION started{};
        if (!CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE,
                            CREATE_DEFAULT_ERROR_MODE | CREATE_NEW_PROCESS_GROUP, nullptr, nullptr, &startup,
                            &started))
            return nullptr;
        const classlib::KernelHandle process(started.hProcess), thread(started.hThread);
        // Any result but 0, a timeout after 2000 ms or a failure, gives null; the handles above
        // close on every return.
        if (WaitForInputIdle(process.get(), 2000) != 0) return nullptr;
        host = FindWindowA("Scrprev", nullptr);
        if (!host) return nullptr;
    }
    SetForegroundWindow(host);
    return GetWindow(host, GW_CHILD);
}
