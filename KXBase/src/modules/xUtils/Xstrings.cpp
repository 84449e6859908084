/*
 * Text helpers for 8-bit strings, using 1-based positions with the class library's Pos and Copy.
 * The tokenizing functions share SplitPieces, which records where each run of non-delimiters
 * starts and how long it is. GetToken can therefore return either one piece or the rest of the
 * text from that piece on. The replace functions collect every match position before they change
 * anything. WrapDBCSText repeatedly cuts one line off the front of the remaining text.
 */
#include "Xstrings.h"

#include <regex>
#include <vector>

#include "DateTime.h"
#include "StringList.h"
#include "Strings.h"

using namespace classlib;

namespace {

bool IsIn(char c, const std::string& set) { return set.find(c) != std::string::npos; }

// Start (0-based) and length of each piece between runs of delimiters.
struct Piece {
    size_t start, length;
};

// Scans once, first skipping a run of delimiters and then taking a run of other characters. An
// empty text, or one made only of delimiters, gives no pieces. Example: "  a,b" with delimiters "
// ," gives {2,1} and {4,1}.
std::vector<Piece> SplitPieces(const std::string& text, const std::string& delimiters) {
    std::vector<Piece> pieces;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsIn(text[i], delimiters)) ++i;
        const size_t start = i;
        while (i < text.size() && !IsIn(text[i], delimiters)) ++i;
        if (i > start) pieces.push_back({start, i - start});
    }
    return pieces;
}

// 1-based positions of find in text, left to right, without overlaps.
std::vector<size_t> Occurrences(const std::string& text, const std::string& find) {
    std::vector<size_t> at;
    if (find.empty()) return at;
    // Each search starts after the whole previous match, so "aaa" searched for "aa" gives only
    // position 1.
    for (size_t p = text.find(find); p != std::string::npos; p = text.find(find, p + find.size()))
        at.push_back(p + 1);
    return at;
}

bool IsWordCharacter(char c) {
    // Read unsigned, so bytes from 0x80 up, such as those of double-byte characters, never count
    // as word characters.
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= '0' && u <= '9') || (u >= 0x41 && u <= 0x7A);
}

bool IsLineBreakOrBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string EscapeRegularExpression(const std::string& text) {
    static const std::string kSpecial = ".[]*+-?() {}^$\\";
    std::string result;
    for (char c : text) {
        if (IsIn(c, kSpecial)) result += '\\';
        result += c;
    }
    return result;
}

std::string GetToken(const std::string& text, int n, bool rest, const std::string& delimiters) {
    const std::vector<Piece> pieces = SplitPieces(text, delimiters);
    // An n below 1 or past the last piece gives "". Example: with a blank as delimiter, "  a b  c"
    // and n 2 give "b", or "b  c" with rest.
    if (n < 1 || static_cast<size_t>(n) > pieces.size()) return std::string();
    const Piece& piece = pieces[static_cast<size_t>(n) - 1];
    return rest ? text.substr(piece.start) : text.substr(piece.start, piece.length);
}

int CountWords(const std::string& text, const std::string& delimiters) {
    return static_cast<int>(SplitPieces(text, delimiters).size());
}

bool IsContainingCRLF(const std::string& text) {
    return text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
}

void TruncateCRLF(std::string& text) {
    RemoveCharacter(text, '\r');
    RemoveCharacter(text, '\n');
}

void RemoveCharacter(std::string& text, char character) {
    std::string kept;
    for (char c : text)
        if (c != character) kept += c;
    text = kept;
}

void ReplaceString(std::string& text, const std::string& find, const std::string& replacement,
                   bool matchCase) {
    // The locale's upper case keeps every byte in its place, so positions carry over.
    const std::vector<size_t> at =
        matchCase ? Occurrences(text, find) : Occurrences(AnsiUpperCase(text), AnsiUpperCase(find));
    // Works backward from the last match, so each replacement leaves the earlier positions valid
    // even when find and replacement differ in length. Replacing "-" with "--" in "a-b-c" edits
    // position 4, then 2. All matches are found before the first edit, so a replacement that
    // contains find is never searched again.
    for (auto it = at.rbegin(); it != at.rend(); ++it)
        Simple_ReplaceString(text, replacement, static_cast<int>(*it), static_cast<int>(find.size()));
}

bool ReplaceStringRegExp(std::string& text, const std::string& pattern, const std::string& replacement,
                         bool matchCase) {
    try {
        auto flags = std::regex::ECMAScript;
        if (!matchCase) flags |= std::regex::icase;
        const std::regex expression(pattern, flags);
        std::string literal;  // "$" is special in a replacement format
        // Example: "$1" becomes "$$1", which regex_replace writes as the plain text "$1" and not
        // as the first group.
        for (char c : replacement) literal += c == '$' ? std::string("$$") : std::string(1, c);
        // text is assigned only after regex_replace returns, so a regex_error thrown while
        // matching also leaves it unchanged.
        text = std::regex_replace(text, expression, literal);
        return true;
    } catch (const std::regex_error&) {
        return false;
    }
}

void Simple_ReplaceString(std::string& text, const std::string& newText, int position, int length) {
    // Keeps the first position - 1 characters, inserts newText and resumes at position + length.
    // Example: "abcdef" with position 3, length 2 and "X" gives "ab" + "X" + "ef".
    text = Copy(text, 1, position - 1) + newText +
           Copy(text, static_cast<long long>(position) + length, static_cast<long long>(text.size()));
}

std::string BracketString(const std::string& text) {
    std::string result = text;
    if (result.empty() || result.front() != '[') result.insert(result.begin(), '[');
    // The size check keeps one bracket from counting as both ends: "[" gives "[]", and "]" gets
    // only "[" in front of it.
    if (result.size() < 2 || result.back() != ']') result += ']';
    return result;
}

std::string UnquoteString(const std::string& text, char quote) {
    std::string result = text;
    for (;;) {
        const size_t first = result.find(quote);
        if (first == std::string::npos) break;
        const size_t second = result.find(quote, first + 1);
        if (second == std::string::npos) break;
        // The later quote is erased first, so the index of the earlier one is still right.
        // Example: "a" "b loses its first pair and keeps the lone quote, giving a "b.
        result.erase(second, 1);
        result.erase(first, 1);
    }
    return Trim(result);
}

std::string TrimParameters(const std::string& commandLine) {
    const int at = Pos(".EXE", UpperCase(commandLine));
    if (at == 0) return commandLine;
    // ".EXE" starts at position at, so at + 4 characters keep it plus one more. For "C:\x.exe" -a
    // that extra character is the closing quote; for C:\x.exe -a it is a blank, which Trim
    // removes.
    return Trim(Copy(commandLine, 1, at + 4));
}

std::string TrimNumberedParameters(const std::string& commandLine) {
    std::string result = commandLine;
    // Again after each removal: what stood around a removed "%1" can make a new one.
    for (;;) {
        // The quoted form is tried first, so x "%1" loses its quotes too and gives "x" rather than
        // x "".
        if (const int quoted = Pos("\"%1\"", result)) {
            Delete(result, quoted, 4);
        } else if (const int bare = Pos("%1", result)) {
            Delete(result, bare, 2);
        } else {
            return Trim(result);
        }
    }
}

std::string ExpandEnvStr(const std::string& text) {
    std::string result = text;
    for (int replaced = 0; replaced < 64; ++replaced) {
        const int open = Pos("%", result);
        if (open == 0) break;
        // close is counted within the text after the opening "%", so it equals the length of the
        // name plus one. Example: for "%TEMP%\a", open is 1 and close is 5, the name is "TEMP",
        // and the 6 characters "%TEMP%" are replaced.
        const int close = Pos("%", Copy(result, open + 1, static_cast<long long>(result.size())));
        if (close == 0) break;
        const std::string name = Copy(result, open + 1, close - 1);
        char value[256] = {};
        // The call returns 0 for an unset name, and a size of 256 or more when the value does not
        // fit the buffer; both cases expand to "".
        const DWORD n = GetEnvironmentVariableA(name.c_str(), value, sizeof value);
        Simple_ReplaceString(result, n > 0 && n < sizeof value ? std::string(value, n) : std::string(), open,
                             close + 1);
    }
    return Trim(result);
}

std::string FirstToken(std::string& text, const std::string& separator, bool remove) {
    // An empty separator counts as not found, so the whole text is returned. Example: "a, b" with
    // "," gives "a", and with remove it leaves "b"; the returned part is not trimmed.
    const int at = separator.empty() ? 0 : Pos(separator, text);
    if (at == 0) {
        const std::string whole = text;
        if (remove) text.clear();
        return whole;
    }
    const std::string first = Copy(text, 1, at - 1);
    if (remove)
        text = Trim(Copy(text, at + static_cast<long long>(separator.size()), static_cast<long long>(text.size())));
    return first;
}

std::string CompositeStrings(const TStringList& list, const std::string& unused) {
    std::string result;
    for (int i = 0; i < list.Count(); ++i) {
        if (i > 0) result += list.Delimiter();
        result += list[i];
    }
    return result;
}

std::string AddTimeStamp(const std::string& text) {
    const std::string stamp = DateTimeToStr(Now());
    if (text.empty()) return stamp;
    if (text.back() == '\n') {
        std::string line = text.substr(0, text.size() - 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        return line + " at " + stamp + "\r\n";
    }
    return text + " at " + stamp;
}

int PartialIndexOf(const TStringList& list, const std::string& prefix, int start, bool forward) {
    if (forward) {
        // Only the first prefix.size() characters of each line are compared. Going forward, a
        // negative start begins at the first line. Going backward, a start past the end begins at
        // the last line, and a negative start finds nothing.
        for (int i = start < 0 ? 0 : start; i < list.Count(); ++i)
            if (AnsiSameText(Copy(list[i], 1, static_cast<long long>(prefix.size())), prefix)) return i;
    } else {
        for (int i = start >= list.Count() ? list.Count() - 1 : start; i >= 0; --i)
            if (AnsiSameText(Copy(list[i], 1, static_cast<long long>(prefix.size())), prefix)) return i;
    }
    return -1;
}

void RemoveDuplicates(TStringList& list) {
    // Runs backward, so deleting line i does not shift the indexes still to be visited. Only
    // neighbouring lines are compared: "a", "b", "a" stays as it is, while a sorted list loses
    // every repeat.
    for (int i = list.Count() - 1; i > 0; --i)
        if (SameText(list[i], list[i - 1])) list.Delete(i);
}

int ParseRPLNo(std::string& text) {
    static const std::string kSeparators = " \t\n\r";
    // A first word that is not a number gives 0 and is still dropped. Example: "abc def" gives 0
    // and leaves "def"; "12  x y" gives 12 and leaves "x y".
    const int number = StrToIntDef(GetToken(text, 1, false, kSeparators), 0);
    text = GetToken(text, 2, true, kSeparators);
    return number;
}

int RPos(char character, const std::string& text) {
    const size_t at = text.rfind(character);
    return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

int AnsiIPos(const std::string& part, const std::string& text) {
    return Pos(AnsiLowerCase(part), AnsiLowerCase(text));
}

int MatchString(const std::string& text, const std::string& pattern, TFindOptions options) {
    if (pattern.empty()) return 0;
    const bool matchCase = (options & frMatchCase) != 0;
    const std::string haystack = matchCase ? text : AnsiUpperCase(text);
    const std::string needle = matchCase ? pattern : AnsiUpperCase(pattern);
    if (!(options & frWholeWord)) return Pos(needle, haystack);
    // Tries every start position in turn and skips a match that touches a word character on either
    // side. Example: "a cat" searched for "cat" has start 2 and end 5, and returns 5, the 1-based
    // place of its last character; in "cats" the match is skipped and 0 is returned.
    for (size_t start = 0; start + needle.size() <= haystack.size(); ++start) {
        const size_t end = start + needle.size();
        if (start > 0 && IsWordCharacter(haystack[start - 1])) continue;
        if (end < haystack.size() && IsWordCharacter(haystack[end])) continue;
        if (haystack.compare(start, needle.size(), needle) == 0) return static_cast<int>(end);
    }
    return 0;
}

void ObjectsToStrings(const TStringList* source, TStringList* target) {
    if (!source || !target) return;
    target->Clear();
    for (int i = 0; i < source->Count(); ++i)
        if (const void* object = source->Objects(i)) target->Add(static_cast<const char*>(object));
}

std::string PadWithChar(const std::string& text, int width, char fill, bool left) {
    // Never shortens: a width at or below the text's length returns the text as it is.
    if (width <= static_cast<int>(text.size())) return text;
    const std::string padding(static_cast<size_t>(width) - text.size(), fill);
    return left ? padding + text : text + padding;
}

std::string WideCharToStr(const wchar_t* wide, int length) {
    if (!wide) return std::string();
    // Length 0 becomes -1, which makes the API convert up to and including the terminating zero.
    // The first call only measures; the second fills a buffer of that size.
    const int count = length == 0 ? -1 : length;
    const int n = WideCharToMultiByte(CP_ACP, 0, wide, count, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::string();
    std::string result(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide, count, &result[0], n, nullptr, nullptr);
    return result;
}

std::string PrintableString(const std::string& text) {
    std::string result;
    for (char c : text) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Bytes 0 to 0x20 other than the blank are rewritten; bytes from 0x21 up stay as they are.
        // Example: a tab becomes "#09".
        if (u < '!' && u != ' ')
            result += Format("#%.2X", u);
        else
            result += c;
    }
    return result;
}

std::string GetStringsNoCRLFText(const TStringList& list) {
    std::string result;
    for (int i = 0; i < list.Count(); ++i) result += list[i];
    return result;
}

std::string WrapDBCSText(const std::string& text, UINT codePage, int width) {
    if (width < 1) return text;
    const size_t w = static_cast<size_t>(width);
    std::string rest = text, result;
    // Positions below are 1-based, as the rest's characters are counted.
    const auto lead = [&](size_t pos) {
        return IsDBCSLeadByteEx(codePage, static_cast<BYTE>(rest[pos - 1])) != FALSE;
    };
    // The end of the longest run from position 1 that fits the width and splits no
    // double-byte character (one such character when even that does not fit).
    const auto fittingCut = [&]() {
        // Walks whole characters, 1 byte each or 2 from a lead byte, as long as each character's
        // last byte is within the width.
        size_t pos = 1;
        while (pos <= w) {
            const size_t step = lead(pos) ? 2 : 1;
            if (pos + step - 1 > w) break;
            pos += step;
        }
        // pos stays 1 only when the first byte is a lead byte and the width is 1; 3 then cuts that
        // whole character as a line of 2 bytes. Example: "abcdef" with width 3 and no breaks: pos
        // goes 1, 2, 3, 4, and the line is "abc".
        return pos > 1 ? pos : size_t(3);
    };
    // Each pass moves one line from rest to result. The cut is at least 2, so each pass removes at
    // least one byte and the loop ends. A CR or LF already in the text is a break point like a
    // blank; it does not restart the count.
    while (rest.size() > w) {
        size_t pos = 1;
        // Finds the last blank, tab or line break within the first w bytes; the line ends with it
        // and the next line starts after it. Example: "ab cd" with width 3: the blank at 3 gives
        // pos 4, the line "ab " and the rest "cd".
        for (size_t i = w; i >= 1; --i) {
            if (IsLineBreakOrBlank(rest[i - 1])) {
                pos = i + 1;
                break;
            }
        }
        // From there, moves the break forward over double-byte characters that still fit, or to
        // the next lead byte, or to a blank just past the width. Text made of double-byte
        // characters has no blanks, so this lets it break between any two characters.
        while (pos <= w) {
            if (lead(pos)) {
                if (pos + 1 > w) break;  // the character would reach past the width
                pos += 2;
                continue;
            }
            size_t next = 0;
            for (size_t i = pos + 1; i <= w + 1 && i <= rest.size(); ++i) {
                if (rest[i - 1] == ' ' || rest[i - 1] == '\t' || lead(i)) {
                    next = i;
                    break;
                }
            }
            if (next == 0) break;
            pos = next;
        }
        // No break found in a word longer than the line: cut it at the width.
        const size_t cut = pos > 1 ? pos : fittingCut();
        if (cut > rest.size()) break;  // the last line, no break after it
        // cut is the position of the next line's first byte, so the cut - 1 bytes before it form
        // this line.
        result += rest.substr(0, cut - 1) + "\r\n";
        rest.erase(0, cut - 1);
    }
    return result + rest;
}
