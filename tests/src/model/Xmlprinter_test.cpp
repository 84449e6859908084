// The printer's forms that the parser must read back to what was printed: names
// with bytes from 0x80 up, and texts holding what looks like a reference to 0.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Exceptions.h"
#include "Xmlprinter.h"

namespace {
// The printed element parsed again, as the loaders parse a file.
TiXmlDocument Reparse(const TiXmlElement& e) {
    TiXmlDocument doc;
    doc.Parse(xmlprint::FileForm(e, 0).c_str(), nullptr, TIXML_ENCODING_LEGACY);
    return doc;
}
}  // namespace

TEST(XmlPrinter, AReferenceToZeroIsNotPassedThrough) {
    EXPECT_EQ(xmlprint::EncodeText("abc&#x0;def"), "abc&amp;#x0;def");
    EXPECT_EQ(xmlprint::EncodeText("&#x00;"), "&amp;#x00;");
    EXPECT_EQ(xmlprint::EncodeText("&#x01;&#x0A;"), "&#x01;&#x0A;");
    // Saved and read again, the text is what it was.
    TiXmlElement e("E");
    e.SetAttribute("V", "abc&#x0;def");
    e.InsertEndChild(TiXmlText("x&#x00;y"));
    const TiXmlDocument doc = Reparse(e);
    ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
    EXPECT_EQ(*doc.FirstChildElement()->Attribute(std::string("V")), "abc&#x0;def");
    EXPECT_STREQ(doc.FirstChildElement()->GetText(), "x&#x00;y");
}

TEST(XmlPrinter, NamesAreWrittenAsTheyStandOrRefused) {
    TiXmlElement e("Caf\xE9");
    e.SetAttribute("X\xB2Y", "1");
    e.SetAttribute("a.b-c:d_9", "2");
    EXPECT_EQ(xmlprint::FileForm(e, 0), "<Caf\xE9 X\xB2Y=\"1\" a.b-c:d_9=\"2\" />");
    const TiXmlDocument doc = Reparse(e);
    ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
    const TiXmlElement* back = doc.FirstChildElement();
    EXPECT_EQ(back->ValueStr(), "Caf\xE9");
    ASSERT_NE(back->FirstAttribute(), nullptr);
    EXPECT_EQ(back->FirstAttribute()->NameTStr(), "X\xB2Y");

    for (const char* bad : {"a b", "1st", "x=\"y\"", "", "-x", "a\tb", "<x>"}) {
        TiXmlElement holder("E");
        holder.SetAttribute(bad, "v");
        EXPECT_THROW(xmlprint::FileForm(holder, 0), classlib::EWriteError) << bad;
        TiXmlElement named(bad);
        EXPECT_THROW(xmlprint::CompactForm(named), classlib::EWriteError) << bad;
    }
}
