// The file form of the suite's printer: fixed indents, CR LF line ends, empty
// tags, and texts encoded for a pure ASCII file.
#include "Xmlprinter.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

TEST(XmlPrinter, EncodesTextsForAPureAsciiFile) {
    const struct { const char* in; const char* out; } cases[] = {
        {"plain", "plain"},
        {"caf\xE9", "caf&#xE9;"},
        {"a\r\nb", "a&#x0D;&#x0A;b"},
        {"tab\there", "tab&#x09;here"},
        {"\x7F\x80\xFF", "&#x7F;&#x80;&#xFF;"},
        {"& < > \" '", "&amp; &lt; &gt; &quot; &apos;"},
        {"&#x41;", "&#x41;"},
        {"&#x9;x", "&#x9;x"},
        {"&#xZZ;", "&amp;#xZZ;"},
        {"&#x414;", "&amp;#x414;"},
        {"&#x41", "&amp;#x41"},
        {"&amp;", "&amp;amp;"},
    };
    for (const auto& c : cases) EXPECT_EQ(xmlprint::EncodeText(c.in), c.out) << c.in;
}

TEST(XmlPrinter, FileFormHasFixedIndentsLineEndsAndEmptyTags) {
    TiXmlElement root("Root");
    root.SetAttribute("Version", "1");
    TiXmlElement text("Text");
    text.InsertEndChild(TiXmlText("x"));
    root.InsertEndChild(text);
    TiXmlElement empty("Empty");
    empty.InsertEndChild(TiXmlText(""));
    root.InsertEndChild(empty);
    TiXmlElement outer("Outer");
    outer.SetAttribute("Q", "say \"hi\"");
    TiXmlElement leaf("Leaf");
    leaf.SetAttribute("B", "2");
    leaf.SetAttribute("A", "1");
    outer.InsertEndChild(leaf);
    root.InsertEndChild(outer);

    EXPECT_EQ(xmlprint::FileForm(root, 0),
              "<Root Version=\"1\">\r\n"
              "    <Text>x</Text>\r\n"
              "    <Empty></Empty>\r\n"
              "    <Outer Q='say &quot;hi&quot;'>\r\n"
              "        <Leaf B=\"2\" A=\"1\" />\r\n"
              "    </Outer>\r\n"
              "</Root>");
    EXPECT_EQ(xmlprint::CompactForm(root),
              "<Root Version=\"1\"><Text>x</Text><Empty></Empty><Outer Q='say &quot;hi&quot;'>"
              "<Leaf B=\"2\" A=\"1\" /></Outer></Root>");
}
