// The process's one generator: values over the whole range and evenly spread, and
// programs started back to back, within the same second, draw streams of their own.
#include "Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Files.h"
#include "Processes.h"
#include "ScratchDir.h"

using classlib::RandomValue;

TEST(RandomTest, ValuesCoverTheRangeEvenly) {
    const int kDraws = 64000, kBuckets = 16;
    std::vector<int> buckets(kBuckets);
    int lowest = 32767, highest = 0;
    for (int i = 0; i < kDraws; ++i) {
        const int value = RandomValue();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 32767);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        ++buckets[value * kBuckets / 32768];
    }
    EXPECT_LT(lowest, 16);
    EXPECT_GT(highest, 32767 - 16);
    // Each bucket within four standard deviations of its share.
    const double expected = double(kDraws) / kBuckets;
    const double spread = 4 * std::sqrt(expected * (1 - 1.0 / kBuckets));
    for (int b = 0; b < kBuckets; ++b) EXPECT_NEAR(buckets[b], expected, spread) << "bucket " << b;
}

TEST(RandomTest, ProgramsStartedBackToBackDrawStreamsOfTheirOwn) {
    testsupport::ScratchDir dir;
    const std::string helper = testsupport::Quote(testsupport::ProgramPath("random_values.exe"));
    std::set<std::string> streams;
    std::set<std::string> firsts;
    const int kRuns = 8;
    for (int run = 0; run < kRuns; ++run) {
        const std::string file = dir.File("values" + std::to_string(run) + ".txt");
        ASSERT_EQ(testsupport::RunProgram(helper + " " + testsupport::Quote(file)), 0) << run;
        const std::string values = classlib::ReadFileBytes(file);
        ASSERT_FALSE(values.empty()) << run;
        streams.insert(values);
        firsts.insert(values.substr(0, values.find('\n')));
    }
    EXPECT_EQ(streams.size(), static_cast<size_t>(kRuns));
    // First values alike across runs were what a generator seeded from the clock gave.
    EXPECT_GE(firsts.size(), static_cast<size_t>(kRuns - 1));
}
