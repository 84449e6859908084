/*
 * Implements the 1-based, clamping string routines, case folding two ways (ASCII-only loops and
 * the Win32 locale calls), locale sort keys and their hashes, integer parsing and printf-style
 * formatting. Both key routines share SortKeyInto, which builds a key in the caller's stack buffer
 * when the text is short enough and otherwise answers 0 so the caller falls back to the heap.
 * StrToInt and StrToIntDef rest on TryStrToInt, and Format hands its arguments to FormatV.
 */
#include "Strings.h"

#include <windows.h>

#include <climits>
#include <cstdio>
#include <functional>
#include <string_view>
#include <vector>

#include "Exceptions.h"

namespace classlib {

namespace {
// Taken unsigned, so bytes from 128 up are never blank, while control characters and the space
// are.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
}  // namespace

std::string Copy(const std::string& s, long long index, long long count) {
    // An index below 1 counts as 1 without shortening count, so Copy("hello", 0, 2) gives "he".
    if (index < 1) index = 1;
    const long long size = static_cast<long long>(s.size());
    if (index > size || count <= 0) return std::string();
    // Copy("hello", 2, 10) clamps count to 5-2+1=4 and gives "ello".
    if (count > size - index + 1) count = size - index + 1;
    return s.substr(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

int Pos(const std::string& sub, const std::string& s) {
    if (sub.empty()) return 0;
    const size_t at = s.find(sub);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

void Delete(std::string& s, long long index, long long count) {
    const long long size = static_cast<long long>(s.size());
    // Unlike Copy, an index below 1 leaves the text untouched.
    if (index < 1 || index > size || count <= 0) return;
    if (count > size - index + 1) count = size - index + 1;
    s.erase(static_cast<size_t>(index - 1), static_cast<size_t>(count));
}

std::string Trim(const std::string& s) {
    const std::string right = TrimRight(s);
    size_t i = 0;
    while (i < right.size() && IsBlank(right[i])) ++i;
    return right.substr(i);
}

std::string TrimRight(const std::string& s) {
    size_t n = s.size();
    while (n > 0 && IsBlank(s[n - 1])) --n;
    return s.substr(0, n);
}

std::string UpperCase(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

std::string LowerCase(const std::string& s) {
    std::string r = s;
    for (char& c : r)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return r;
}

std::string AnsiUpperCase(const std::string& s) {
    std::string r = s;
    if (!r.empty()) CharUpperBuffA(&r[0], static_cast<DWORD>(r.size()));
    return r;
}

std::string AnsiLowerCase(const std::string& s) {
    std::string r = s;
    if (!r.empty()) CharLowerBuffA(&r[0], static_cast<DWORD>(r.size()));
    return r;
}

int AnsiCompareText(const std::string& a, const std::string& b) {
    const int r = CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.data(),
                                 static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()));
    // CompareStringA answers CSTR_LESS_THAN, CSTR_EQUAL or CSTR_GREATER_THAN (1, 2, 3), so the
    // subtraction gives -1, 0 or 1.
    return r - CSTR_EQUAL;
}

bool AnsiSameText(const std::string& a, const std::string& b) { return AnsiCompareText(a, b) == 0; }

namespace {
const DWORD kSortKeyFlags = LCMAP_SORTKEY | NORM_IGNORECASE;

// The key made into buffer when it fits there (a key is at most four bytes a
// character and a few more); its length, or 0.
int SortKeyInto(const std::string& s, char* buffer, size_t size) {
    // Skips the call when the worst case might not fit: for 512 bytes that means texts over 124
    // characters, and for 4096 bytes texts over 1020.
    if (s.size() > (size - 16) / 4) return 0;
    return LCMapStringA(LOCALE_USER_DEFAULT, kSortKeyFlags, s.data(), static_cast<int>(s.size()), buffer,
                        static_cast<int>(size));
}
}  // namespace

std::string AnsiCompareTextKey(const std::string& s) {
    const int length = static_cast<int>(s.size());
    // Made on the stack when it fits, so that a key kept takes only its own length.
    char shortKey[512];
    const int onStack = SortKeyInto(s, shortKey, sizeof shortKey);
    if (onStack > 0) return std::string(shortKey, static_cast<size_t>(onStack));
    std::string key(s.size() * 4 + 16, '\0');
    int made =
        LCMapStringA(LOCALE_USER_DEFAULT, kSortKeyFlags, s.data(), length, &key[0], static_cast<int>(key.size()));
    if (made == 0) {
        // Longer than the guess: asked for its length.
        key.assign(static_cast<size_t>(LCMapStringA(LOCALE_USER_DEFAULT, kSortKeyFlags, s.data(), length, nullptr, 0)),
                   '\0');
        // A length of 0 from the query makes no second call and leaves the key empty.
        made = key.empty() ? 0 : LCMapStringA(LOCALE_USER_DEFAULT, kSortKeyFlags, s.data(), length, &key[0],
                                              static_cast<int>(key.size()));
    }
    // Drops the unused tail of the guess, or empties the key when making it failed.
    key.resize(static_cast<size_t>(made));
    return key;
}

std::size_t AnsiCompareTextKeyHash(const std::string& s) {
    // Hashed where it is made: a path's key fits, and no memory is taken from the heap,
    // which threads making keys at once would wait for.
    char key[4096];
    const int onStack = SortKeyInto(s, key, sizeof key);
    // std::hash gives the same value for a string_view and a string with the same bytes, so both
    // paths give the hash of AnsiCompareTextKey(s).
    if (onStack > 0) return std::hash<std::string_view>()(std::string_view(key, static_cast<size_t>(onStack)));
    return std::hash<std::string>()(AnsiCompareTextKey(s));
}

bool SameText(const std::string& a, const std::string& b) { return UpperCase(a) == UpperCase(b); }

std::string IntToStr(long long value) { return std::to_string(value); }

std::string IntToHex(unsigned long long value, int digits) {
    char buf[40];
    // The width is clamped to 0..32 so the output fits the 40-byte buffer; IntToHex(255, 4) gives
    // "00FF".
    std::snprintf(buf, sizeof buf, "%0*llX", digits < 0 ? 0 : (digits > 32 ? 32 : digits), value);
    return buf;
}

bool TryStrToInt(const std::string& s, int& value) {
    size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    // An empty text or a lone sign is not a number.
    if (i == s.size()) return false;
    long long v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
        // Stops before v can grow without bound, yet lets INT_MAX + 1 through so that
        // "-2147483648" converts.
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    if (negative) v = -v;
    // Catches the positive case the loop's limit allowed: "2147483648" ends here as false, with
    // value left unchanged.
    if (v < INT_MIN || v > INT_MAX) return false;
    value = static_cast<int>(v);
    return true;
}

int StrToInt(const std::string& s) {
    int v = 0;
    if (!TryStrToInt(s, v)) throw EConvertError(Format("'%s' is not a valid integer value", s.c_str()));
    return v;
}

int StrToIntDef(const std::string& s, int fallback) {
    int v = 0;
    return TryStrToInt(s, v) ? v : fallback;
}

std::string FormatV(const char* format, va_list args) {
    va_list copy;
    va_copy(copy, args);
    // Measures on a copy because one pass uses up a va_list.
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // An empty result and a format error (negative n) both give an empty string.
    if (n <= 0) return std::string();
    std::vector<char> buf(static_cast<size_t>(n) + 1);
    std::vsnprintf(buf.data(), buf.size(), format, args);
    return std::string(buf.data(), static_cast<size_t>(n));
}

std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string r = FormatV(format, args);
    va_end(args);
    return r;
}

// A request for 0 still gets one zeroed byte, so the buffer always holds at least an empty text;
// the () zero-fills it.
char* StrAlloc(size_t size) { return new char[size == 0 ? 1 : size](); }

void StrDispose(char* text) { delete[] text; }

}  // namespace classlib
