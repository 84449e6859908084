// The due test, the next-index rule and the tries of the image and proverb choice.
#include "Changeschedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "Changefrequency.h"
#include "Changeorder.h"
#include "DateTime.h"
#include "ScratchDir.h"
#include "Seams.h"
#include "Timeunit.h"

using classlib::EncodeDate;
using classlib::EncodeTime;
using classlib::TDateTime;

namespace {

CChangeFrequency Periodical(int amount, std::uint32_t unit) {
    CChangeFrequency s;
    s.Type = CChangeFrequency::cfPeriodical;
    s.TimePeriod = CTimePeriod(amount, unit);
    return s;
}

CChangeFrequency OnDay(std::uint32_t unit, int dayCount) {
    CChangeFrequency s;
    s.Type = CChangeFrequency::cfSpecifiedDay;
    s.SpecifiedDay = CSpecifiedDay(unit, dayCount);
    return s;
}

CChangeFrequency OfType(int type) {
    CChangeFrequency s;
    s.Type = type;
    return s;
}

// Whole days are the integer part of a TDateTime, so monday - 14 is the same time of day fourteen
// days earlier.
TDateTime At(int y, int m, int d, int hour = 0, int minute = 0) { return EncodeDate(y, m, d) + EncodeTime(hour, minute, 0, 0); }

}  // namespace

// The cases count calendar dates, not elapsed time. 23:50 on Sunday is one date before Monday
// 00:10, so 1 DAY is due, while 00:05 the same day is not. Hours count as days: 3 HOUR is due only
// three dates on. 1 MONTH is due at 30 dates, and INT_MAX months is never due even after 100000
// dates. WEEK 2 is due on Monday unless a change already happened that Monday. MONTH 31 never
// falls on 30 June.
TEST(ChangeSchedule, DueTestCountsWholeDates) {
    // 13 May 2024 is a Monday (day of the week 2).
    const TDateTime monday = At(2024, 5, 13, 0, 10);
    const struct {
        const char* what;
        CChangeFrequency schedule;
        TDateTime today, last;
        bool sameAsImage, due;
    } cases[] = {
        {"1 DAY, 23:50 yesterday", Periodical(1, CTimeUnit::tuDay), monday, At(2024, 5, 12, 23, 50), false, true},
        {"1 DAY, earlier today", Periodical(1, CTimeUnit::tuDay), monday, At(2024, 5, 13, 0, 5), false, false},
        {"2 WEEK, 14 days", Periodical(2, CTimeUnit::tuWeek), monday, monday - 14, false, true},
        {"2 WEEK, 13 days", Periodical(2, CTimeUnit::tuWeek), monday, monday - 13, false, false},
        {"1 MONTH, 30 days", Periodical(1, CTimeUnit::tuMonth), monday, monday - 30, false, true},
        {"1 MONTH, 29 days", Periodical(1, CTimeUnit::tuMonth), monday, monday - 29, false, false},
        {"3 HOUR counts days", Periodical(3, CTimeUnit::tuHour), monday, monday - 2, false, false},
        {"3 HOUR, 3 days", Periodical(3, CTimeUnit::tuHour), monday, monday - 3, false, true},
        {"0 DAY", Periodical(0, CTimeUnit::tuDay), monday, monday, false, true},
        {"huge amount of months", Periodical(INT_MAX, CTimeUnit::tuMonth), monday, monday - 100000, false, false},
        {"WEEK 2 on a Monday", OnDay(CTimeUnit::tuWeek, 2), monday, At(2024, 5, 12, 23, 59), false, true},
        {"WEEK 2, changed that Monday", OnDay(CTimeUnit::tuWeek, 2), monday + 0.9, At(2024, 5, 13, 0, 1), false, false},
        {"WEEK 2 on a Tuesday", OnDay(CTimeUnit::tuWeek, 2), monday + 1, monday - 6, false, false},
        {"MONTH 31 on the 31st", OnDay(CTimeUnit::tuMonth, 31), At(2024, 5, 31), At(2024, 5, 1), false, true},
        {"MONTH 31 on 30 June", OnDay(CTimeUnit::tuMonth, 31), At(2024, 6, 30), At(2024, 5, 31), false, false},
        {"MONTH 13 on the 14th", OnDay(CTimeUnit::tuMonth, 13), At(2024, 5, 14), At(2024, 4, 1), false, false},
        {"specified DAY unit", OnDay(CTimeUnit::tuDay, 5), monday, monday, false, true},
        {"SAMEASIMAGE, image kept", OfType(CChangeFrequency::cfSameAsImage), monday, monday - 50, false, false},
        {"SAMEASIMAGE, image changed", OfType(CChangeFrequency::cfSameAsImage), monday, monday, true, true},
        {"STARTUP", OfType(CChangeFrequency::cfStartup), monday, monday, false, true},
        {"unknown type", OfType(9), monday, monday, false, true},
        // A clock once set ahead must not stop the changes until that date.
        {"1 MONTH, last change tomorrow", Periodical(1, CTimeUnit::tuMonth), monday, monday + 1, false, true},
        {"WEEK 2, last change next year", OnDay(CTimeUnit::tuWeek, 2), monday + 1, monday + 365, false, true},
        // Before 1899 the fraction counts away from zero: -1.5 is 29 Dec 1899 noon.
        {"1 DAY before 1899", Periodical(1, CTimeUnit::tuDay), -1.5, -2.99, false, true},
        {"1 DAY before 1899, same day", Periodical(1, CTimeUnit::tuDay), -1.9, -1.1, false, false},
    };
    // A last change after today counts as due rather than blocking until that date.
    for (const auto& c : cases)
        EXPECT_EQ(IsChangeDue(c.schedule, c.today, c.last, c.sameAsImage), c.due) << c.what;
}

// Sequential results are (current + 1) mod count. INT_MAX is taken as 2^31, so INT_MAX of 3 gives
// 2, and any negative current gives 0. A single entry or an empty set gives 0. With two entries,
// random order just alternates.
TEST(ChangeSchedule, NextIndexInOrder) {
    const std::uint32_t seq = CChangeOrder::coSequential, rnd = CChangeOrder::coRandom;
    const struct {
        int current, count;
        std::uint32_t order;
        int expected;
    } cases[] = {
        {0, 1, seq, 0}, {7, 1, rnd, 0}, {INT_MAX, 1, seq, 0}, {-3, 1, seq, 0},
        {0, 2, seq, 1}, {1, 2, seq, 0}, {1, 2, rnd, 0}, {0, 2, rnd, 1},
        {INT_MAX, 2, seq, 0},  // 2^31 mod 2, not an overflow to a negative index
        {-1, 2, seq, 0}, {-5, 2, seq, 0}, {INT_MIN, 2, seq, 0},
        {3, 4, seq, 0}, {1, 4, seq, 2}, {1, 3, seq, 2},  // the state's 1 picks the third first
        {INT_MAX, 3, seq, 2}, {INT_MAX, 4, seq, 0}, {100, 7, seq, 3}, {-10, 5, seq, 0},
        {0, 0, seq, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextIndex(c.current, c.count, c.order, 12345), c.expected)
            << c.current << " of " << c.count << (c.order == rnd ? " random" : " sequential");
    // Across these cases, only random order with at least three entries draws a random value.
    EXPECT_FALSE(NextIndexTakesRandom(2, rnd));
    EXPECT_FALSE(NextIndexTakesRandom(5, seq));
    EXPECT_TRUE(NextIndexTakesRandom(3, rnd));
}

// Every random value from 0 to 32767 is tried. The reachable indices are the count - 2 after the
// current one, wrapping. The current one and the one just before it are never reached: 1 of 5
// gives 2, 3 and 4. A stored index beyond the set is first taken mod count, so 9 of 6 starts from
// 3. A negative index only ever reaches 0.
TEST(ChangeSchedule, RandomNeverKeepsOrGoesBackForAnyRandomValue) {
    const struct {
        int current, count;
        std::set<int> reachable;
    } cases[] = {
        {1, 5, {2, 3, 4}},
        {4, 5, {0, 1, 2}},
        {0, 3, {1}},
        {2, 4, {3, 0}},
        {INT_MAX, 5, {3, 4, 0}},  // 2^31 = 3 mod 5, then on by 1 to 3
        {-10, 5, {0}},
        {9, 6, {4, 5, 0, 1}},  // a stored index beyond the set
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int r = 0; r <= 32767; ++r) seen.insert(NextIndex(c.current, c.count, CChangeOrder::coRandom, r));
        EXPECT_EQ(seen, c.reachable) << c.current << " of " << c.count;
    }
}

// The callback records each index as it is tried. Sequential order skips missing files, so 0 of 5
// tries 1, 2 and 3. When nothing exists, the search gives up after three times the count. Random
// tries come first, and if they miss, a sequential sweep follows: from 1 of 4, twelve random tries
// bounce between 3 and 1, then the sweep checks 2, 3 and 0. With no entries, nothing is tried.
TEST(ChangeSchedule, NextImageFileTriesInOrderThenSweepsForRandom) {
    testsupport::ScratchDir install;
    install.Write("0.bmp", "picture");
    install.Write("3.bmp", "picture");
    const std::uint32_t seq = CChangeOrder::coSequential, rnd = CChangeOrder::coRandom;
    const struct {
        const char* what;
        int from, count;
        std::uint32_t order;
        bool absolute;  // the scheme names full paths
        std::vector<int> files;  // entries whose file exists
        bool found;
        std::vector<int> tried;
    } cases[] = {
        {"in order, missing ones skipped", 0, 5, seq, false, {0, 3}, true, {1, 2, 3}},
        {"full paths", 3, 5, seq, true, {0, 3}, true, {4, 0}},
        {"none exists: 3 x count tries", 1, 2, seq, false, {}, false, {0, 1, 0, 1, 0, 1}},
        // Every random value moves on by two: the tries from 1 see only 3 and 1.
        {"random misses the only file: a sweep", 1, 4, rnd, false, {0}, true,
         {3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 2, 3, 0}},
        {"no entries", 2, 0, seq, false, {}, false, {}},
    };
    for (const auto& c : cases) {
        // Fixes the values the random choice draws, so the random tries come out the same on every
        // run.
        testsupport::ScopedRandomSource random({1});
        // Entries listed in files map to "i.bmp", which exists only for 0 and 3. Every other entry
        // maps to a "missing" name that is never written.
        const auto nameAt = [&](int i) {
            const bool exists = std::find(c.files.begin(), c.files.end(), i) != c.files.end();
            const std::string name = (exists ? std::to_string(i) : "missing" + std::to_string(i)) + ".bmp";
            return c.absolute ? install.File(name) : name;
        };
        std::vector<int> tried;
        int index = -1;
        std::string file;
        EXPECT_EQ(FindNextImageFile(c.from, c.count, c.order, install.Path(), nameAt,
                                    [&](int i) { tried.push_back(i); }, index, file),
                  c.found)
            << c.what;
        EXPECT_EQ(tried, c.tried) << c.what;
        // The index ends on the last entry tried, or stays at from when nothing was tried.
        EXPECT_EQ(index, c.tried.empty() ? c.from : c.tried.back()) << c.what;
        if (c.found) {
            // Even for a relative name, the found file comes back as a full path in the install
            // folder.
            EXPECT_EQ(file, install.File(std::to_string(index) + ".bmp")) << c.what;
        }
    }
}
