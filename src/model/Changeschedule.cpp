/*
 * Plain rules for changing images and proverbs. IsChangeDue compares whole dates against a
 * schedule. NextIndex steps through the entries. FindNextImageFile joins NextIndex to the file
 * lookups to find the next entry whose file exists, drawing random values only for the steps that
 * use one.
 */
#include "Changeschedule.h"

#include <cmath>

#include "Changefrequency.h"
#include "Changeorder.h"
#include "Files.h"
#include "Random.h"
#include "Timeunit.h"

namespace {
// At least one calendar day must lie between the dates: 23:59:59.999 in days.
const double kOneDayLess = (((23.0 * 60 + 59) * 60 + 59) * 1000 + 999) / 86400000.0;

int DayOfMonth(classlib::TDateTime date) {
    int year = 0, month = 0, day = 0;
    classlib::DecodeDate(date, year, month, day);
    return day;
}
}  // namespace

bool IsChangeDue(const CChangeFrequency& schedule, classlib::TDateTime today,
                 classlib::TDateTime lastChange, bool sameAsImageDue) {
    // A date without its time of day (days before 1899 count toward zero, as the
    // class library's dates do).
    const double days = std::trunc(today) - std::trunc(lastChange);
    // Only PERIODICAL and SPECIFIEDDAY look at future; SAMEASIMAGE and every other type ignore the
    // dates.
    const bool future = !(days >= 0);  // also a value that is no number
    switch (schedule.Type) {
    case CChangeFrequency::cfPeriodical: {
        if (future) return true;
        // Weeks count as 7 days and months as 30, and any other unit counts Amount as days. The
        // product is kept in 64 bits so that a large Amount cannot overflow. Example: 2 weeks
        // needs days >= 14.
        long long period = schedule.TimePeriod.Amount;
        if (schedule.TimePeriod.Unit.Value == CTimeUnit::tuWeek) period *= 7;
        else if (schedule.TimePeriod.Unit.Value == CTimeUnit::tuMonth) period *= 30;
        return days >= static_cast<double>(period);
    }
    case CChangeFrequency::cfSpecifiedDay: {
        if (future) return true;
        const std::uint32_t unit = schedule.SpecifiedDay.Unit.Value;
        // Both dates are truncated, so days is a whole number and days >= kOneDayLess means at
        // least one day has passed. A change therefore never repeats on the same date, even when
        // that date is the named day.
        if (unit == CTimeUnit::tuWeek)
            return days >= kOneDayLess && classlib::DayOfWeek(today) == schedule.SpecifiedDay.DayCount;
        if (unit == CTimeUnit::tuMonth)
            return days >= kOneDayLess && DayOfMonth(today) == schedule.SpecifiedDay.DayCount;
        // A unit other than week or month makes the change due at every run.
        return true;
    }
    case CChangeFrequency::cfSameAsImage:
        return sameAsImageDue;
    // STARTUP and any unknown type are due at every run.
    default:
        return true;
    }
}

bool NextIndexTakesRandom(int count, std::uint32_t order) {
    return count >= 3 && order == CChangeOrder::coRandom;
}

int NextIndex(int current, int count, std::uint32_t order, int randomValue) {
    // A count of zero or less, and a single entry, both give index 0.
    if (count < 1) return 0;
    if (count == 1) return 0;
    long long index = static_cast<long long>(current) + 1;
    // The random step adds 0 to count-3. Example: count 5, current 1, randomValue 7 gives 2 + 7 %
    // 3 = 3. The result can never be current again, nor current-1 after wrapping.
    if (NextIndexTakesRandom(count, order)) index += static_cast<long long>(randomValue) % (count - 2);
    // Wraps past the end. Example: count 5, current 4 and a step of 3 give 8 % 5 = 3. A huge
    // stored index is reduced the same way.
    if (index >= count) index %= count;
    // A negative stored current can leave the sum below zero; it is then clamped to entry 0.
    if (index < 0) index = 0;
    return static_cast<int>(index);
}

std::string ExistingOrInInstallFolder(const std::string& fileName, const std::string& installFolder) {
    // A name that exists as given wins over the install folder. installFolder is joined with no
    // separator, so it must already end in one.
    if (classlib::FileExists(fileName)) return fileName;
    return installFolder + fileName;
}

bool FindExistingOrInInstallFolder(const std::string& fileName, const std::string& installFolder, std::string& found) {
    // When false is returned, found still holds the install-folder path that was tried.
    found = fileName;
    if (classlib::FileExists(found)) return true;
    found = installFolder + fileName;
    return classlib::FileExists(found);
}

bool FindNextImageFile(int from, int count, std::uint32_t order, const std::string& installFolder,
                       const std::function<std::string(int)>& nameAt, const std::function<void(int)>& tried,
                       int& index, std::string& file) {
    // index starts at from, so a count of zero returns with it unchanged.
    index = from;
    if (count < 1) return false;
    // Each try records and reports the index, then takes the file only when the resolved path
    // exists. A missing file leaves file unchanged.
    const auto take = [&](int next) {
        index = next;
        if (tried) tried(next);
        const std::string candidate = ExistingOrInInstallFolder(nameAt(next), installFolder);
        if (!classlib::FileExists(candidate)) return false;
        file = candidate;
        return true;
    };
    // A random value is drawn only when NextIndex will use it, so in sequential order the
    // generator does not advance. In that order, count steps already visit every entry, and the
    // later steps revisit them.
    for (long long i = 0; i < 3LL * count; ++i)
        if (take(NextIndex(index, count, order, NextIndexTakesRandom(count, order) ? classlib::RandomValue() : 0)))
            return true;
    // This sweep starts from the last index tried and visits each entry once, in order.
    if (order == CChangeOrder::coRandom)
        for (int i = 0; i < count; ++i)
            if (take(NextIndex(index, count, CChangeOrder::coSequential, 0))) return true;
    return false;
}
