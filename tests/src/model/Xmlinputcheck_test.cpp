// Character references that the parser would read as another byte or as a NUL that
// cuts the text: found before parsing, everywhere the parser decodes references.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Xmlinputcheck.h"

TEST(XmlInputCheck, FindsEveryReferenceTheParserReadsOtherwise) {
    const struct {
        const char* ref;
        char parserReads;  // what TinyXML makes of it in an 8-bit document
        bool refused;
    } cases[] = {
        {"&#x0;", '\0', true},   {"&#x00;", '\0', true},  {"&#0;", '\0', true},   {"&#x;", '\0', true},
        {"&#x100;", '\0', true}, {"&#256;", '\0', true},  {"&#x141;", 'A', true}, {"&#x1x0;", '\0', true},
        {"&#x100000041;", 'A', true},
        {"&#x41;", 'A', false},  {"&#65;", 'A', false},   {"&#xE9;", '\xE9', false}, {"&#xff;", '\xFF', false},
        {"&#x0A;", '\n', false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref);
        // The parser's own reading, which the check mirrors.
        TiXmlDocument doc;
        doc.Parse((std::string("<a v=\"") + c.ref + "\" />").c_str(), nullptr, TIXML_ENCODING_LEGACY);
        ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
        const std::string* read = doc.FirstChildElement()->Attribute(std::string("v"));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(*read, std::string(1, c.parserReads));

        const std::string problem = xmlinput::FindUnreadableText(std::string("<a>abc") + c.ref + "def</a>");
        if (c.refused) {
            EXPECT_EQ(problem, std::string("Character reference ") + c.ref +
                                   " on line 1 stands for no character of an 8-bit file");
        } else {
            EXPECT_EQ(problem, "");
        }
    }
}

TEST(XmlInputCheck, LooksOnlyWhereTheParserDecodes) {
    EXPECT_EQ(xmlinput::FindUnreadableText("<?xml version=\"1.0\"?>\r\n<!-- &#x0; -->\r\n<a><![CDATA[&#0;]]></a>"), "");
    EXPECT_EQ(xmlinput::FindUnreadableText("<!DOCTYPE a [ <!ENTITY e \"&#x0;\"> ]><a/>"), "");
    EXPECT_EQ(xmlinput::FindUnreadableText("<a>&amp;#x0;</a>"), "");
    EXPECT_EQ(xmlinput::FindUnreadableText("<a>\r\n<!--\r\n-->\r\n<b v=\"&#x0;\"/></a>"),
              "Character reference &#x0; on line 4 stands for no character of an 8-bit file");
    EXPECT_EQ(xmlinput::FindUnreadableText(""), "");
}
