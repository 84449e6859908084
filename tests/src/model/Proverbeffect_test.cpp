// The proverb effect element: its type word and its embedded shadow, each loaded
// into a changed effect.
#include "Proverbeffect.h"

#include <gtest/gtest.h>

#include "Mutated.h"

namespace {

TEST(ProverbEffect, LoadIntoAChangedObject) {
    mutated::ExpectLoadRows<CProverbEffect>({
        // Proverb effects: a shadow with a version is refused, the effect loads.
        {"<ProverbEffect Type=\"shadow\"><ShadowEffect Version=\"1\" ShadowDistance=\"3\" /></ProverbEffect>",
         true, "<ProverbEffect Type=\"SHADOW\">" MUTATED_SHADOW "</ProverbEffect>", ""},
        // Hostile: another case, a child the proverb has not, repeats.
        {"<ProverbEffect Type=\"Shadow\"><shadoweffect ShadowDistance=\"3\" /><BlendEffect Alpha=\"1\" />"
         "<ShadowEffect ShadowDistance=\"4\" ShadowColor=\"00FF00\" /><ShadowEffect ShadowColor=\"x\" />"
         "</ProverbEffect>",
         true,
         "<ProverbEffect Type=\"SHADOW\"><ShadowEffect ShadowDistance=\"2\" ShadowColor=\"FFFFFF\" />"
         "</ProverbEffect>",
         ""},
    });
}

TEST(ProverbEffect, TypeWords) {
    mutated::ExpectTypeWords<CProverbEffect>(
        {
            {"STARTUP", 0}, {"periodical", 0}, {"SpecifiedDay", 0}, {"SAMEASIMAGE", 0}, {"WEEKLY", 0},
            {"", 0},        {"none", 0},       {"Shadow", 1},       {"BLEND", 0},       {" SHADOW", 0},
        },
        {{0, "NONE"}, {1, "SHADOW"}, {2, ""}, {3, ""}, {7, ""}, {-1, ""}});
}

}  // namespace
