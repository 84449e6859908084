#pragma once
// Whether a run of random choices among count entries looks like independent draws:
// the check that a generator re-seeded from the clock fails, since its steps from
// one entry to the next walk a visible cycle.
#include <gtest/gtest.h>

#include <vector>

namespace testsupport {

// The steps of a run of indices among count entries: (next - current) mod count
// for each index after the first.
std::vector<int> StepsOf(const std::vector<int>& indices, int count);

// Every step lies in 1 .. count - 2 (a random change never keeps the entry nor goes
// back by one), with everyStep every one of them occurs, and the share of steps that
// keep the step before lies within four standard deviations of what independent
// draws give, 1 / (count - 2): for 200 steps among 5 entries, 20 % to 47 %.
::testing::AssertionResult StepsLookIndependent(const std::vector<int>& steps, int count, bool everyStep);

}  // namespace testsupport
