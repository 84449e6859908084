// Schedules and effect settings: attribute members, embedded objects and their
// type words, each loaded into an object whose members were all changed.
#include <gtest/gtest.h>

#include "Mutated.h"

namespace {

struct Outcome {
    bool ok;
    std::string after;  // the object's compact form after the load
    std::string error;
};

// Each call starts from mutated::Made<T>() instead of a default object, so a member the load keeps
// stays visibly apart from one it reset. The compact form and the error text are taken after every
// load, failed or not, which is how the rows prove that a refused load leaves the starting form
// (PERIOD, DAY, SHADOW, BLEND) untouched.
template <class T>
Outcome LoadChanged(const std::string& xml) {
    T o = mutated::Made<T>();
    const bool ok = o.LoadFromXMLString(xml);
    return {ok, o.SaveToXMLString(), o.ErrMsg.Text};
}

// Maps a row's class name to the loader to run. Any name not listed, "CalendarEffect" included,
// falls through to CCalendarEffect, so a misspelt name in a row would quietly test the calendar
// effect.
Outcome LoadChangedByName(const std::string& cls, const std::string& xml) {
    if (cls == "TimePeriod") return LoadChanged<CTimePeriod>(xml);
    if (cls == "SpecifiedDay") return LoadChanged<CSpecifiedDay>(xml);
    if (cls == "ChangeFrequency") return LoadChanged<CChangeFrequency>(xml);
    if (cls == "ShadowEffect") return LoadChanged<CShadowEffect>(xml);
    if (cls == "BlendEffect") return LoadChanged<CBlendEffect>(xml);
    if (cls == "ProverbEffect") return LoadChanged<CProverbEffect>(xml);
    return LoadChanged<CCalendarEffect>(xml);
}

// The rows compare these texts exactly. The version text ends with the Version attribute as read,
// so "Version=\"1\"" gives a trailing 1.
const char* const kVersionRefused = "Can't load XML of version: 1";
const char* const kWrongFeed = "Wrong type of feed in XML.";

// Changed objects, as the rows start from them.
#define PERIOD "<TimePeriod Amount=\"5\" Unit=\"MONTH\" />"
// These strings are the starting objects' compact forms and serve as expected output in three
// places: after a refused load, for a child that is missing, and for a child that its own loader
// refused. They must match the saved form byte for byte, attribute order included.
#define DAY "<SpecifiedDay Unit=\"MONTH\" DayCount=\"9\" />"
#define SHADOW "<ShadowEffect ShadowDistance=\"7\" ShadowColor=\"563412\" />"
#define BLEND "<BlendEffect Alpha=\"99\" Transparent=\"True\" />"

// Each row holds the class, the input, the expected return value, the compact form after the load
// and the error text. For example, Amount="abc" on a period whose amount was 5 gives Amount="1",
// while Amount="-3" is kept and only the unknown unit "HOURS" leaves MONTH in place.
TEST(ScheduleAndEffectElements, LoadRules) {
    const struct {
        const char* cls;
        const char* xml;
        bool ok;
        const char* after;
        const char* error;
    } rows[] = {
        // Periods: a bad or missing amount is 1; an unknown or missing unit stays.
        {"TimePeriod", "<TimePeriod Amount=\"abc\" Unit=\"hour\" />", true,
         "<TimePeriod Amount=\"1\" Unit=\"HOUR\" />", ""},
        {"TimePeriod", "<TimePeriod Amount=\"-3\" Unit=\"HOURS\" />", true,
         "<TimePeriod Amount=\"-3\" Unit=\"MONTH\" />", ""},
        {"TimePeriod", "<TimePeriod />", true, "<TimePeriod Amount=\"1\" Unit=\"MONTH\" />", ""},
        // Hostile: untrimmed number, names in another case, an empty version, children.
        {"TimePeriod",
         "<TimePeriod Amount=\" 3\" amount=\"4\" unit=\"DAY\" Unit=\"\" Version=\"\"><Amount>6</Amount></TimePeriod>",
         true, "<TimePeriod Amount=\"1\" Unit=\"MONTH\" />", ""},
        {"TimePeriod", "<TimePeriod Version=\"1\" Amount=\"2\" />", false, PERIOD, kVersionRefused},
        {"TimePeriod", "<timeperiod Amount=\"2\" />", false, PERIOD, kWrongFeed},
        // Days: any count is taken; a missing count is 1.
        {"SpecifiedDay", "<SpecifiedDay Unit=\"week\" DayCount=\"31\" />", true,
         "<SpecifiedDay Unit=\"WEEK\" DayCount=\"31\" />", ""},
        {"SpecifiedDay", "<SpecifiedDay Unit=\"CENTURY\" DayCount=\"2147483648\" />", true,
         "<SpecifiedDay Unit=\"MONTH\" DayCount=\"1\" />", ""},
        {"SpecifiedDay", "<SpecifiedDay DayCount=\"-40\" />", true,
         "<SpecifiedDay Unit=\"MONTH\" DayCount=\"-40\" />", ""},
        {"SpecifiedDay", "<SpecifiedDay Version=\"1\" />", false, DAY, kVersionRefused},
        // Schedules: the type is read; missing children keep the period and the day.
        {"ChangeFrequency", "<ChangeFrequency Type=\"periodical\" />", true,
         "<ChangeFrequency Type=\"PERIODICAL\">" PERIOD DAY "</ChangeFrequency>", ""},
        {"ChangeFrequency", "<ChangeFrequency Type=\"WEEKLY\" />", true,
         "<ChangeFrequency Type=\"STARTUP\">" PERIOD DAY "</ChangeFrequency>", ""},
        {"ChangeFrequency", "<ChangeFrequency />", true,
         "<ChangeFrequency Type=\"STARTUP\">" PERIOD DAY "</ChangeFrequency>", ""},
        // A child in another case is refused by its own loader; the schedule loads.
        {"ChangeFrequency",
         "<ChangeFrequency Type=\"SameAsImage\"><timeperiod Amount=\"2\" Unit=\"DAY\" />"
         "<SpecifiedDay Unit=\"WEEK\" DayCount=\"3\" /></ChangeFrequency>",
         true,
         "<ChangeFrequency Type=\"SAMEASIMAGE\">" PERIOD "<SpecifiedDay Unit=\"WEEK\" DayCount=\"3\" />"
         "</ChangeFrequency>",
         ""},
        // Hostile: an untrimmed type word, an inner version, repeats (the last wins),
        // unknown children, the children in the other order.
        {"ChangeFrequency",
         "<ChangeFrequency Type=\" PERIODICAL\" Version=\"\"><TimePeriod Version=\"1\" Amount=\"2\" />"
         "<SpecifiedDay Unit=\"DAY\" DayCount=\"x\" /><SpecifiedDay Unit=\"YEAR\" DayCount=\"4\" />"
         "<Other /><TimePeriod Amount=\"3\" Unit=\"hour\" />text</ChangeFrequency>",
         true,
         "<ChangeFrequency Type=\"STARTUP\"><TimePeriod Amount=\"3\" Unit=\"HOUR\" />"
         "<SpecifiedDay Unit=\"YEAR\" DayCount=\"4\" /></ChangeFrequency>",
         ""},
        {"ChangeFrequency", "<ChangeFrequency Version=\"1\" Type=\"PERIODICAL\" />", false,
         "<ChangeFrequency Type=\"SPECIFIEDDAY\">" PERIOD DAY "</ChangeFrequency>", kVersionRefused},

        // Shadows: a missing colour is white, not black; a bad distance is 2.
        {"ShadowEffect", "<ShadowEffect />", true,
         "<ShadowEffect ShadowDistance=\"2\" ShadowColor=\"FFFFFF\" />", ""},
        {"ShadowEffect", "<ShadowEffect ShadowDistance=\"x\" ShadowColor=\"#FF0000\" />", true,
         "<ShadowEffect ShadowDistance=\"2\" ShadowColor=\"FF0000\" />", ""},
        {"ShadowEffect", "<ShadowEffect ShadowDistance=\"-4\" ShadowColor=\"12345\" />", true,
         "<ShadowEffect ShadowDistance=\"-4\" ShadowColor=\"FFFFFF\" />", ""},
        // Blends: no clamping; a truth value in any case or as a number.
        {"BlendEffect", "<BlendEffect Alpha=\"300\" Transparent=\"true\" />", true,
         "<BlendEffect Alpha=\"300\" Transparent=\"True\" />", ""},
        {"BlendEffect", "<BlendEffect Transparent=\"1\" />", true,
         "<BlendEffect Alpha=\"180\" Transparent=\"True\" />", ""},
        {"BlendEffect", "<BlendEffect Alpha=\"1e3\" Transparent=\"yes\" />", true,
         "<BlendEffect Alpha=\"180\" Transparent=\"False\" />", ""},
        {"BlendEffect", "<BlendEffect Version=\"1\" Alpha=\"1\" />", false, BLEND, kVersionRefused},
        // Proverb effects: a shadow with a version is refused, the effect loads.
        {"ProverbEffect",
         "<ProverbEffect Type=\"shadow\"><ShadowEffect Version=\"1\" ShadowDistance=\"3\" /></ProverbEffect>",
         true, "<ProverbEffect Type=\"SHADOW\">" SHADOW "</ProverbEffect>", ""},
        // Hostile: another case, a child the proverb has not, repeats.
        {"ProverbEffect",
         "<ProverbEffect Type=\"Shadow\"><shadoweffect ShadowDistance=\"3\" /><BlendEffect Alpha=\"1\" />"
         "<ShadowEffect ShadowDistance=\"4\" ShadowColor=\"00FF00\" /><ShadowEffect ShadowColor=\"x\" />"
         "</ProverbEffect>",
         true,
         "<ProverbEffect Type=\"SHADOW\"><ShadowEffect ShadowDistance=\"2\" ShadowColor=\"FFFFFF\" />"
         "</ProverbEffect>",
         ""},
        // Calendar effects: children in any order; a child in another case is refused.
        {"CalendarEffect",
         "<CalendarEffect Type=\"blend\"><BlendEffect Alpha=\"10\" Transparent=\"False\" />"
         "<ShadowEffect ShadowDistance=\"1\" ShadowColor=\"0000FF\" /></CalendarEffect>",
         true,
         "<CalendarEffect Type=\"BLEND\"><ShadowEffect ShadowDistance=\"1\" ShadowColor=\"0000FF\" />"
         "<BlendEffect Alpha=\"10\" Transparent=\"False\" /></CalendarEffect>",
         ""},
        {"CalendarEffect", "<CalendarEffect Type=\"BLEND\"><blendeffect Alpha=\"10\" /></CalendarEffect>", true,
         "<CalendarEffect Type=\"BLEND\">" SHADOW BLEND "</CalendarEffect>", ""},
        {"CalendarEffect", "<CalendarEffect><BlendEffect Version=\"1\" Alpha=\"10\" /></CalendarEffect>", true,
         "<CalendarEffect Type=\"NONE\">" SHADOW BLEND "</CalendarEffect>", ""},
        {"CalendarEffect", "<CalendarEffect Version=\"1\" Type=\"NONE\" />", false,
         "<CalendarEffect Type=\"SHADOW\">" SHADOW BLEND "</CalendarEffect>", kVersionRefused},
    };
    // Every row loads into a fresh changed object, so no row depends on another. The input XML is
    // streamed into each failure message to identify the row.
    for (const auto& r : rows) {
        const Outcome o = LoadChangedByName(r.cls, r.xml);
        EXPECT_EQ(o.ok, r.ok) << r.xml;
        EXPECT_EQ(o.after, r.after) << r.xml;
        EXPECT_EQ(o.error, r.error) << r.xml;
    }
}

// Word matching is not case-sensitive ("periodical" gives 1), but it is not trimmed either ("
// SHADOW" gives 0). Empty or unknown words give 0. The classes do not share a word list: "Shadow"
// is 1 for both effect kinds, "BLEND" is 2 only for the calendar effect, and the proverb effect
// has no blend word.
TEST(ScheduleAndEffectElements, TypeWords) {
    const struct {
        const char* text;
        int schedule, proverb, calendar;
    } reads[] = {
        {"STARTUP", 0, 0, 0},      {"periodical", 1, 0, 0}, {"SpecifiedDay", 2, 0, 0},
        {"SAMEASIMAGE", 3, 0, 0},  {"WEEKLY", 0, 0, 0},     {"", 0, 0, 0},
        {"none", 0, 0, 0},         {"Shadow", 0, 1, 1},     {"BLEND", 0, 0, 2},
        {" SHADOW", 0, 0, 0},
    };
    for (const auto& r : reads) {
        EXPECT_EQ(CChangeFrequency::TypeFromString(r.text), r.schedule) << r.text;
        EXPECT_EQ(CProverbEffect::TypeFromString(r.text), r.proverb) << r.text;
        EXPECT_EQ(CCalendarEffect::TypeFromString(r.text), r.calendar) << r.text;
    }
    // In the other direction, the schedule writes SAMEASIMAGE for every number outside 0 to 2 (3,
    // 7 and -1 alike). The proverb and calendar effects write empty text for any number that has
    // no word.
    const struct {
        int type;
        const char *schedule, *proverb, *calendar;
    } words[] = {
        {0, "STARTUP", "NONE", "NONE"},       {1, "PERIODICAL", "SHADOW", "SHADOW"},
        {2, "SPECIFIEDDAY", "", "BLEND"},     {3, "SAMEASIMAGE", "", ""},
        {7, "SAMEASIMAGE", "", ""},           {-1, "SAMEASIMAGE", "", ""},
    };
    for (const auto& w : words) {
        EXPECT_EQ(CChangeFrequency::TypeToString(w.type), w.schedule) << w.type;
        EXPECT_EQ(CProverbEffect::TypeToString(w.type), w.proverb) << w.type;
        EXPECT_EQ(CCalendarEffect::TypeToString(w.type), w.calendar) << w.type;
    }
}

// Types without a word do not survive a save and load. The schedule with Type 7 is saved as
// SAMEASIMAGE, so it reads back as cfSameAsImage rather than 7.
TEST(ScheduleAndEffectElements, TypesWithoutAWordComeBackAsTheFallback) {
    CChangeFrequency schedule;
    schedule.Type = 7;
    CChangeFrequency scheduleBack;
    // ASSERT stops the test here, because a failed load would make the type check that follows
    // meaningless.
    ASSERT_TRUE(scheduleBack.LoadFromXMLString(schedule.SaveToXMLString()));
    EXPECT_EQ(scheduleBack.Type, CChangeFrequency::cfSameAsImage);

    CCalendarEffect effect;
    effect.Type = 5;
    // rfind(..., 0) == 0 is a starts-with test. Type 5 has no calendar word, so the attribute is
    // written empty.
    EXPECT_EQ(effect.SaveToXMLString().rfind("<CalendarEffect Type=\"\">", 0), 0u) << effect.SaveToXMLString();
    CCalendarEffect effectBack;
    ASSERT_TRUE(effectBack.LoadFromXMLString(effect.SaveToXMLString()));
    // The empty word reads as 0 (see TypeWords), which is why the effect comes back as ceNone.
    EXPECT_EQ(effectBack.Type, CCalendarEffect::ceNone);
}

}  // namespace
