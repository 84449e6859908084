#pragma once
// Text helpers of the base library: tokens, words, replacing, quoting, filling,
// wrapping and environment variables. Texts are 8-bit strings in the system code
// page; positions count from 1 (0: not found); bytes compare unsigned.
#include <windows.h>

#include <string>

#include "FindOptions.h"

namespace classlib {
class TStringList;
}

// A backslash before each of . [ ] * + - ? ( ) blank { } ^ $ and backslash; every
// other character (the vertical bar among them) stays.
std::string EscapeRegularExpression(const std::string& text);

// The n-th piece (from 1) of the text split at runs of the delimiter characters; a
// leading run gives no empty piece. With rest, the piece runs on to the end of the
// text. "" when there are fewer than n pieces.
std::string GetToken(const std::string& text, int n, bool rest, const std::string& delimiters);
// The number of runs of characters that are no delimiters.
int CountWords(const std::string& text, const std::string& delimiters);

// At least two characters ending in CR LF.
bool IsContainingCRLF(const std::string& text);
// Removes every CR and LF.
void TruncateCRLF(std::string& text);
void RemoveCharacter(std::string& text, char character);

// Replaces every occurrence of find, searched as plain text, from left to right;
// letter case (by the system's locale) is ignored unless matchCase. An empty find
// changes nothing.
void ReplaceString(std::string& text, const std::string& find, const std::string& replacement,
                   bool matchCase);
// The same with an ECMAScript regular expression; the replacement is plain text.
// False, the text unchanged, for a pattern that does not compile.
bool ReplaceStringRegExp(std::string& text, const std::string& pattern, const std::string& replacement,
                         bool matchCase);
// Replaces length characters from position (clamped) with newText.
void Simple_ReplaceString(std::string& text, const std::string& newText, int position, int length);

// "[" in front and "]" at the end unless already there; "" gives "[]".
std::string BracketString(const std::string& text);
// Removes the quote characters in pairs (an unpaired last one stays), then trims.
std::string UnquoteString(const std::string& text, char quote);
// The command line up to its first ".exe" (any case) and one character more (a
// closing quote), trimmed; unchanged without ".exe".
std::string TrimParameters(const std::string& commandLine);
// Removes every "%1" (also in double quotes, the quotes with it), then trims.
std::string TrimNumberedParameters(const std::string& commandLine);
// Replaces each %NAME% by the environment variable's value ("" when it is not set or
// longer than 255 characters), searching again from the start each time, at most 64
// times (a value that names itself cannot loop); then trims.
std::string ExpandEnvStr(const std::string& text);
// The part before the first separator (the whole text without one). With remove the
// text becomes the trimmed part after the separator ("" without one).
std::string FirstToken(std::string& text, const std::string& separator, bool remove);

// The lines joined by the list's delimiter; the second text takes no part.
std::string CompositeStrings(const classlib::TStringList& list, const std::string& unused);
// "" gives the current date and time; a text ending in a line feed loses it (and a
// CR before it) and gets " at ", date and time and CR LF; any other gets " at " and
// date and time.
std::string AddTimeStamp(const std::string& text);
// Index of the first line from start on (forward) or back (backward) that begins with
// the prefix, case ignored by the system's locale; -1 when none.
int PartialIndexOf(const classlib::TStringList& list, const std::string& prefix, int start, bool forward);
// Removes each line equal to the one before it (ASCII case ignored).
void RemoveDuplicates(classlib::TStringList& list);
// The first word (blank, tab, LF, CR separate) as a number (0 when it is none); the
// text becomes everything from its second word on.
int ParseRPLNo(std::string& text);

// Position of the last occurrence of the character; 0 when none.
int RPos(char character, const std::string& text);
// Position of part in text, both lower-cased by the system's locale.
int AnsiIPos(const std::string& part, const std::string& text);
// Without frWholeWord: the position of the first occurrence. With it: the position of
// the last character of the first occurrence that no word character (0-9, "A" to
// "z") touches. Case is ignored unless frMatchCase. 0 when none or pattern is empty.
int MatchString(const std::string& text, const std::string& pattern, classlib::TFindOptions options);

// When both lists are given: the target becomes the source's non-null objects read
// as zero-terminated texts, in order.
void ObjectsToStrings(const classlib::TStringList* source, classlib::TStringList* target);
// The fill character added in front (left) or at the end up to width characters.
std::string PadWithChar(const std::string& text, int width, char fill, bool left);
// The wide text in the ANSI code page; length 0 converts up to the terminating zero,
// which stays as the result's last character.
std::string WideCharToStr(const wchar_t* wide, int length);
// Each character below "!" but the blank written as "#" and two upper-case hex digits.
std::string PrintableString(const std::string& text);
// All lines joined with nothing between them.
std::string GetStringsNoCRLFText(const classlib::TStringList& list);
// Breaks the text into lines of at most width bytes joined by CR LF, preferably after
// a blank, tab or line break, never inside a double-byte character of the code page;
// a word longer than a line is cut. Width below 1 leaves the text as it is.
std::string WrapDBCSText(const std::string& text, UINT codePage, int width);
