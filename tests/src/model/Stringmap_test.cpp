#include <gtest/gtest.h>

#include "Stringmap.h"

namespace {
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
    EXPECT_EQ(m.SetValue("image", "b.bmp"), 1);
    EXPECT_EQ(Order(m), "STYLE=TILE;image=b.bmp;");

    std::string v = "untouched";
    EXPECT_TRUE(m.Lookup("style", v));
    EXPECT_EQ(v, "TILE");
    EXPECT_FALSE(m.Lookup("BKGCOLOR", v));
    EXPECT_EQ(v, "TILE");
    m.SetValue("EMPTY", "");
    EXPECT_TRUE(m.Lookup("empty", v));
    EXPECT_EQ(v, "");

    EXPECT_EQ(m.NameAt(-1), "");
    EXPECT_EQ(m.ValueAt(m.Count()), "");
    m.Remove("nothing");
    m.Remove("Style");
    EXPECT_EQ(Order(m), "image=b.bmp;EMPTY=;");
}

TEST(StringMap, AssignCopiesAndSelfAssignKeeps) {
    CStringMap a;
    a.SetValue("A", "1");
    a.SetValue("B", "2");
    a.Assign(a);
    EXPECT_EQ(Order(a), "A=1;B=2;");
    CStringMap b;
    b.SetValue("X", "9");
    b.Assign(a);
    a.SetValue("A", "changed");
    EXPECT_EQ(Order(b), "A=1;B=2;");
    b.Clear();
    EXPECT_EQ(b.Count(), 0);
    b.SetValue("C", "3");
    EXPECT_EQ(Order(b), "C=3;");
}
