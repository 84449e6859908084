// The calendar effect element: its type word and its embedded shadow and blend,
// each loaded into a changed effect.
#include "Calendareffect.h"

#include <gtest/gtest.h>

#include "Mutated.h"

namespace {

// Each row gives the input, whether the load succeeds, the XML the changed effect saves
// afterwards, and the error text. The save always puts the shadow before the blend, whatever order
// the input used. A lower-case child is skipped, so the changed shadow and blend stay. A Version
// on the embedded blend leaves the effect loading, but one on the effect itself fails the whole
// load and keeps the changed type SHADOW.
TEST(CalendarEffect, LoadIntoAChangedObject) {
    mutated::ExpectLoadRows<CCalendarEffect>({
        // Calendar effects: children in any order; a child in another case is refused.
        {"<CalendarEffect Type=\"blend\"><BlendEffect Alpha=\"10\" Transparent=\"False\" />"
         "<ShadowEffect ShadowDistance=\"1\" ShadowColor=\"0000FF\" /></CalendarEffect>",
         true,
         "<CalendarEffect Type=\"BLEND\"><ShadowEffect ShadowDistance=\"1\" ShadowColor=\"0000FF\" />"
         "<BlendEffect Alpha=\"10\" Transparent=\"False\" /></CalendarEffect>",
         ""},
        {"<CalendarEffect Type=\"BLEND\"><blendeffect Alpha=\"10\" /></CalendarEffect>", true,
         "<CalendarEffect Type=\"BLEND\">" MUTATED_SHADOW MUTATED_BLEND "</CalendarEffect>", ""},
        {"<CalendarEffect><BlendEffect Version=\"1\" Alpha=\"10\" /></CalendarEffect>", true,
         "<CalendarEffect Type=\"NONE\">" MUTATED_SHADOW MUTATED_BLEND "</CalendarEffect>", ""},
        {"<CalendarEffect Version=\"1\" Type=\"NONE\" />", false,
         "<CalendarEffect Type=\"SHADOW\">" MUTATED_SHADOW MUTATED_BLEND "</CalendarEffect>", mutated::kVersionRefused},
    });
}

// Only "none", "shadow" and "blend" match, in any case. Schedule words, the empty word and an
// untrimmed word give 0. On save, any value outside 0 to 2 is written as an empty word.
TEST(CalendarEffect, TypeWords) {
    mutated::ExpectTypeWords<CCalendarEffect>(
        {
            {"STARTUP", 0}, {"periodical", 0}, {"SpecifiedDay", 0}, {"SAMEASIMAGE", 0}, {"WEEKLY", 0},
            {"", 0},        {"none", 0},       {"Shadow", 1},       {"BLEND", 2},       {" SHADOW", 0},
        },
        {{0, "NONE"}, {1, "SHADOW"}, {2, "BLEND"}, {3, ""}, {7, ""}, {-1, ""}});
}

// A value of 5 saves as Type="". Loading that gives ceNone, so a type without a word does not
// survive a round trip.
TEST(CalendarEffect, ATypeWithoutAWordComesBackAsTheFallback) {
    CCalendarEffect effect;
    effect.Type = 5;
    EXPECT_EQ(effect.SaveToXMLString().rfind("<CalendarEffect Type=\"\">", 0), 0u) << effect.SaveToXMLString();
    CCalendarEffect effectBack;
    ASSERT_TRUE(effectBack.LoadFromXMLString(effect.SaveToXMLString()));
    EXPECT_EQ(effectBack.Type, CCalendarEffect::ceNone);
}

}  // namespace
