/*
 * Checks the word form of each enumeration type. ExpectWords writes every value and reads its word
 * back in upper and lower case. Read wraps FromString so that one table of cases can mix types
 * through a Reader pointer. The tests show that reading upper-cases the text and then needs an
 * exact match, and that a failed read leaves Value as it was.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Changeorder.h"
#include "Emailchkmethod.h"
#include "Rowalignment.h"
#include "Squareposition.h"
#include "Strings.h"
#include "Timeunit.h"
#include "Wallpaperstyleex.h"

namespace {

// The words come in value order: index v holds the word for Value v, so the list's size is also
// the first value with no word.
template <typename T>
void ExpectWords(const std::vector<std::string>& words) {
    for (std::uint32_t v = 0; v < words.size(); ++v) {
        T e;
        e.Value = v;
        EXPECT_EQ(words[v], e.ToString());
        for (const std::string& text : {words[v], classlib::LowerCase(words[v])}) {
            T r;
            // 77 lies outside every table here, so a read that reported success without setting
            // Value fails the next check.
            r.Value = 77;
            EXPECT_TRUE(r.FromString(text)) << text;
            EXPECT_EQ(v, r.Value) << text;
        }
    }
    // Values outside the table have no word.
    for (std::uint32_t v : {static_cast<std::uint32_t>(words.size()), 0xFFFFFFFFu}) {
        // The list's size is the first value past the table and 0xFFFFFFFF the largest value; both
        // must give an empty word.
        T e;
        e.Value = v;
        EXPECT_EQ("", e.ToString()) << words[0] << " " << v;
    }
}

// The value is copied in before the read and back out after it, so a failed read shows the caller
// whatever FromString left in Value.
template <typename T>
bool Read(const std::string& text, std::uint32_t& value) {
    T e;
    e.Value = value;
    const bool ok = e.FromString(text);
    value = e.Value;
    return ok;
}
using Reader = bool (*)(const std::string&, std::uint32_t&);

}  // namespace

TEST(Enumerations, EveryWordBothWays) {
    ExpectWords<CTimeUnit>({"MILLISECOND", "SECOND", "MINUTE", "HOUR", "DAY", "WEEK", "MONTH",
                            "YEAR", "DECADE", "CENTRY", "MILLENNIUM"});
    ExpectWords<CChangeOrder>({"SEQUENTIAL", "RANDOM"});
    ExpectWords<CRowAlignment>({"LEFT", "CENTER", "RIGHT"});
    ExpectWords<CSquarePosition>({"LEFTTOP", "TOPCENTER", "RIGHTTOP", "LEFTCENTER", "CENTER",
                                  "RIGHTCENTER", "LEFTBOTTOM", "BOTTOMCENTER", "RIGHTBOTTOM"});
    ExpectWords<CWallpaperStyleEx>({"CENTER", "TILE", "STRETCH", "AUTO", "BESTFIT"});
    ExpectWords<CEmailChkMethod>({"NOCHECKACT", "CHECKACT"});
}

// Mixed case reads ("Center", "checkAct"), but leading or trailing spaces, other spellings
// ("CENTRE", "CENTURY"), digits and empty text all fail. So reading upper-cases the text and
// compares it with no trimming and no number parsing.
TEST(Enumerations, ReadingUpperCasesThenComparesExactly) {
    // 6 is set before every read, so a failed read that wrote nothing can be told apart from one
    // that wrote a value.
    const std::uint32_t kBefore = 6;
    const struct {
        Reader read;
        const char* text;
        bool ok;
        std::uint32_t value;  // when ok; else the value stays kBefore
    } cases[] = {
        {Read<CRowAlignment>, "center", true, CRowAlignment::raCenter},
        {Read<CRowAlignment>, "Center", true, 1},
        {Read<CSquarePosition>, "center", true, CSquarePosition::spCenter},
        {Read<CSquarePosition>, "Center", true, 4},
        {Read<CWallpaperStyleEx>, "Center", true, CWallpaperStyleEx::wsCenter},
        {Read<CWallpaperStyleEx>, "Bestfit", true, CWallpaperStyleEx::wsBestFit},
        {Read<CTimeUnit>, "centry", true, CTimeUnit::tuCentury},
        {Read<CTimeUnit>, "Day", true, CTimeUnit::tuDay},
        {Read<CChangeOrder>, "Random", true, CChangeOrder::coRandom},
        {Read<CEmailChkMethod>, "checkAct", true, CEmailChkMethod::emCheckAct},
        {Read<CRowAlignment>, " CENTER", false, 0},
        {Read<CRowAlignment>, "CENTER ", false, 0},
        {Read<CRowAlignment>, "CENTRE", false, 0},
        {Read<CSquarePosition>, "CENTRE", false, 0},
        {Read<CSquarePosition>, "CENTERLEFT", false, 0},
        {Read<CTimeUnit>, "CENTURY", false, 0},
        {Read<CTimeUnit>, "1", false, 0},
        {Read<CEmailChkMethod>, "CHECK", false, 0},
        {Read<CTimeUnit>, "", false, 0},
        {Read<CChangeOrder>, "", false, 0},
        {Read<CRowAlignment>, "", false, 0},
        {Read<CSquarePosition>, "", false, 0},
        {Read<CWallpaperStyleEx>, "", false, 0},
        {Read<CEmailChkMethod>, "", false, 0},
    };
    for (const auto& c : cases) {
        std::uint32_t value = kBefore;
        EXPECT_EQ(c.ok, c.read(c.text, value)) << '"' << c.text << '"';
        EXPECT_EQ(c.ok ? c.value : kBefore, value) << '"' << c.text << '"';
    }
}

// 2 has no word in CChangeOrder's two-word table, so ToString gives empty text. Reading that back
// fails and leaves coRandom, so a bad value's round trip changes nothing.
TEST(Enumerations, AnEmptyWordWrittenForABadValueReadsBackAsNoChange) {
    CChangeOrder written;
    written.Value = 2;
    CChangeOrder read;
    read.Value = CChangeOrder::coRandom;
    EXPECT_FALSE(read.FromString(written.ToString()));
    EXPECT_EQ(CChangeOrder::coRandom, read.Value);
}
