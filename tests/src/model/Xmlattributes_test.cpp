// Tags of many attributes parsed without them and given them afterwards: the same
// document as the parser makes of the whole text, repeated names refused as the
// parser refuses them, and attributes appended without a search.
#include "Xmlattributes.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

#include "Imagerec.h"
#include "Xmlscan.h"

namespace {

// Every element's name and attributes, in document order.
void Describe(const TiXmlNode& node, std::string& out) {
    for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling()) {
        if (const TiXmlElement* e = child->ToElement()) {
            out += "<" + e->ValueStr();
            for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next())
                out += " " + a->NameTStr() + "=[" + a->ValueStr() + "]";
            out += ">";
            Describe(*e, out);
        } else if (const TiXmlText* t = child->ToText()) {
            out += "text[" + t->ValueStr() + "]";
        }
    }
}

std::string Many(const std::string& prefix, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += " " + prefix + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    return s;
}

// The document as the parser makes it of the whole text, and as it is made with the
// crowded tags' attributes added afterwards.
void ExpectSameDocument(const std::string& text, size_t crowd, size_t crowdedTags) {
    TiXmlDocument whole;
    whole.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
    ASSERT_FALSE(whole.Error()) << whole.ErrorDesc();
    const xmlscan::Reading reading = xmlscan::Read(text.c_str(), 256, crowd);
    ASSERT_EQ(reading.crowded.size(), crowdedTags);
    TiXmlDocument cut;
    cut.Parse(xmlattributes::WithoutAttributes(text, reading.crowded).c_str(), nullptr, TIXML_ENCODING_LEGACY);
    ASSERT_FALSE(cut.Error()) << cut.ErrorDesc();
    std::string error;
    ASSERT_TRUE(xmlattributes::Restore(cut, text, reading.crowded, error)) << error;
    std::string expected, got;
    Describe(whole, expected);
    Describe(cut, got);
    EXPECT_EQ(got, expected);
}

}  // namespace

TEST(XmlAttributes, CrowdedTagsGetTheAttributesTheParserReads) {
    // Values quoted either way, bare, empty, with references (one reaching over the
    // quote to the next ";"), on the root, on nested and on empty elements, between
    // tags that keep theirs.
    const std::string values =
        " q=\"a &amp; b &#x41;&#66;\" s='say \"hi\"' bare=x.y empty=\"\" far=\"&#x\"/>x41;\" sp = \"  two  \"";
    ExpectSameDocument("<?xml version=\"1.0\"?><root" + Many("r", 5) + values + ">text<few a=\"1\" b='2'/>"
                       "<mid><leaf" + Many("l", 6) + values + " /></mid><other" + Many("o", 3) + ">x</other></root>",
                       4, 2);
    ExpectSameDocument("<root" + Many("a", 2000) + "/>", 64, 1);
}

TEST(XmlAttributes, CrowdedTagsThatDoNotParseAreRefusedAsTheParserRefusesThem) {
    // A name twice; a tag broken after its many attributes (a quote in a bare value,
    // no end at all).
    for (const std::string& text : {"<ImageRec" + Many("a", 100) + " a7=\"again\" ImageFileName=\"x.jpg\" />",
                                    "<ImageRec" + Many("a", 100) + " b=x\"y />",
                                    "<ImageRec" + Many("a", 100) + " b=\"x.jpg"}) {
        TiXmlDocument whole;
        whole.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
        ASSERT_TRUE(whole.Error());
        CImageRec rec;
        EXPECT_FALSE(rec.LoadFromXMLString(text));
        EXPECT_EQ(rec.ErrMsg.Text, std::string("Parse XML error: ") + whole.ErrorDesc()) << text.substr(text.size() - 20);
    }
    // Without the repeat, the member among the many is read.
    CImageRec ok;
    ASSERT_TRUE(ok.LoadFromXMLString("<ImageRec" + Many("a", 100) + " ImageFileName=\"x.jpg\"" + Many("b", 100) + " />"))
        << ok.ErrMsg.Text;
    EXPECT_EQ(ok.ImageFileName, "x.jpg");
}

TEST(XmlAttributes, AppendedAttributesFollowInOrderAndArePrinted) {
    TiXmlElement e("PARAMETERS");
    e.SetAttribute("first", "1");
    for (int i = 0; i < 3; ++i) xmlattributes::Append(e, "n" + std::to_string(i), "v" + std::to_string(i));
    std::string names;
    for (const TiXmlAttribute* a = e.FirstAttribute(); a; a = a->Next()) names += a->NameTStr() + "=" + a->ValueStr() + " ";
    EXPECT_EQ(names, "first=1 n0=v0 n1=v1 n2=v2 ");
    ASSERT_NE(e.Attribute("n2"), nullptr);
    EXPECT_EQ(std::string(e.Attribute("n2")), "v2");
}
