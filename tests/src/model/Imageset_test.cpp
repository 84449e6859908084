// Image schemes: the ".ims" file form and the list rules.
#include <gtest/gtest.h>

#include "Imageset.h"
#include "ScratchDir.h"

namespace {

std::string Names(const CImageSet& set) {
    std::string names;
    for (int i = 0; i < set.Count(); ++i) names += (i ? "|" : "") + set.ItemAt(i)->ImageFileName;
    return names;
}

void FillFive(CImageSet& set) {
    set.Clear();
    for (const char* n : {"1", "2", "3", "4", "5"}) set.Add(CImageRec(n));
}

}  // namespace

TEST(ImageSet, FileFormOfEmptyAndSmallSets) {
    testsupport::ScratchDir dir;
    CImageSet set;
    ASSERT_TRUE(set.SaveToXMLFile(dir.File("empty.ims")));
    EXPECT_EQ(dir.Read("empty.ims"), "<ImageSet Version=\"1\" />");
    CImageSet back;
    FillFive(back);
    ASSERT_TRUE(back.LoadFromXMLFile(dir.File("empty.ims")));
    EXPECT_EQ(back.Count(), 0);

    // Blanks inside attribute values survive; duplicates are kept.
    for (const char* n : {"C:\\pics\\a  b.jpg", "images\\sea.bmp", "images\\sea.bmp", " lead"}) set.Add(CImageRec(n));
    ASSERT_TRUE(set.SaveToXMLFile(dir.File("s.ims")));
    EXPECT_EQ(dir.Read("s.ims"),
              "<ImageSet Version=\"1\">\r\n"
              "    <ImageRec ImageFileName=\"C:\\pics\\a  b.jpg\" />\r\n"
              "    <ImageRec ImageFileName=\"images\\sea.bmp\" />\r\n"
              "    <ImageRec ImageFileName=\"images\\sea.bmp\" />\r\n"
              "    <ImageRec ImageFileName=\" lead\" />\r\n"
              "</ImageSet>");
    ASSERT_TRUE(back.LoadFromXMLFile(dir.File("s.ims")));
    EXPECT_EQ(Names(back), "C:\\pics\\a  b.jpg|images\\sea.bmp|images\\sea.bmp| lead");
}

TEST(ImageSet, ListRules) {
    const struct { const char* xml; bool ok; const char* error; const char* names; } rows[] = {
        {"<ImageSet />", false, "Can't load XML of version: ", "1|2|3|4|5"},
        {"<ImageSet Version=\"2\"><ImageRec ImageFileName=\"a\" /></ImageSet>", false,
         "Can't load XML of version: 2", "1|2|3|4|5"},
        {"<imageset Version=\"1\" />", false, "Wrong type of feed in XML.", "1|2|3|4|5"},
        {"<ImageSet Version=\"1\"><ImageRec ImageFileName=\"a\" /><ImageRec ImageFileName=\"b\" />"
         "<ImageRec ImageFileName=\"c\" /></ImageSet>", true, "", "a|b|c"},
        // Refused, keyless and unknown children are skipped; the ones after are read.
        {"<ImageSet Version=\"1\">"
         "<ImageRec /><ImageRec ImageFileName=\"\" /><imagerec ImageFileName=\"x\" />"
         "<ImageRec Version=\"1\" ImageFileName=\"y\" /><Other ImageFileName=\"z\" />"
         "<ImageRec Version=\"\" ImageFileName=\"a\" />"
         "<ImageRec ImageFileName=\"b\"><ImageFileName>c</ImageFileName></ImageRec>"
         "<ImageRec imagefilename=\"d\" /></ImageSet>", true, "", "a|b"},
    };
    for (const auto& r : rows) {
        CImageSet set;
        FillFive(set);
        EXPECT_EQ(set.LoadFromXMLString(r.xml), r.ok) << r.xml;
        EXPECT_EQ(set.ErrMsg.Text, r.error) << r.xml;
        EXPECT_EQ(Names(set), r.names) << r.xml;
    }
}

TEST(ImageSet, OwnershipAndRange) {
    CImageSet set;
    CImageRec rec("a.jpg");
    rec.ErrMsg.SetErrMsg("old failure");
    ASSERT_TRUE(set.Add(rec));
    rec.ImageFileName = "changed";
    EXPECT_EQ(set.ItemAt(0)->ImageFileName, "a.jpg");
    EXPECT_EQ(set.ItemAt(0)->ErrMsg.Text, "");  // a copy takes the name only

    EXPECT_FALSE(set.AddOwned(nullptr));
    EXPECT_EQ(set.Count(), 1);
    auto owned = std::make_unique<CImageRec>("b.jpg");
    CImageRec* raw = owned.get();
    ASSERT_TRUE(set.AddOwned(std::move(owned)));
    EXPECT_EQ(set.ItemAt(1), raw);
    EXPECT_EQ(set.ItemAt(-1), nullptr);
    EXPECT_EQ(set.ItemAt(2), nullptr);
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
}
