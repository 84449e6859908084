/*
 * Turns runs of indices into steps modulo count and checks those steps, returning a gtest
 * assertion result whose failure message carries the whole run.
 */
#include "Randomsteps.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

namespace testsupport {

std::vector<int> StepsOf(const std::vector<int>& indices, int count) {
    std::vector<int> steps;
    // Adding count before the second modulus keeps each step non-negative: from 4 to 1 among 5
    // entries, (-3 % 5 + 5) % 5 = 2.
    for (size_t i = 1; i < indices.size(); ++i) steps.push_back(((indices[i] - indices[i - 1]) % count + count) % count);
    return steps;
}

::testing::AssertionResult StepsLookIndependent(const std::vector<int>& steps, int count, bool everyStep) {
    std::ostringstream run;
    for (int s : steps) run << s << ' ';
    if (count < 3 || steps.size() < 2)
        return ::testing::AssertionFailure() << "too few entries or steps to judge: " << run.str();
    std::set<int> seen;
    int kept = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        // Step 0 keeps the same entry and step count - 1 goes back by one, so only 1 .. count - 2
        // are accepted.
        if (steps[i] < 1 || steps[i] > count - 2)
            return ::testing::AssertionFailure() << "step " << steps[i] << " outside 1.." << count - 2 << ": " << run.str();
        seen.insert(steps[i]);
        if (i > 0 && steps[i] == steps[i - 1]) ++kept;
    }
    if (everyStep && static_cast<int>(seen.size()) != count - 2)
        return ::testing::AssertionFailure() << seen.size() << " of the " << count - 2 << " steps occur: " << run.str();
    const double pairs = static_cast<double>(steps.size() - 1);
    const double p = 1.0 / (count - 2);
    // Repeats of the previous step form a binomial count over pairs trials with probability p.
    // With 199 pairs and count 5, the expected count is 66.3 and the spread is 4 * sqrt(199 * 1/3
    // * 2/3), about 26.6, giving a range of 39.7 .. 92.9.
    const double expected = pairs * p, spread = 4 * std::sqrt(pairs * p * (1 - p));
    const double low = std::max(expected - spread, 0.0), high = expected + spread;
    if (kept < low || kept > high)
        return ::testing::AssertionFailure() << kept << " of " << pairs << " steps keep the step before, outside "
                                             << low << ".." << high << ": " << run.str();
    return ::testing::AssertionSuccess();
}

}  // namespace testsupport
