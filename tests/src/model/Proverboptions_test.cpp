// "PvbOpts.xml": a hostile file loaded into an object whose members were all
// changed, and the two fonts.
#include "Proverboptions.h"

#include <gtest/gtest.h>

#include "Mutated.h"
#include "ScratchDir.h"

using mutated::FontText;
using mutated::LoadedFromChanged;
using classlib::TFont;

namespace {

// The file is full of malformed, repeated, empty and wrongly cased elements; the expectations show
// what each member ends with after them.
TEST(ProverbOptions, HostileFile) {
    const auto o = LoadedFromChanged<CProverbOptions>(
        "<SchemeName />"
        "<AntiAlias>False</AntiAlias><AntiAlias>yes</AntiAlias>"
        "<SHOWORIGIN>maybe</SHOWORIGIN>"
        "<Position>MIDDLE</Position>"
        "<RectWidth>12a</RectWidth>"
        "<Margin>2147483648</Margin>"
        "<ReservedBottomMargin>$1F</ReservedBottomMargin>"
        "<TextFont>\"Verdana\", x, [Bold], [clBlue]</TextFont>"
        "<OriginFont></OriginFont>"
        "<TextAlignment>MIDDLE</TextAlignment>"
        "<OriginAlignment><b>RIGHT</b></OriginAlignment>"
        "<ChangeOrder>  </ChangeOrder>"
        "<ProverbEffect Version=\"1\" Type=\"SHADOW\" />"
        "<changefrequency Type=\"PERIODICAL\" />"
        "<Version>1</Version>",
        "ProverbOptions");
    // The two embedded members are checked only through their saved XML, against an object from
    // the same Made call.
    const CProverbOptions changed = mutated::Made<CProverbOptions>();
    EXPECT_EQ(o.SchemeName, "Default");
    // Of the two AntiAlias elements, the "False" one does not decide the value: the member ends up
    // true.
    EXPECT_TRUE(o.AntiAlias);
    EXPECT_TRUE(o.ShowOrigin);
    // MIDDLE is no position name, and Position ends as spLeftBottom.
    EXPECT_EQ(o.Position.Value, CSquarePosition::spLeftBottom);
    // 12a has trailing letters, and 2147483648 is one past the largest int; neither is taken as a
    // number, so RectWidth ends at 440 and Margin at 6.
    EXPECT_EQ(o.RectWidth, 440);
    EXPECT_EQ(o.Margin, 6);
    // The $-prefixed hex text is not read as 0x1F (31); the member is 30.
    EXPECT_EQ(o.ReservedBottomMargin, 30);
    // Read as far as it goes: the name, then the size fails.
    EXPECT_EQ(FontText(o.TextFont), "\"Verdana\", 9, [Italic], [clRed]");
    // An empty OriginFont element leaves all four font attributes as they were.
    EXPECT_EQ(FontText(o.OriginFont), "\"Comic Sans MS\", 11, [Bold|Italic], [clAqua]");
    // MIDDLE is no alignment name either, and TextAlignment ends as raLeft.
    EXPECT_EQ(o.TextAlignment.Value, CRowAlignment::raLeft);
    EXPECT_EQ(o.OriginAlignment.Value, CRowAlignment::raRight);  // its first child is no text
    // A ChangeOrder of only blanks is no value, and coSequential remains.
    EXPECT_EQ(o.ChangeOrder.Value, CChangeOrder::coSequential);
    // After a ProverbEffect that carries a Version attribute and a lower-case changefrequency,
    // both members still save as the compared object's do.
    EXPECT_EQ(o.ProverbEffect.SaveToXMLString(), changed.ProverbEffect.SaveToXMLString());
    EXPECT_EQ(o.ChangeFrequency.SaveToXMLString(), changed.ChangeFrequency.SaveToXMLString());

    // A second file: a large in-range width, a lower-case position element with a lower-case
    // value, and two effect elements that differ in case and content.
    const auto p = LoadedFromChanged<CProverbOptions>(
        "<RectWidth>2000</RectWidth><position>leftcenter</position>"
        "<PROVERBEFFECT Type=\"SHADOW\" /><ProverbEffect Type=\"SHADOW\"><ShadowEffect /></ProverbEffect>",
        "ProverbOptions");
    EXPECT_EQ(p.RectWidth, 2000);
    // Both the element name and the enumeration text are matched regardless of letter case.
    EXPECT_EQ(p.Position.Value, CSquarePosition::spLeftCenter);
    // The saved effect is the one with a ShadowEffect child, and its empty ShadowEffect is written
    // with distance 2 and colour FFFFFF.
    EXPECT_EQ(p.ProverbEffect.SaveToXMLString(),
              "<ProverbEffect Type=\"SHADOW\"><ShadowEffect ShadowDistance=\"2\" ShadowColor=\"FFFFFF\" />"
              "</ProverbEffect>");
}

TEST(ProverbOptions, FontsRoundTripWithStylesAndNamedAndNumberedColours) {
    testsupport::ScratchDir dir;
    CProverbOptions p;
    // One font has all four styles and a named colour, the other no style and a numbered colour,
    // so both colour forms and both ends of the style set get written.
    mutated::SetFont(p.TextFont, "Times New Roman", 20,
                     {classlib::fsBold, classlib::fsItalic, classlib::fsUnderline, classlib::fsStrikeOut},
                     classlib::clBtnFace);
    mutated::SetFont(p.OriginFont, "Courier New", 7, {}, 0x00ABCDEF);
    ASSERT_TRUE(p.SaveToXMLFile(dir.File("p.xml")));
    // Quotes in the name are escaped as &quot; and styles are joined with |. The numbered colour
    // is written as $ and eight hex digits, and the two fonts sit on adjacent CRLF-separated,
    // four-space-indented lines.
    EXPECT_NE(dir.Read("p.xml").find(
                  "<TextFont>&quot;Times New Roman&quot;, 20, [Bold|Italic|Underline|Strikeout], [clBtnFace]"
                  "</TextFont>\r\n    <OriginFont>&quot;Courier New&quot;, 7, [], [$00ABCDEF]</OriginFont>"),
              std::string::npos);
    CProverbOptions pBack;
    ASSERT_TRUE(pBack.LoadFromXMLFile(dir.File("p.xml")));
    EXPECT_EQ(pBack.TextFont, p.TextFont);
    EXPECT_EQ(pBack.OriginFont, p.OriginFont);
}

// Reset and load change only the attributes they name; Assign copies every
// attribute into the object's own font.
TEST(ProverbOptions, ResetLoadAndAssignKeepTheFontObjectAndWhatTheyDoNotName) {
    CProverbOptions p;
    // Held to show that Assign writes into the existing font object instead of replacing it.
    TFont* const font = &p.TextFont;
    // Charset and Pitch have no place in the font's file text, so they show whether reset and load
    // touch attributes they do not name.
    p.TextFont.Charset = 238;
    p.TextFont.Pitch = classlib::fpFixed;
    p.ResetToDefault();
    // There are two TextFont elements, and the Arial one is not what the font ends with.
    ASSERT_TRUE(p.LoadFromXMLString(
        "<ProverbOptions Version=\"1\"><TextFont>\"Arial\", 9, [], [clRed]</TextFont><TextFont /></ProverbOptions>"));
    EXPECT_EQ(FontText(p.TextFont), "\"Comic Sans MS\", 16, [Bold], [clYellow]");
    EXPECT_EQ(p.TextFont.Charset, 238);
    EXPECT_EQ(p.TextFont.Pitch, classlib::fpFixed);

    CProverbOptions other = mutated::Made<CProverbOptions>();
    // Charset and Pitch differ from p's, so the equality below shows that Assign copies attributes
    // the file text leaves out.
    other.TextFont.Charset = 0;
    other.TextFont.Pitch = classlib::fpVariable;
    p.Assign(other);
    EXPECT_EQ(&p.TextFont, font);
    EXPECT_EQ(p.TextFont, other.TextFont);
}

}  // namespace
