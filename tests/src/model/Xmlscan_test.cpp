// The nesting depth the parser would reach, read as the parser reads markup: each
// way of hiding an end tag from a plain scan (quoted values, comments, CDATA, other
// markup, references that run to the next ";") and each byte the parser takes for a
// letter counts as the parser counts it.
#include "Xmlscan.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <string>

namespace {

// How deep the parsed document's elements go.
int TreeDepth(const TiXmlNode& node) {
    int deepest = 0;
    for (const TiXmlNode* child = node.FirstChild(); child; child = child->NextSibling()) {
        const int d = TreeDepth(*child);
        if (d > deepest) deepest = d;
    }
    return node.ToElement() ? deepest + 1 : deepest;
}

std::string Repeat(const std::string& s, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

}  // namespace

TEST(XmlScan, CountsAsTheParserNests) {
    const int n = 300;
    // Each opening repeated n times, then n closings: the parser takes all of it and
    // nests n deep, though a plain scan for tags would find the levels closed.
    const struct { const char* what; std::string open, close; } cases[] = {
        {"plain", "<a>", "</a>"},
        {"end tag in a quoted value", "<a t=\"</a>\" u='\"/>'>", "</a>"},
        {"bare value", "<a t=x>", "</a >"},
        {"end tag in a comment", "<a><!-- </a></a> -->", "</a>"},
        {"end tag in CDATA", "<a><![CDATA[</a>]]>", "</a>"},
        {"end tag in other markup", "<a><!x </a>", "</a>"},
        {"end tag in a declaration", "<a><?xml version=\"</a>\"?>", "</a>"},
        {"hex reference over an end tag", "<a>&#x</a>x41;", "</a>"},
        {"decimal reference over an end tag", "<a>&#</a>#65;", "</a>"},
        {"reference in a value over a tag end", "<a t=\"&#x\"/>x41;\">", "</a>"},
        {"name of high bytes", "<\xE9\xFF>", "</\xE9\xFF>"},
        {"name starting with DEL or underscore", "<\x7F><_b>", "</_b></\x7F>"},
    };
    for (const auto& c : cases) {
        const std::string text = "<root>" + Repeat(c.open, n) + Repeat(c.close, n) + "</root>";
        TiXmlDocument doc;
        doc.Parse(text.c_str(), nullptr, TIXML_ENCODING_LEGACY);
        ASSERT_FALSE(doc.Error()) << c.what << ": " << doc.ErrorDesc();
        const int levels = TreeDepth(doc);
        EXPECT_GE(levels, n) << c.what;
        EXPECT_EQ(xmlscan::NestingDepth(text.c_str(), 1000), levels) << c.what;
    }
}

TEST(XmlScan, SiblingsEmptyElementsAndTheLimit) {
    EXPECT_EQ(xmlscan::NestingDepth("", 10), 0);
    EXPECT_EQ(xmlscan::NestingDepth("<a/>", 10), 0);
    EXPECT_EQ(xmlscan::NestingDepth("<a><b/><c><d></d></c></a>", 10), 3);
    EXPECT_EQ(xmlscan::NestingDepth(("<a>" + Repeat("<b>x</b><c />", 5000) + "</a>").c_str(), 10), 2);
    // Past the limit the walk ends at once.
    EXPECT_EQ(xmlscan::NestingDepth(Repeat("<a>", 1000000).c_str(), 256), 257);
    EXPECT_EQ(xmlscan::NestingDepth((Repeat("<a>", 256) + Repeat("</a>", 256)).c_str(), 256), 256);
    // Where the parser stops with an error, so does the walk: nothing after counts.
    EXPECT_EQ(xmlscan::NestingDepth(("<a>&#xZ;" + Repeat("<a>", 500)).c_str(), 256), 1);
    EXPECT_EQ(xmlscan::NestingDepth(("<a t=\"x\" u=\"" + Repeat("<a>", 500)).c_str(), 256), 0);
    EXPECT_EQ(xmlscan::NestingDepth(("text <a>" + Repeat("<a>", 500)).c_str(), 256), 0);
}
