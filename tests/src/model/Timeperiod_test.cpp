// The period element: its attributes, each loaded into a changed period.
#include "Timeperiod.h"

#include <gtest/gtest.h>

#include "Mutated.h"

namespace {

TEST(TimePeriod, LoadIntoAChangedObject) {
    mutated::ExpectLoadRows<CTimePeriod>({
        // Periods: a bad or missing amount is 1; an unknown or missing unit stays.
        {"<TimePeriod Amount=\"abc\" Unit=\"hour\" />", true,
         "<TimePeriod Amount=\"1\" Unit=\"HOUR\" />", ""},
        {"<TimePeriod Amount=\"-3\" Unit=\"HOURS\" />", true,
         "<TimePeriod Amount=\"-3\" Unit=\"MONTH\" />", ""},
        {"<TimePeriod />", true, "<TimePeriod Amount=\"1\" Unit=\"MONTH\" />", ""},
        // Hostile: untrimmed number, names in another case, an empty version, children.
        {"<TimePeriod Amount=\" 3\" amount=\"4\" unit=\"DAY\" Unit=\"\" Version=\"\"><Amount>6</Amount></TimePeriod>",
         true, "<TimePeriod Amount=\"1\" Unit=\"MONTH\" />", ""},
        {"<TimePeriod Version=\"1\" Amount=\"2\" />", false, MUTATED_PERIOD, mutated::kVersionRefused},
        {"<timeperiod Amount=\"2\" />", false, MUTATED_PERIOD, mutated::kWrongFeed},
    });
}

}  // namespace
