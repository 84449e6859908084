#pragma once
// The class library's string routines over std::string (8-bit text in the system
// code page). Positions count from 1 as the class library counts them, and every
// routine clamps an index or count that lies outside the text instead of failing.
#include <cstdarg>
#include <string>

namespace classlib {

// Count characters from position index (1-based); clamped to the text.
std::string Copy(const std::string& s, long long index, long long count);
// Position of the first occurrence of sub in s, 1-based; 0 when absent or sub empty.
int Pos(const std::string& sub, const std::string& s);
// Removes count characters from position index (1-based); clamped.
void Delete(std::string& s, long long index, long long count);

// Bytes up to and including the blank (taken unsigned) are trimmed: at both ends,
// or at the end only.
std::string Trim(const std::string& s);
std::string TrimRight(const std::string& s);

std::string UpperCase(const std::string& s);      // ASCII letters only
std::string LowerCase(const std::string& s);      // ASCII letters only
std::string AnsiUpperCase(const std::string& s);  // the system locale's rules
std::string AnsiLowerCase(const std::string& s);
// Locale-aware comparison ignoring case: <0, 0, >0.
int AnsiCompareText(const std::string& a, const std::string& b);
bool AnsiSameText(const std::string& a, const std::string& b);
// The locale's sort key of s ignoring case: two keys compare as bytes the way
// AnsiCompareText compares their texts (equal keys, equal texts), so a long list
// can be sorted or indexed without a locale comparison per pair.
std::string AnsiCompareTextKey(const std::string& s);
// std::hash of AnsiCompareTextKey(s), made without the heap for texts of up to
// about a thousand characters (safe to call from several threads at once).
std::size_t AnsiCompareTextKeyHash(const std::string& s);
// Ordinal comparison ignoring ASCII case.
bool SameText(const std::string& a, const std::string& b);

std::string IntToStr(long long value);
std::string IntToHex(unsigned long long value, int digits);

// Signed decimal integer: an optional sign and decimal digits, nothing else, within
// 32 bits. Blanks, "$" hex forms and overflow do not convert.
bool TryStrToInt(const std::string& s, int& value);
// As TryStrToInt; raises EConvertError "'%s' is not a valid integer value".
int StrToInt(const std::string& s);
int StrToIntDef(const std::string& s, int fallback);

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* format, va_list args);

// A zero-filled buffer of size characters for a zero-terminated text; released with
// StrDispose (which takes null too).
char* StrAlloc(size_t size);
void StrDispose(char* text);

}  // namespace classlib
