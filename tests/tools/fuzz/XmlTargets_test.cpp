// A loader target as other targets will be made: the command file's loader, its
// refusals with their texts and its round trip.
#include <gtest/gtest.h>

#include "Commandlist.h"
#include "XmlTargets.h"

TEST(FuzzXmlTargets, ALoaderTargetLoadsRefusesAndComparesItsRoundTrip) {
    const fuzz::Target t = fuzz::XmlLoaderTarget<CCommandList>("command-file", fuzz::XmlSeeds<CCommandList>());
    EXPECT_EQ(t.form, fuzz::InputForm::Xml);
    const std::vector<fuzz::Seed> seeds = t.seeds("");
    ASSERT_EQ(seeds.size(), 1u);
    EXPECT_EQ(seeds[0].bytes, "<COMMANDLIST VERSION=\"1\" />");

    const std::string good =
        "<COMMANDLIST VERSION=\"1\"><COMMANDOBJECT COMMAND=\"SetWallpaper\"><PARAMETERS IMAGE=\"a b.jpg\" />"
        "</COMMANDOBJECT></COMMANDLIST>";
    fuzz::Outcome o = t.run(good, 0);
    EXPECT_EQ(o.kind, fuzz::Outcome::Accepted) << o.text;
    EXPECT_EQ(t.roundTrip(good), "");

    o = t.run("<COMMANDLIST VERSION=\"2\" />", 0);
    EXPECT_EQ(o.kind, fuzz::Outcome::Refused);
    EXPECT_EQ(o.text, "Can't load XML of version: 2");
    o = t.run("", 0);
    EXPECT_EQ(o.text, "Parse XML error: Error document empty.");
}
