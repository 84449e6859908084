// The specified-day element: its attributes, each loaded into a changed day.
#include "Specifiedday.h"

#include <gtest/gtest.h>

#include "Mutated.h"

namespace {

TEST(SpecifiedDay, LoadIntoAChangedObject) {
    mutated::ExpectLoadRows<CSpecifiedDay>({
        // Days: any count is taken; a missing count is 1.
        {"<SpecifiedDay Unit=\"week\" DayCount=\"31\" />", true,
         "<SpecifiedDay Unit=\"WEEK\" DayCount=\"31\" />", ""},
        {"<SpecifiedDay Unit=\"CENTURY\" DayCount=\"2147483648\" />", true,
         "<SpecifiedDay Unit=\"MONTH\" DayCount=\"1\" />", ""},
        {"<SpecifiedDay DayCount=\"-40\" />", true,
         "<SpecifiedDay Unit=\"MONTH\" DayCount=\"-40\" />", ""},
        {"<SpecifiedDay Version=\"1\" />", false, MUTATED_DAY, mutated::kVersionRefused},
    });
}

}  // namespace
