/*
 * Scrambles text into three-digit decimal groups behind the tag "QVX01" and reverses it, through a
 * singleton that keeps the reason for the last failure in lastError_. Character i is added to key
 * character (i + 1) modulo the key length, so Encrypt and Decrypt must index the key the same way.
 * Both treat bytes as signed values. The build-supplied mail key is checked at compile time.
 */
#include "Simpleencryption.h"

#include "Strings.h"

#ifndef ZELVO_SCRAMBLE_KEY
#error ZELVO_SCRAMBLE_KEY must be set by the build
#endif

namespace kx {
namespace encrypt {

namespace {

constexpr char kVersionSerial[] = "QVX01";
constexpr size_t kSerialLength = sizeof kVersionSerial - 1;

constexpr bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Stored account files read back only with the key they were written with.
constexpr bool IsMailKeyForm(const char* k) {
    // Each check stops at the first failing character, so a shorter key ends the scan at its
    // terminator before anything past it is read.
    for (int i = 0; i < 6; ++i)
        if (!IsLetter(k[i])) return false;
    for (int i = 6; i < 9; ++i)
        if (!IsDigit(k[i])) return false;
    return k[9] == '\0';
}
static_assert(IsMailKeyForm(ZELVO_SCRAMBLE_KEY), "the scrambling key is six letters and three digits");

// Bytes above 127 become negative whatever the signedness of char, so both directions agree: byte
// 0xF0 is -16.
int Code(char c) { return static_cast<signed char>(c); }

}  // namespace

CSimpleEncryption& CSimpleEncryption::GetInstance() {
    static CSimpleEncryption instance;
    return instance;
}

bool CSimpleEncryption::CheckKey(const std::string& key, const char* emptyMessage) {
    if (key.empty()) {
        lastError_ = emptyMessage;
        return false;
    }
    for (char c : key) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 32 || u > 126) {
            lastError_ = "Only printable characters are allowed in the key.";
            return false;
        }
    }
    return true;
}

bool CSimpleEncryption::Encrypt(const std::string& text, const std::string& key, std::string& output) {
    if (!CheckKey(key, "Empty key is not allowed for encryption.")) return false;
    std::string result = kVersionSerial;
    for (size_t i = 0; i < text.size(); ++i)
        result += classlib::Format("%03d", Code(text[i]) + Code(key[(i + 1) % key.size()]));
    output = result;
    return true;
}

bool CSimpleEncryption::Decrypt(const std::string& text, const std::string& key, std::string& output) {
    // The tag is checked before the key, so a wrong tag is the error reported even when the key is
    // also empty.
    if (ReadVersionSerial(text) != kVersionSerial) {
        lastError_ = "Version serial not supported.";
        return false;
    }
    if (!CheckKey(key, "Empty key is not allowed for decryption.")) return false;
    std::string result;
    // Groups of three; a shorter last group is read like the others.
    for (size_t at = kSerialLength, d = 1; at < text.size(); at += 3, ++d) {
        const std::string group = text.substr(at, 3);
        int value = 0;
        if (!classlib::TryStrToInt(group, value)) {
            lastError_ = classlib::Format("'%s' is not a valid integer value", group.c_str());
            return false;
        }
        // Masking with 0xFF restores negative originals: 81 minus 97 is -16, which becomes byte
        // 0xF0.
        result += static_cast<char>((value - Code(key[d % key.size()])) & 0xFF);
    }
    output = result;
    return true;
}

std::string CSimpleEncryption::VersionSerial(const std::string&) const { return kVersionSerial; }

std::string CSimpleEncryption::ReadVersionSerial(const std::string& text) const {
    return text.size() >= kSerialLength ? text.substr(0, kSerialLength) : std::string();
}

const std::string& MailScrambleKey() {
    static const std::string key = ZELVO_SCRAMBLE_KEY;
    return key;
}

}  // namespace encrypt
}  // namespace kx
