// On/off switches and their text forms.
#include "Onoffswitch.h"

#include <gtest/gtest.h>

using kx::misc::COnOffSwitch;

namespace {

// Reading takes only the exact words in any letter case and the single digits; spaces, other words
// and leading zeros are refused.
TEST(OnOffSwitch, TextForms) {
    const struct {
        const char* text;
        bool ok;
        bool on;  // from a switch that was on, or off when on is expected
    } rows[] = {
        {"ON", true, true},   {"on", true, true},    {"On", true, true},   {"1", true, true},
        {"OFF", true, false}, {"oFf", true, false},  {"0", true, false},   {"", false, false},
        {"yes", false, false}, {" 1", false, false}, {"01", false, false}, {"ON ", false, false},
    };
    // Each text is read into a switch that starts off and into one that starts on, so a refused
    // text must leave On as it was in either state.
    for (const auto& r : rows) {
        for (bool start : {false, true}) {
            COnOffSwitch s(start);
            EXPECT_EQ(s.FromString(r.text), r.ok) << r.text;
            EXPECT_EQ(s.On, r.ok ? r.on : start) << r.text;
        }
    }
    // ToString(true) gives the digit form and ToString(false) gives the word form; a default
    // switch is off.
    EXPECT_EQ(COnOffSwitch(true).ToString(true), "1");
    EXPECT_EQ(COnOffSwitch(false).ToString(true), "0");
    EXPECT_EQ(COnOffSwitch(true).ToString(false), "ON");
    EXPECT_EQ(COnOffSwitch(false).ToString(false), "OFF");
    EXPECT_FALSE(COnOffSwitch().On);
}

}  // namespace
