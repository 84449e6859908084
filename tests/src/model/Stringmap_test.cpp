/*
 * Tests CStringMap, an ordered list of name and value pairs whose names match regardless of case.
 * SetValue returns the entry's index, and setting a name again moves it to the end under the new
 * spelling. Lookup leaves its output untouched on a miss, out-of-range indexes give empty strings,
 * and Remove of an absent name does nothing. Assign, the copy constructor and Clear must leave
 * independent maps.
 */
#include <gtest/gtest.h>

#include "Stringmap.h"
#include "Strings.h"

namespace {
// Joins the entries in index order as "name=value;", so a single string comparison checks both
// order and content.
std::string Order(const CStringMap& m) {
    std::string s;
    for (int i = 0; i < m.Count(); ++i) s += m.NameAt(i) + "=" + m.ValueAt(i) + ";";
    return s;
}
}  // namespace

TEST(StringMap, SettingANameAgainMovesItToTheEndInItsNewCase) {
    CStringMap m;
    EXPECT_EQ(m.SetValue("IMAGE", "a.bmp"), 0);
    EXPECT_EQ(m.SetValue("STYLE", "TILE"), 1);
    // "image" matches "IMAGE", so the old entry leaves index 0 and the new one is appended after
    // STYLE, giving index 1 of two.
    EXPECT_EQ(m.SetValue("image", "b.bmp"), 1);
    EXPECT_EQ(Order(m), "STYLE=TILE;image=b.bmp;");

    std::string v = "untouched";
    EXPECT_TRUE(m.Lookup("style", v));
    EXPECT_EQ(v, "TILE");
    // A miss must not write to the output: v keeps "TILE" from the previous lookup.
    EXPECT_FALSE(m.Lookup("BKGCOLOR", v));
    EXPECT_EQ(v, "TILE");
    m.SetValue("EMPTY", "");
    EXPECT_TRUE(m.Lookup("empty", v));
    EXPECT_EQ(v, "");

    // Out-of-range indexes on either side give an empty string instead of failing.
    EXPECT_EQ(m.NameAt(-1), "");
    EXPECT_EQ(m.ValueAt(m.Count()), "");
    // Removing a name that is absent changes nothing, and "Style" still removes "STYLE" because
    // names match regardless of case.
    m.Remove("nothing");
    m.Remove("Style");
    EXPECT_EQ(Order(m), "image=b.bmp;EMPTY=;");
}

TEST(StringMap, AssignCopiesAndSelfAssignKeeps) {
    CStringMap a;
    a.SetValue("A", "1");
    a.SetValue("B", "2");
    // Self-assignment must not clear the map before copying from it.
    a.Assign(a);
    EXPECT_EQ(Order(a), "A=1;B=2;");
    CStringMap b;
    b.SetValue("X", "9");
    b.Assign(a);
    // Changing the source after Assign leaves b as it was, and b's own "X" entry is gone, so
    // Assign replaces rather than merges.
    a.SetValue("A", "changed");
    EXPECT_EQ(Order(b), "A=1;B=2;");
    b.Clear();
    EXPECT_EQ(b.Count(), 0);
    b.SetValue("C", "3");
    EXPECT_EQ(Order(b), "C=3;");
}

TEST(StringMap, NamesMatchExactlyWhenTheLocaleAwareComparisonFindsThemEqual) {
    // Setting the second name replaces the first exactly when AnsiSameText says they
    // are the same name, whatever the bytes.
    const struct { const char* a; const char* b; } pairs[] = {
        {"IMAGE", "image"}, {"Style", "STYLE"}, {"\xE9t\xE9", "\xC9T\xC9"}, {"\xE0", "A"},
        {"co-op", "coop"},  {"a b", "ab"},      {"\xDF", "ss"},             {"a\x01" "b", "ab"},
        {"x1", "x01"},      {"", " "},          {"I", "i"},                 {"\xC6", "AE"},
    };
    // "other" sits between the two settings. A replacement therefore shows as two entries with p.b
    // moved to the end, and two names that differ show as three entries. Either way the last name
    // is p.b.
    for (const auto& p : pairs) {
        const bool same = classlib::AnsiSameText(p.a, p.b);
        CStringMap m;
        m.SetValue(p.a, "first");
        m.SetValue("other", "x");
        m.SetValue(p.b, "second");
        EXPECT_EQ(m.Count(), same ? 2 : 3) << p.a << " / " << p.b;
        std::string v;
        EXPECT_TRUE(m.Lookup(p.a, v));
        EXPECT_EQ(v, same ? "second" : "first") << p.a << " / " << p.b;
        EXPECT_EQ(m.NameAt(m.Count() - 1), p.b);
    }
}

TEST(StringMap, ManyNamesKeepTheirOrderAndTheLastSettingWins) {
    // Names set again (in another case) move to the end; removals leave no gaps.
    CStringMap m;
    const int n = 20000;
    // With n = 20000, every even name is set again in lower case and moves to the end in
    // increasing order. The 5000 names with i % 4 == 1 are removed, so "P3", "P7", … (5000 names)
    // come first, then "p0", "p2", … (10000), for 15000 = n - n / 4.
    for (int i = 0; i < n; ++i) m.SetValue("P" + std::to_string(i), std::to_string(i));
    for (int i = 0; i < n; i += 2) m.SetValue("p" + std::to_string(i), "again");
    for (int i = 1; i < n; i += 4) m.Remove("P" + std::to_string(i));
    ASSERT_EQ(m.Count(), n - n / 4);
    int at = 0;
    for (int i = 3; i < n; i += 4, ++at) {
        ASSERT_EQ(m.NameAt(at), "P" + std::to_string(i));
        ASSERT_EQ(m.ValueAt(at), std::to_string(i));
    }
    for (int i = 0; i < n; i += 2, ++at) {
        ASSERT_EQ(m.NameAt(at), "p" + std::to_string(i));
        ASSERT_EQ(m.ValueAt(at), "again");
    }
    EXPECT_EQ(at, m.Count());
    // The copy must find what the original holds and must not find what the original removed.
    CStringMap copy(m);
    std::string v;
    EXPECT_TRUE(copy.Lookup("P3", v));
    EXPECT_EQ(v, "3");
    EXPECT_FALSE(copy.Lookup("P1", v));
    // Setting an existing name moves it to the last index and does not add an entry, so Count
    // stays the same.
    EXPECT_EQ(copy.SetValue("P3", "moved"), copy.Count() - 1);
    EXPECT_EQ(copy.NameAt(copy.Count() - 1), "P3");
}
