// The member rules every table-backed class shares: the fallbacks of every kind,
// defaults, and the guard around each member's read.
#include "Xmlmembers.h"

#include <gtest/gtest.h>

#include <new>

#include "Exceptions.h"
#include "Imagerec.h"
#include "Probe.h"
#include "ScratchDir.h"

using probe::CProbe;
using probe::FileFormOf;
using xmlmembers::Members;
using xmlmembers::Place;
using xmlmembers::VersionRule;

TEST(XmlMembers, FallbackMatrixOfEveryKind) {
    // Each row: the children of a Probe and the members it must give, starting
    // from a probe whose members were all changed.
    const struct {
        const char* children;
        const char* name; int count; bool flag; unsigned hue; int type; int amount;
    } rows[] = {
        // Missing children keep their values.
        {"", "kept", 99, false, 0, 0, 9},
        // Children without text take the defaults (a text member too).
        {"<Name></Name><Count /><Flag>  </Flag><Hue></Hue>", "Default", 7, true, 1, 0, 9},
        // Texts that do not convert: integer and boolean default, enumeration unchanged.
        {"<Count>12a</Count><Flag>maybe</Flag><Hue>PURPLE</Hue>", "kept", 7, true, 0, 0, 9},
        {"<Count> 12</Count><Count>$1F</Count>", "kept", 7, false, 0, 0, 9},
        {"<Count>2147483648</Count>", "kept", 7, false, 0, 0, 9},
        // Good texts, names in any case, the last repeat wins, unknown children skipped.
        {"<NAME>n</NAME><count>-3</count><Flag>TRUE</Flag><hue>blue</hue><Other>x</Other><Count>4</Count>",
         "n", 4, true, 2, 0, 9},
        {"<Flag>0.0</Flag>", "kept", 99, false, 0, 0, 9},
        {"<Flag>-2.5</Flag>", "kept", 99, true, 0, 0, 9},
        {"<Flag>false</Flag><Count>-2147483648</Count>", "kept", -2147483648LL, false, 0, 0, 9},
        // The embedded object loads itself; a refusal leaves it as it was.
        {"<Inner Amount=\"3\" />", "kept", 99, false, 0, 0, 3},
        {"<inner Amount=\"3\" />", "kept", 99, false, 0, 0, 9},
        {"<Inner Version=\"1\" Amount=\"3\" />", "kept", 99, false, 0, 0, 9},
        {"<Inner Amount=\"x\" />", "kept", 99, false, 0, 0, 1},
        {"<Inner Amount=\" 3\" />", "kept", 99, false, 0, 0, 1},  // attributes are not trimmed
    };
    for (const auto& r : rows) {
        CProbe p;
        p.Name = "kept";
        p.Count = 99;
        p.Flag = false;
        p.Hue.Value = 0;
        p.Type = 1;
        p.Inner.Amount = 9;
        const std::string xml = std::string("<Probe Version=\"1\">") + r.children + "</Probe>";
        ASSERT_TRUE(p.LoadFromXMLString(xml)) << xml;
        EXPECT_EQ(p.Name, r.name) << xml;
        EXPECT_EQ(p.Count, r.count) << xml;
        EXPECT_EQ(p.Flag, r.flag) << xml;
        EXPECT_EQ(p.Hue.Value, r.hue) << xml;
        EXPECT_EQ(p.Type, r.type) << xml;  // a missing Type attribute reads as 0
        EXPECT_EQ(p.Inner.Amount, r.amount) << xml;
    }
}

TEST(XmlMembers, TextsAreReadAsASaveGivesThemBack) {
    // Each row: a text as the file holds it, what the member reads in an element's
    // text and in an attribute. What a save would not keep is read as the next load
    // would read it; what does not settle reads as no text (the default) or empty.
    const struct { const char* raw; const char* child; const char* attribute; } rows[] = {
        {"plain  text ", "plain text", "plain  text "},
        {"&#x20;a&#x20;&#x20;b&#x20;", "a b", " a  b "},
        {"a&#x09;b&#x0D;&#x0A;", "a\tb\r\n", "a\tb\r\n"},
        {"&#x20;", "Default", " "},
        {"&amp;#x41;", "A", "A"},
        {"&amp;#x20;x", "x", " x"},
        {"&amp;#x20;", "Default", " "},
        {"&#x26;#x26;#x26;#x41;", "A", "A"},
        {"&#x26;#x26;#x26;#x26;#x26;#x41;", "Default", ""},
        {"&amp;#xZZ;", "&#xZZ;", "&#xZZ;"},
    };
    for (const auto& r : rows) {
        CProbe p;
        p.Name = "kept";
        ASSERT_TRUE(p.LoadFromXMLString(std::string("<Probe Version=\"1\"><Name>") + r.raw + "</Name></Probe>"));
        EXPECT_EQ(p.Name, r.child) << r.raw;
        std::string settled = "unset";
        EXPECT_EQ(xmlmembers::SettledText(p.Name, Place::Child, settled), true) << r.raw;
        EXPECT_EQ(settled, p.Name) << "settled texts stay: " << r.raw;
        CImageRec image;
        ASSERT_TRUE(image.LoadFromXMLString(std::string("<ImageRec ImageFileName=\"") + r.raw + "\" />"));
        EXPECT_EQ(image.ImageFileName, r.attribute) << r.raw;
    }
}

TEST(XmlMembers, DefaultsSavedAndLoadedIntoAChangedObject) {
    CProbe defaults;
    EXPECT_EQ(FileFormOf(defaults),
              "<Probe Version=\"1\" Type=\"ONE\">\r\n"
              "    <Name>Default</Name>\r\n"
              "    <Count>7</Count>\r\n"
              "    <Flag>True</Flag>\r\n"
              "    <Hue>GREEN</Hue>\r\n"
              "    <Inner Amount=\"5\" />\r\n"
              "    <Back>0080C0</Back>\r\n"
              "    <Face>&quot;Comic Sans MS&quot;, 16, [Bold], [clYellow]</Face>\r\n"
              "</Probe>");
    CProbe p;
    p.Name = "x";
    p.Count = 1;
    p.Flag = false;
    p.Hue.Value = 2;
    p.Type = 0;
    p.Inner.Amount = 8;
    p.Back = 1;
    p.Face.Name = "x";
    p.Face.Style = classlib::TFontStyles{};
    ASSERT_TRUE(p.LoadFromXMLString(FileFormOf(defaults)));
    EXPECT_EQ(FileFormOf(p), FileFormOf(defaults));
}

TEST(XmlMembers, ColourAndFontFallbacks) {
    const struct { const char* children; classlib::TColor back; const char* face; } rows[] = {
        {"", 1, "\"Arial\", 9, [Italic], [clRed]"},
        {"<Back></Back><Face></Face>", 0x00C08000, "\"Comic Sans MS\", 16, [Bold], [clYellow]"},
        {"<Back>#FF0000</Back><Face>\"Tahoma\", 12, [Bold|Underline], [$00123456]</Face>", 0x0000FF,
         "\"Tahoma\", 12, [Bold|Underline], [$00123456]"},
        // A bad colour text is white; a font text read as far as it goes.
        {"<Back>12345</Back><Face>\"Verdana\", x, [Bold], [clBlue]</Face>", 0xFFFFFF,
         "\"Verdana\", 9, [Italic], [clRed]"},
    };
    for (const auto& r : rows) {
        CProbe p;
        p.Back = 1;
        p.Face.Name = "Arial";
        p.Face.Size = 9;
        p.Face.Style = classlib::TFontStyles{classlib::fsItalic};
        p.Face.Color = classlib::clRed;
        const std::string xml = std::string("<Probe Version=\"1\">") + r.children + "</Probe>";
        ASSERT_TRUE(p.LoadFromXMLString(xml));
        EXPECT_EQ(p.Back, r.back) << xml;
        EXPECT_EQ(xmlmembers::WriteFont(p.Face), r.face) << xml;
    }
}

namespace {
// A member whose reader raises what its text asks for.
class CRaising : public ATableSerializable<CRaising> {
public:
    std::string Value = "kept";
    std::string After = "kept";
    static const Members<CRaising>& Table() {
        static const Members<CRaising> t =
            Members<CRaising>("Raising", VersionRule::Absent)
                .Custom("Value", Place::Child, &CRaising::Value, [](const CRaising& o) { return o.Value; },
                        [](CRaising& o, const std::string& text) {
                            if (text == "convert") throw classlib::EConvertError("'convert' is not a valid integer value");
                            if (text == "memory") throw std::bad_alloc();
                            o.Value = text;
                        },
                        [](CRaising& o) { o.Value = "default"; })
                .Text("After", &CRaising::After, "");
        return t;
    }
};
}  // namespace

TEST(XmlMembers, OnlyTheClassLibrarysErrorsGiveTheFallback) {
    CRaising o;
    ASSERT_TRUE(o.LoadFromXMLString("<Raising><Value>convert</Value><After>read</After></Raising>"));
    EXPECT_EQ(o.Value, "default");
    EXPECT_EQ(o.After, "read");
    EXPECT_EQ(o.ErrMsg.Text, "");

    // Running out of memory is no bad member: it reaches the caller, also through a file.
    CRaising p;
    EXPECT_THROW(p.LoadFromXMLString("<Raising><Value>memory</Value><After>x</After></Raising>"), std::bad_alloc);
    EXPECT_EQ(p.After, "kept");
    testsupport::ScratchDir dir;
    dir.Write("r.xml", "<Raising><Value>memory</Value></Raising>");
    EXPECT_THROW(p.LoadFromXMLFile(dir.File("r.xml")), std::bad_alloc);
    EXPECT_EQ(p.ErrMsg.Text, "");
}
