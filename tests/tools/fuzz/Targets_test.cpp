// The harness's targets: every option, scheme, account and command file loader is
// one, and each loader's seeds are files it takes and saves back unchanged.
#include "Targets.h"

#include <gtest/gtest.h>

#include <string>

#include "Defaultdata.h"

TEST(FuzzTargets, EveryLoaderIsATargetWhoseSeedsLoadAndSurviveTheRoundTrip) {
    const char* loaders[] = {"image-options", "proverb-options", "calendar-options", "mail-options", "zelvo-options",
                             "image-scheme",  "proverb-scheme",  "accounts",         "command-file"};
    for (const char* name : loaders) {
        SCOPED_TRACE(name);
        const fuzz::Target* t = fuzz::FindTarget(name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->form, fuzz::InputForm::Xml);
        const std::vector<fuzz::Seed> seeds = t->seeds(testsupport::DefaultDataFolder());
        // The defaults, and a changed object or the shipped scheme.
        EXPECT_EQ(seeds.size(), 2u);
        for (const fuzz::Seed& s : seeds) {
            const fuzz::Outcome o = t->run(s.bytes, 64LL << 20);
            EXPECT_EQ(o.kind, fuzz::Outcome::Accepted) << s.name << ": " << o.text;
            EXPECT_EQ(t->roundTrip(s.bytes), "") << s.name;
        }
    }
}
