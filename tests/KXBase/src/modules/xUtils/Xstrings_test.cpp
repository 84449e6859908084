/*
 * Checks the text helpers: tokens and word counts, line-break and character removal, literal and
 * regular-expression replacement, quoting and command-line trimming, environment expansion, and
 * string-list routines. It also covers positions and whole-word matching, padding and printable
 * forms, time stamps, and line wrapping that keeps double-byte characters whole. Character
 * positions the helpers return are 1-based with 0 for not found, and many cases pin behaviour at
 * empty input and at exact bounds.
 */
#include "Xstrings.h"

#include <gtest/gtest.h>

#include <string>

#include "DateTime.h"
#include "Seams.h"
#include "StringList.h"
#include "Strings.h"

using classlib::TStringList;

namespace {
TStringList Lines(std::initializer_list<const char*> lines) {
    TStringList list;
    for (const char* line : lines) list.Add(line);
    return list;
}
}  // namespace

// Tokens are numbered from 1, leading delimiters are skipped and a run such as ",," counts as one.
// "  a,,b c" splits into a, b and c, so token 2 is "b", with the rest it is "b c", and token 4 is
// empty.
TEST(Xstrings, TokensAndWordsCountRunsOfDelimitersAsOne) {
    const struct {
        const char* text;
        int n;
        bool rest;
        const char* delimiters;
        const char* expected;
    } tokens[] = {
        {"  a,,b c", 2, false, ", ", "b"},
        {"  a,,b c", 2, true, ", ", "b c"},
        {"  a,,b c", 1, false, ", ", "a"},
        {"  a,,b c", 4, false, ", ", ""},
        {"a b ", 2, true, " ", "b "},
        {"plain", 1, false, ", ", "plain"},
        {"", 1, false, ",", ""},
        // Delimiters are plain characters, never a pattern.
        {"a.b|c", 2, false, ".|", "b"},
        {"a]b^c", 3, false, "]^", "c"},
    };
    for (const auto& t : tokens)
        EXPECT_EQ(t.expected, GetToken(t.text, t.n, t.rest, t.delimiters)) << t.text << " " << t.n;

    const struct {
        const char* text;
        int words;
    } counts[] = {{" a b ", 2}, {"", 0}, {"word", 1}, {"  ", 0}, {"a\tb\r\nc", 3}};
    // Any character of the delimiter set separates words, so a tab and CR LF do too.
    for (const auto& c : counts) EXPECT_EQ(c.words, CountWords(c.text, " \t\r\n")) << c.text;
}

TEST(Xstrings, CharacterAndLineBreakRemoval) {
    // True only when the text ends in CR LF: a break at the start or a lone LF gives false.
    EXPECT_TRUE(IsContainingCRLF("x\r\n"));
    EXPECT_TRUE(IsContainingCRLF("\r\n"));
    EXPECT_FALSE(IsContainingCRLF("x\n"));
    EXPECT_FALSE(IsContainingCRLF("\r\nx"));
    std::string text = "a\r\nb\rc\n";
    // Every CR and every LF is removed, wherever it stands.
    TruncateCRLF(text);
    EXPECT_EQ("abc", text);
    text = "abca";
    RemoveCharacter(text, 'a');
    EXPECT_EQ("bc", text);
}

// Literal replacement runs left to right without overlaps: "aaa" with "aa" gives "ba". An empty
// find changes nothing, and "$1" in the replacement goes in as written.
TEST(Xstrings, ReplaceStringSearchesLiterallyAndRegExpByPattern) {
    const struct {
        const char* text;
        const char* find;
        const char* replacement;
        bool matchCase;
        const char* expected;
    } cases[] = {
        {"a|b|c", "|", "+", true, "a+b+c"},  // the bar is no alternation
        {"1.5 or 105", ".", ",", true, "1,5 or 105"},
        {"Cat cat CAT", "cat", "dog", false, "dog dog dog"},
        {"Cat cat CAT", "cat", "dog", true, "Cat dog CAT"},
        {"abc", "", "x", false, "abc"},  // an empty find is nowhere
        {"aaa", "aa", "b", true, "ba"},
        {"caf\xE9 CAF\xC9", "\xC9", "e", false, "cafe CAFe"},  // the locale's case, code page 1252
        {"x$y", "$", "$1", true, "x$1y"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        ReplaceString(text, c.find, c.replacement, c.matchCase);
        EXPECT_EQ(c.expected, text) << c.text << " / " << c.find;
    }

    std::string text = "a1b22c";
    // In the regular-expression form only the pattern is special; "$&" is inserted as plain text.
    // An invalid pattern returns false and leaves the text unchanged.
    EXPECT_TRUE(ReplaceStringRegExp(text, "[0-9]+", "$&", true));
    EXPECT_EQ("a$&b$&c", text);  // the replacement is plain text
    text = "Ab ab";
    EXPECT_TRUE(ReplaceStringRegExp(text, "a(b)", "-", false));
    EXPECT_EQ("- -", text);
    text = "keep";
    EXPECT_FALSE(ReplaceStringRegExp(text, "(", "x", true));
    EXPECT_EQ("keep", text);

    // Each special character, space and '-' among them, gets a backslash; letters pass through.
    EXPECT_EQ("\\.\\[\\]\\*\\+\\-\\?\\ \\(\\)\\{\\}\\^\\$\\\\|a", EscapeRegularExpression(".[]*+-? (){}^$\\|a"));
    text = "abcdef";
    // Replaces 3 characters from 1-based position 2: "bcd" in "abcdef" becomes "XY", giving
    // "aXYef".
    Simple_ReplaceString(text, "XY", 2, 3);
    EXPECT_EQ("aXYef", text);
}

TEST(Xstrings, QuotingBracketsAndCommandLines) {
    // BracketString ensures one "[" in front and one "]" at the end; a lone "[" becomes "[]".
    EXPECT_EQ("[x]", BracketString("[x"));
    EXPECT_EQ("[x]", BracketString("x]"));
    EXPECT_EQ("[x]", BracketString("[x]"));
    EXPECT_EQ("[]", BracketString(""));
    EXPECT_EQ("[]", BracketString("["));

    // UnquoteString trims the ends and removes quotes in pairs; an unmatched third quote, as in
    // the second case, stays.
    EXPECT_EQ("C:\\Program Files\\x.exe %1", UnquoteString("  \"C:\\Program Files\\x.exe\" \"%1\" ", '"'));
    EXPECT_EQ("ab\"c", UnquoteString("\"a\"b\"c", '"'));
    EXPECT_EQ("", UnquoteString("", '"'));

    const struct {
        const char* line;
        const char* program;
    } programs[] = {
        {"\"C:\\Program Files\\Viewer\\VIEW.EXE\" /open \"%1\"", "\"C:\\Program Files\\Viewer\\VIEW.EXE\""},
        {"C:\\tools\\edit.exe %1", "C:\\tools\\edit.exe"},
        {"  rundll32 shell32,Open ", "  rundll32 shell32,Open "},
    };
    // A quoted program is kept with its quotes; an unquoted one ends at the first space.
    for (const auto& p : programs) EXPECT_EQ(p.program, TrimParameters(p.line)) << p.line;

    // Both %1 and "%1" go, with their quotes, as does %%11; the spaces around them stay, hence the
    // double space.
    EXPECT_EQ("edit.exe  /p", TrimNumberedParameters("edit.exe \"%1\" /p %1"));
    EXPECT_EQ("edit.exe", TrimNumberedParameters("edit.exe %%11"));

    std::string text = "name = value = more";
    // FirstToken returns the text before the first delimiter. With its last argument true it also
    // cuts the token and delimiter from the text, and when no delimiter is found it hands back the
    // whole text and empties it.
    EXPECT_EQ("name ", FirstToken(text, "=", false));
    EXPECT_EQ("name = value = more", text);
    EXPECT_EQ("name ", FirstToken(text, "=", true));
    EXPECT_EQ("value = more", text);
    EXPECT_EQ("value = more", FirstToken(text, ";", true));
    EXPECT_EQ("", text);
}

TEST(Xstrings, ExpandEnvStrReplacesNamesAndEndsOnASelfReference) {
    SetEnvironmentVariableA("ZELVO_XS_A", "alpha");
    SetEnvironmentVariableA("ZELVO_XS_NEST", "%ZELVO_XS_A%!");
    SetEnvironmentVariableA("ZELVO_XS_SELF", "%ZELVO_XS_SELF%");
    SetEnvironmentVariableA("ZELVO_XS_LONG", std::string(300, 'x').c_str());
    // The test expects nested names to expand (NEST gives "alpha!") and outer spaces to be
    // trimmed. An unset name and the 300-character value become empty, a lone "%" stays, and a
    // value naming itself comes back unchanged instead of looping.
    EXPECT_EQ("alpha/alpha!", ExpandEnvStr(" %ZELVO_XS_A%/%ZELVO_XS_NEST% "));
    EXPECT_EQ("[]", ExpandEnvStr("[%ZELVO_XS_UNSET%]"));
    EXPECT_EQ("<>", ExpandEnvStr("<%ZELVO_XS_LONG%>"));
    EXPECT_EQ("50%", ExpandEnvStr("50%"));
    EXPECT_EQ("%ZELVO_XS_SELF%", ExpandEnvStr("%ZELVO_XS_SELF%"));
    // Passing null deletes each variable so later tests start without them.
    for (const char* name : {"ZELVO_XS_A", "ZELVO_XS_NEST", "ZELVO_XS_SELF", "ZELVO_XS_LONG"})
        SetEnvironmentVariableA(name, nullptr);
}

TEST(Xstrings, ListRoutines) {
    TStringList list = Lines({"alpha", "Beta", "gamma"});
    // The joined text uses the list's own delimiter; the second argument changes nothing in either
    // call.
    EXPECT_EQ("alpha,Beta,gamma", CompositeStrings(list, "ignored"));
    list.SetDelimiter(';');
    EXPECT_EQ("alpha;Beta;gamma", CompositeStrings(list, ","));
    EXPECT_EQ("alphaBetagamma", GetStringsNoCRLFText(list));

    const TStringList names = Lines({"Apple", "apricot", "banana", "APPLE pie"});
    // The search is a case-blind prefix match, and the last argument picks the direction. True
    // walks forward from the start index; false walks back, so "ap" from 2 backwards finds 1 and a
    // start of 10 is pulled back to the last line. Forward from 4 is past the end and gives -1.
    EXPECT_EQ(0, PartialIndexOf(names, "ap", 0, true));
    EXPECT_EQ(1, PartialIndexOf(names, "APR", 0, true));
    EXPECT_EQ(3, PartialIndexOf(names, "apple", 1, true));
    EXPECT_EQ(1, PartialIndexOf(names, "ap", 2, false));
    EXPECT_EQ(3, PartialIndexOf(names, "apple", 10, false));
    EXPECT_EQ(-1, PartialIndexOf(names, "ap", 4, true));
    EXPECT_EQ(-1, PartialIndexOf(names, "cherry", 0, true));

    TStringList sorted = Lines({"a", "A", "b", "B", "b", "c", "a"});
    // Only neighbouring lines equal apart from case are dropped, the first kept; the final "a"
    // survives because "c" stands between.
    RemoveDuplicates(sorted);
    EXPECT_EQ("a\r\nb\r\nc\r\na\r\n", sorted.Text());

    char first[] = "one", second[] = "two";
    TStringList source;
    source.AddObject("x", first);
    source.AddObject("y", nullptr);
    source.AddObject("z", second);
    TStringList target = Lines({"old"});
    // Each non-null object is taken as a C string and the target is replaced by them, skipping the
    // null one. A null source or target does nothing, so the count stays 2.
    ObjectsToStrings(&source, &target);
    EXPECT_EQ("one\r\ntwo\r\n", target.Text());
    ObjectsToStrings(&source, nullptr);
    ObjectsToStrings(nullptr, &target);
    EXPECT_EQ(2, target.Count());
}

TEST(Xstrings, ParseRPLNoTakesTheLeadingNumber) {
    const struct {
        const char* text;
        int number;
        const char* rest;
    } cases[] = {
        {"2 child  node ", 2, "child  node "},
        {"  12\tx", 12, "x"},
        {"x y", 0, "y"},
        {"3", 3, ""},
        {"", 0, ""},
    };
    // ParseRPLNo skips leading whitespace, takes the number, then removes it and the whitespace
    // after it. A first word that is not a number gives 0 and is still removed, as "x y" leaves
    // "y".
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(c.number, ParseRPLNo(text)) << c.text;
        EXPECT_EQ(c.rest, text) << c.text;
    }
}

TEST(Xstrings, PositionsAndMatching) {
    // RPos gives the 1-based position of the last match, 0 when there is none.
    EXPECT_EQ(4, RPos('a', "abca"));
    EXPECT_EQ(0, RPos('z', "abc"));
    EXPECT_EQ(0, RPos('a', ""));
    EXPECT_EQ(4, AnsiIPos("\xC9T", "caf\xE9t\xE9"));

    const struct {
        const char* text;
        const char* pattern;
        classlib::TFindOptions options;
        int expected;
    } matches[] = {
        {"a cat", "cat", classlib::frWholeWord, 5},
        {"a cat", "cat", 0, 3},
        {"concat cat", "cat", classlib::frWholeWord, 10},
        {"A CAT", "cat", classlib::frWholeWord, 5},
        {"A CAT", "cat", classlib::frWholeWord | classlib::frMatchCase, 0},
        {"cat_s cat", "cat", classlib::frWholeWord, 9},  // "_" is a word character
        {"(cat)", "cat", classlib::frWholeWord, 4},
        {"\xE9" "cat", "cat", classlib::frWholeWord, 4},  // accented letters are not
        {"cat", "", classlib::frWholeWord, 0},
        {"dog", "cat", 0, 0},
    };
    // With frWholeWord the test expects the 1-based position of the match's last character, and
    // without it the first: "cat" in "a cat" gives 5 and 3. Matching ignores case unless
    // frMatchCase is set; an empty pattern or no match gives 0.
    for (const auto& m : matches)
        EXPECT_EQ(m.expected, MatchString(m.text, m.pattern, m.options)) << m.text << " / " << m.pattern;
}

TEST(Xstrings, FormsOfText) {
    // The fourth argument pads on the left when true; text already at or over the width is
    // returned whole.
    EXPECT_EQ("007", PadWithChar("7", 3, '0', true));
    EXPECT_EQ("7  ", PadWithChar("7", 3, ' ', false));
    EXPECT_EQ("1234", PadWithChar("1234", 3, '0', true));
    // Characters below space are written as '#' and two hex digits; others pass through.
    EXPECT_EQ("a#0Db#09 c#1F\xE9", PrintableString("a\rb\t c\x1F\xE9"));

    EXPECT_EQ(std::string("ab\xE9", 3), WideCharToStr(L"ab\u00E9cd", 3));
    // A length of 0 converts the whole string with its terminating null, so "ab" gives three
    // bytes.
    EXPECT_EQ(std::string("ab\0", 3), WideCharToStr(L"ab", 0));
    EXPECT_EQ("", WideCharToStr(nullptr, 0));
}

TEST(Xstrings, AddTimeStampReplacesOnlyTheLastLineBreak) {
    // ScopedClock fixes the current time so the stamp is known in advance.
    testsupport::ScopedClock clock(classlib::EncodeDate(2024, 3, 5) + classlib::EncodeTime(14, 7, 9, 0));
    const std::string stamp = classlib::DateTimeToStr(clock.Now());
    ASSERT_FALSE(stamp.empty());
    // " at " and the stamp go before the final line break. A trailing LF comes out as CR LF, a
    // lone CR is not taken as a break, and empty text gives the stamp alone.
    EXPECT_EQ(stamp, AddTimeStamp(""));
    EXPECT_EQ("Done at " + stamp, AddTimeStamp("Done"));
    EXPECT_EQ("Done at " + stamp + "\r\n", AddTimeStamp("Done\r\n"));
    EXPECT_EQ("Done at " + stamp + "\r\n", AddTimeStamp("Done\n"));
    EXPECT_EQ("Done\r at " + stamp, AddTimeStamp("Done\r"));
    EXPECT_EQ(" at " + stamp + "\r\n", AddTimeStamp("\n"));
}

TEST(Xstrings, WrapDBCSTextKeepsLinesWithinTheWidthAndCharactersWhole) {
    const struct {
        const char* text;
        UINT codePage;
        int width;
        const char* expected;
    } cases[] = {
        {"hello world foo", 1252, 8, "hello \r\nworld \r\nfoo"},
        {"ab cde fgh", 1252, 6, "ab cde\r\n fgh"},
        {"short", 1252, 8, "short"},
        {"abcdefghij", 1252, 4, "abcd\r\nefgh\r\nij"},  // a long word is cut
        {"ab cdefghij", 1252, 4, "ab \r\ncdef\r\nghij"},
        {"anything", 1252, 0, "anything"},
        // Code page 936: each of these characters is two bytes, D6 D0 and CE C4.
        {"\xD6\xD0\xCE\xC4\xD6\xD0\xCE\xC4", 936, 4, "\xD6\xD0\xCE\xC4\r\n\xD6\xD0\xCE\xC4"},
        {"\xD6\xD0\xCE\xC4\xD6\xD0", 936, 3, "\xD6\xD0\r\n\xCE\xC4\r\n\xD6\xD0"},
        {"\xD6\xD0\xCE\xC4", 936, 1, "\xD6\xD0\r\n\xCE\xC4"},
        {"ab\xD6\xD0" "cd", 936, 3, "ab\r\n\xD6\xD0\r\ncd"},
    };
    // Lines break after a space, which stays at the line's end ("hello "), unless the line is
    // already full; then the space starts the next line ("ab cde", " fgh"). A word longer than the
    // width is cut, and width 0 leaves the text alone. In code page 936 a two-byte character is
    // never split: width 3 fits one character per line, and width 1 still puts a whole character
    // on each line.
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, WrapDBCSText(c.text, c.codePage, c.width)) << c.text << " / " << c.width;
}
