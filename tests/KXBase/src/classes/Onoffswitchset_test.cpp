// The digit string of a switch set (index 0 is the last digit).
#include "Onoffswitchset.h"

#include <gtest/gtest.h>

using kx::misc::COnOffSwitch;
using kx::misc::COnOffSwitchSet;

namespace {

// The set's switches from index 0 up, as "1"/"0".
std::string FromIndexZero(const COnOffSwitchSet& set) {
    std::string bits;
    for (int i = 0; i < set.Count(); ++i) bits += set.ItemAt(i)->On ? '1' : '0';
    return bits;
}

TEST(OnOffSwitchSet, DigitStrings) {
    const struct {
        const char* text;
        bool ok;
        const char* fromIndexZero;  // what the set holds afterwards
    } rows[] = {
        {"110", true, "011"},
        {"", true, ""},
        {"1x0", false, "0"},  // the switches right of the bad character stay
        {"111111111111111", true, "111111111111111"},
        {"0001", true, "1000"},
        {"ON", false, ""},
        {"10 ", false, ""},
        {"2", false, ""},
    };
    for (const auto& r : rows) {
        COnOffSwitchSet set;
        set.Add(COnOffSwitch(true));  // replaced by every read
        EXPECT_EQ(set.FromString(r.text), r.ok) << r.text;
        EXPECT_EQ(FromIndexZero(set), r.fromIndexZero) << r.text;
        if (r.ok) {
            EXPECT_EQ(set.ToString(), r.text) << r.text;
        }
    }
}

TEST(OnOffSwitchSet, OwnershipAndRange) {
    COnOffSwitchSet set;
    EXPECT_EQ(set.ToString(), "");
    COnOffSwitch on(true);
    EXPECT_TRUE(set.Add(on));
    on.On = false;  // the set holds its own copy
    EXPECT_TRUE(set.ItemAt(0)->On);
    EXPECT_FALSE(set.AppendPointer(nullptr));
    EXPECT_EQ(set.Count(), 1);
    EXPECT_TRUE(set.AppendPointer(std::make_unique<COnOffSwitch>(false)));
    EXPECT_EQ(set.Count(), 2);
    EXPECT_EQ(set.ToString(), "01");
    EXPECT_EQ(set.ItemAt(-1), nullptr);
    EXPECT_EQ(set.ItemAt(2), nullptr);
    const COnOffSwitchSet& constSet = set;
    EXPECT_NE(constSet.ItemAt(1), nullptr);
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
    EXPECT_EQ(set.ItemAt(0), nullptr);
}

}  // namespace
