// Character references that the parser would read as another byte or as a NUL that
// cuts the text: found before parsing, everywhere the parser decodes references.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Xmlinputcheck.h"

#include <string>

namespace {

// Whether what the parser keeps of the document (its elements' texts and attribute
// values) holds a NUL, which only a reference to 0 can put there.
bool KeepsNul(const TiXmlNode& node) {
    for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling()) {
        if (const TiXmlText* t = child->ToText())
            if (!t->CDATA() && t->ValueStr().find('\0') != std::string::npos) return true;
        if (const TiXmlElement* e = child->ToElement()) {
            for (const TiXmlAttribute* a = e->FirstAttribute(); a; a = a->Next())
                if (a->ValueStr().find('\0') != std::string::npos) return true;
            if (KeepsNul(*e)) return true;
        }
    }
    return false;
}

}  // namespace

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

// Markup that opens nothing where it stands: "<!--", "<![CDATA[", "<?" and "<!"
// inside a quoted value (of either quote, beside the other quote or ">") are part
// of the value, whose references the parser decodes; other markup in a text ends at
// its first ">", where the parser's reading of the text begins again. Each row is
// checked against the parser itself: refused exactly where it keeps a NUL.
TEST(XmlInputCheck, ReadsMarkupWhereTheParserDoes) {
    const struct {
        const char* text;
        const char* refused;  // the reference named, "" for none
    } rows[] = {
        {"<ImageSet Version=\"1\"><ImageRec ImageFileName=\"a<!--b&#x;c\" /></ImageSet>", "&#x;"},
        {"<a v=\"<!--\"/><b w=\"-->&#0;\"/>", "&#0;"},
        {"<a v=\"<![CDATA[&#x0;]]>\"/>", "&#x0;"},
        {"<a v=\"<?x &#x0; ?>\"/>", "&#x0;"},
        {"<a v='<!DOCTYPE x \"&#x00;\">'/>", "&#x00;"},
        {"<a v='say \"&#x0;\"'/>", "&#x0;"},
        {"<a v=\"x > y &#x0;\"/>", "&#x0;"},
        {"<a><?pi > &#x0; ?></a>", "&#x0;"},
        {"<a><!x > &#0; ></a>", "&#0;"},
        {"<a>x<!-- y -->&#x0;</a>", "&#x0;"},
        {"<a v=\"&#x\" w=\"x0;\"/>", "&#x\" w=\"x0;"},
        {"<a v=&#x0; />", ""},
        {"<a><!-- <b v=\"&#x0;\"/> --></a>", ""},
        {"<a><![CDATA[ &#x0; ]]></a>", ""},
        {"<?xml version=\"&#x0;\"?><a/>", ""},
        {"<a/>&#x0;", ""},
        {"<a v=\"<!--&#x41;-->\">&lt;!--&#x42;--&gt;</a>", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.text);
        TiXmlDocument doc;
        doc.Parse(r.text, nullptr, TIXML_ENCODING_LEGACY);
        ASSERT_FALSE(doc.Error()) << doc.ErrorDesc();
        EXPECT_EQ(KeepsNul(doc), *r.refused != '\0');
        const std::string problem = xmlinput::FindUnreadableText(r.text);
        if (*r.refused)
            EXPECT_EQ(problem, std::string("Character reference ") + r.refused +
                                   " on line 1 stands for no character of an 8-bit file");
        else
            EXPECT_EQ(problem, "");
    }
}
