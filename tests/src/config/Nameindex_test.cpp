// The name index takes what a pairwise walk with AnsiCompareText would take, and
// refuses what it would refuse, also in long lists of names that differ only in
// case, marks or signs.
#include "Nameindex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Strings.h"

TEST(NameIndexTest, RefusesWhatThePairwiseCheckRefuses) {
    std::vector<std::string> names;
    const char* const stems[] = {"red", "RED", "Red", "r\xe9" "d", "R\xc9" "D", "re-d", "stra\xdf" "e", "STRASSE",
                                 "strasse", "\xe6" "on", "AEON", "x\xady", "xy", "c:\\Pics\\a.bmp", "C:\\PICS\\A.BMP",
                                 "c:\\pics\\a.bmp ", "pics\\a.bmp"};
    for (int round = 0; round < 30; ++round)
        for (const char* stem : stems) names.push_back(std::string(stem) + (round % 7 == 0 ? "" : std::to_string(round % 5)));
    CNameIndex index;
    std::vector<std::string> taken;
    for (const std::string& name : names) {
        bool listed = false;
        for (const std::string& t : taken) listed = listed || classlib::AnsiCompareText(t, name) == 0;
        EXPECT_EQ(listed, index.Contains(name)) << name;
        EXPECT_EQ(!listed, index.Add(name)) << name;
        if (!listed) taken.push_back(name);
        EXPECT_TRUE(index.Contains(name));
    }
    const std::string upper = "RED", blank = "red ";
    EXPECT_FALSE(index.Add(upper));
    EXPECT_TRUE(index.Add(blank));  // a blank more is another name
}
