// The schedule element: its type word and its embedded period and day, each
// loaded into a changed schedule.
#include "Changefrequency.h"

#include <gtest/gtest.h>

#include "Mutated.h"

namespace {

TEST(ChangeFrequency, LoadIntoAChangedObject) {
    mutated::ExpectLoadRows<CChangeFrequency>({
        // Schedules: the type is read; missing children keep the period and the day.
        {"<ChangeFrequency Type=\"periodical\" />", true,
         "<ChangeFrequency Type=\"PERIODICAL\">" MUTATED_PERIOD MUTATED_DAY "</ChangeFrequency>", ""},
        {"<ChangeFrequency Type=\"WEEKLY\" />", true,
         "<ChangeFrequency Type=\"STARTUP\">" MUTATED_PERIOD MUTATED_DAY "</ChangeFrequency>", ""},
        {"<ChangeFrequency />", true,
         "<ChangeFrequency Type=\"STARTUP\">" MUTATED_PERIOD MUTATED_DAY "</ChangeFrequency>", ""},
        // A child in another case is refused by its own loader; the schedule loads.
        {"<ChangeFrequency Type=\"SameAsImage\"><timeperiod Amount=\"2\" Unit=\"DAY\" />"
         "<SpecifiedDay Unit=\"WEEK\" DayCount=\"3\" /></ChangeFrequency>",
         true,
         "<ChangeFrequency Type=\"SAMEASIMAGE\">" MUTATED_PERIOD "<SpecifiedDay Unit=\"WEEK\" DayCount=\"3\" />"
         "</ChangeFrequency>",
         ""},
        // Hostile: an untrimmed type word, an inner version, repeats (the last wins),
        // unknown children, the children in the other order.
        {"<ChangeFrequency Type=\" PERIODICAL\" Version=\"\"><TimePeriod Version=\"1\" Amount=\"2\" />"
         "<SpecifiedDay Unit=\"DAY\" DayCount=\"x\" /><SpecifiedDay Unit=\"YEAR\" DayCount=\"4\" />"
         "<Other /><TimePeriod Amount=\"3\" Unit=\"hour\" />text</ChangeFrequency>",
         true,
         "<ChangeFrequency Type=\"STARTUP\"><TimePeriod Amount=\"3\" Unit=\"HOUR\" />"
         "<SpecifiedDay Unit=\"YEAR\" DayCount=\"4\" /></ChangeFrequency>",
         ""},
        {"<ChangeFrequency Version=\"1\" Type=\"PERIODICAL\" />", false,
         "<ChangeFrequency Type=\"SPECIFIEDDAY\">" MUTATED_PERIOD MUTATED_DAY "</ChangeFrequency>", mutated::kVersionRefused},
    });
}

TEST(ChangeFrequency, TypeWords) {
    mutated::ExpectTypeWords<CChangeFrequency>(
        {
            {"STARTUP", 0}, {"periodical", 1}, {"SpecifiedDay", 2}, {"SAMEASIMAGE", 3}, {"WEEKLY", 0},
            {"", 0},        {"none", 0},       {"Shadow", 0},       {"BLEND", 0},       {" SHADOW", 0},
        },
        {{0, "STARTUP"}, {1, "PERIODICAL"}, {2, "SPECIFIEDDAY"}, {3, "SAMEASIMAGE"}, {7, "SAMEASIMAGE"}, {-1, "SAMEASIMAGE"}});
}

TEST(ChangeFrequency, ATypeWithoutAWordComesBackAsTheFallback) {
    CChangeFrequency schedule;
    schedule.Type = 7;
    CChangeFrequency scheduleBack;
    ASSERT_TRUE(scheduleBack.LoadFromXMLString(schedule.SaveToXMLString()));
    EXPECT_EQ(scheduleBack.Type, CChangeFrequency::cfSameAsImage);
}

}  // namespace
