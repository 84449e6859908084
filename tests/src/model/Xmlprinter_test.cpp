// The file form of the suite's printer: fixed indents, CR LF line ends, empty
// tags, texts encoded for a pure ASCII file, and the forms that the parser must read
// back to what was printed (names with bytes from 0x80 up, texts holding what looks
// like a reference to 0).
#include "Xmlprinter.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "Exceptions.h"

namespace {
// The printed element parsed again, as the loaders parse a file.
TiXmlDocument Reparse(const TiXmlElement& e) {
    TiXmlDocument doc;
    doc.Parse(xmlprint::FileForm(e, 0).c_str(), nullptr, TIXML_ENCODING_LEGACY);
    return doc;
}
}  // namespace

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
