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

// The list rule itself is Recordset_test's; here what only image records do.
TEST(ImageSet, ImageRecordsKeepTheirNameInOneAttribute) {
    CImageSet set;
    FillFive(set);
    // The attribute's name counts in its case; children of a record are ignored.
    ASSERT_TRUE(set.LoadFromXMLString(
        "<ImageSet Version=\"1\">"
        "<ImageRec /><ImageRec ImageFileName=\"\" /><imagerec ImageFileName=\"x\" />"
        "<ImageRec Version=\"1\" ImageFileName=\"y\" /><Other ImageFileName=\"z\" />"
        "<ImageRec Version=\"\" ImageFileName=\"a\" />"
        "<ImageRec ImageFileName=\"b\"><ImageFileName>c</ImageFileName></ImageRec>"
        "<ImageRec imagefilename=\"d\" /></ImageSet>"));
    EXPECT_EQ(set.ErrMsg.Text, "");
    EXPECT_EQ(Names(set), "a|b");
}
