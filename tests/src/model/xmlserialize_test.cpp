// The file form, the parser's reading of texts and the load failures shared by
// every serialisable class.
#include <gtest/gtest.h>
#include <windows.h>
#include <tinyxml.h>

#include <new>

#include "Exceptions.h"

#include "ScratchDir.h"
#include "Xmlmembers.h"
#include "Xmlprinter.h"
#include "Xmlserialize.h"
#include "Xutils.h"

using xmlmembers::Members;
using xmlmembers::Place;
using xmlmembers::VersionRule;

namespace {

// A small enumeration with the shape of the option classes' ones.
struct Colour3 {
    // Values 0 to 2 have a word each; any other value gives empty text, as the option enumerations
    // do.
    unsigned Value = 0;
    std::string ToString() const {
        static const char* words[] = {"RED", "GREEN", "BLUE"};
        return Value < 3 ? words[Value] : "";
    }
    // Only the exact upper-case words and the lower-case "blue" are accepted. Any other text
    // returns false and leaves Value as it was, which is why "PURPLE" in the fallback matrix keeps
    // hue 0. The comma expression sets Value before yielding true.
    bool FromString(const std::string& t) {
        for (unsigned i = 0; i < 3; ++i)
            if (t == Colour3{i}.ToString() || (t == "blue" && i == 2)) return Value = i, true;
        return false;
    }
};

// Because of VersionRule::Absent, an Inner element carrying a Version attribute is refused. The
// table default of 1 is what an Amount that fails to convert turns into (the "x" and " 3" rows of
// the matrix).
class CInner : public ATableSerializable<CInner> {
public:
    int Amount = 1;
    static const Members<CInner>& Table() {
        static const Members<CInner> t =
            Members<CInner>("Inner", VersionRule::Absent).Integer("Amount", &CInner::Amount, 1, Place::Attribute);
        return t;
    }
};

// One member of every kind, stored as child elements, plus an attribute type word.
class CProbe : public ATableSerializable<CProbe> {
public:
    // The constructor resets to the table defaults, so a fresh probe holds them.
    // FileFormOf(defaults) depends on this, including Inner.Amount 5, which the Embedded lambda
    // sets in place of CInner's own 1.
    CProbe() { ResetToDefault(); }
    std::string Name;
    int Count = 0;
    bool Flag = false;
    Colour3 Hue;
    int Type = 0;
    CInner Inner;
    // The saved colour text puts the low byte first: 0x00C08000 is written 0080C0, and "#FF0000"
    // reads back as 0x0000FF.
    classlib::TColor Back = 0;
    classlib::TFont Face;

    static void DefaultFace(classlib::TFont& f) {
        f.Name = "Comic Sans MS";
        f.Size = 16;
        f.Style = classlib::TFontStyles{classlib::fsBold};
        f.Color = classlib::clYellow;
    }

    // Every value other than 1 is written "ZERO". Reading accepts only "ONE" or "one" as 1;
    // anything else, a missing attribute included, gives 0.
    static std::string TypeToString(int t) { return t == 1 ? "ONE" : "ZERO"; }
    static int TypeFromString(const std::string& s) { return s == "ONE" || s == "one" ? 1 : 0; }

    // The builder calls fix the save order: the type word becomes an attribute after Version, and
    // the other members are written as children in the order listed here, as the defaults test's
    // file form shows.
    static const Members<CProbe>& Table() {
        static const Members<CProbe> t = Members<CProbe>("Probe", VersionRule::One)
            .TypeNumber("Type", &CProbe::Type, TypeToString, TypeFromString, 1)
            .Text("Name", &CProbe::Name, "Default")
            .Integer("Count", &CProbe::Count, 7)
            .Boolean("Flag", &CProbe::Flag, true)
            .Enumeration("Hue", &CProbe::Hue, 1)
            .Embedded<CInner>("Inner", &CProbe::Inner, [](CInner& i) { i.Amount = 5; })
            .Colour("Back", &CProbe::Back, 0x00C08000)
            .Font("Face", &CProbe::Face, DefaultFace);
        return t;
    }
};

// The element starts with an empty name, and the save supplies the "Probe" tag and its content.
// The form is printed from indent level 0.
std::string FileFormOf(const AXMLSerializable& o) {
    TiXmlElement e("");
    o.SaveToXMLElement(&e);
    return xmlprint::FileForm(e, 0);
}

}  // namespace

// Every byte outside printable ASCII becomes a hex reference, and the five XML specials become
// named entities. An existing hex reference of one or two digits with its semicolon passes through
// unchanged. A malformed, unterminated or three-digit reference has its ampersand escaped, and so
// does "&amp;", which is treated as plain text.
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

// Each level indents four spaces and lines end with CR LF, with none after the last line. An
// element with only empty text is written as an open and close tag, while a childless element
// becomes an empty tag. Attributes keep insertion order (B before A). A value holding a double
// quote is wrapped in single quotes and keeps the quote as &quot;.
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

// Count is set to 42 before every load, so its staying 42 shows that no member was read on
// failure. A missing Version attribute gives the version text with nothing after the colon.
TEST(XmlSerialize, LoadFailuresSetTheirTexts) {
    testsupport::ScratchDir dir;
    const struct { const char* name; const char* bytes; const char* error; } cases[] = {
        {"empty", "", "Parse XML error: Error document empty."},
        {"comment", "<!-- nothing -->", "Wrong type of feed in XML."},
        {"case", "<probe Version=\"1\" />", "Wrong type of feed in XML."},
        {"noversion", "<Probe />", "Can't load XML of version: "},
        {"version2", "<Probe Version=\"2\" />", "Can't load XML of version: 2"},
    };
    for (const auto& c : cases) {
        dir.Write(c.name, c.bytes);
        CProbe p;
        p.Count = 42;
        EXPECT_FALSE(p.LoadFromXMLFile(dir.File(c.name))) << c.name;
        EXPECT_EQ(p.ErrMsg.Text, c.error) << c.name;
        EXPECT_EQ(p.Count, 42) << c.name;
    }
    // The same probe is reused from here on, which lets the last step check that the error text
    // carries over from one load to the next.
    CProbe p;
    const std::string missing = dir.File("missing.xml");
    EXPECT_FALSE(p.LoadFromXMLFile(missing));
    EXPECT_EQ(p.ErrMsg.Text, "LoadFromXMLFile exception:\nCannot open file " + missing);

    // The unclosed Name element makes the parser fail. Only the prefix is compared, because the
    // rest is the parser's own message.
    dir.Write("bad", "<Probe Version=\"1\"><Name>x</Probe>");
    EXPECT_FALSE(p.LoadFromXMLFile(dir.File("bad")));
    EXPECT_EQ(p.ErrMsg.Text.rfind("Parse XML error: ", 0), 0u) << p.ErrMsg.Text;

    // A later success keeps the text of the failure before it.
    dir.Write("good", "<Probe Version=\"1\" />");
    EXPECT_TRUE(p.LoadFromXMLFile(dir.File("good")));
    // ErrMsg is not cleared on success, so the parse error from the previous load is still there.
    EXPECT_EQ(p.ErrMsg.Text.rfind("Parse XML error: ", 0), 0u);
}

// Each head (nothing, a declaration, a UTF-8 byte order mark, or both) must load alike. The
// reference &#xE9; is decoded to the single byte E9, not to a UTF-8 sequence.
TEST(XmlSerialize, DeclarationAndByteOrderMarkLoadLikeAPlainFile) {
    for (const char* head : {"", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n", "\xEF\xBB\xBF",
                             "\xEF\xBB\xBF<?xml version=\"1.0\"?>"}) {
        CProbe p;
        ASSERT_TRUE(p.LoadFromXMLString(std::string(head) + "<Probe Version=\"1\"><Name>caf&#xE9;</Name></Probe>"))
            << p.ErrMsg.Text;
        EXPECT_EQ(p.Name, "caf\xE9");
    }
}

TEST(XmlSerialize, TextsSurviveARoundTrip) {
    testsupport::ScratchDir dir;
    CProbe p;
    p.Name = "  two  blanks \xE9\r\nline&#x41; <&> ";
    ASSERT_TRUE(p.SaveToXMLFile(dir.File("p.xml")));
    const std::string bytes = dir.Read("p.xml");
    // Checks that the saved file holds only printable ASCII plus CR and LF, so the E9 byte and the
    // line break inside the text must have been written as references.
    for (unsigned char c : bytes) EXPECT_TRUE((c >= 0x20 && c < 0x7F) || c == '\r' || c == '\n');
    CProbe q;
    ASSERT_TRUE(q.LoadFromXMLFile(dir.File("p.xml")));
    // Element texts are condensed; references survive because they are decoded after.
    EXPECT_EQ(q.Name, "two blanks \xE9\r\nlineA <&>");
}

// The loop below sets Type to 1, so a missing Type attribute reading as 0 is visible. The last
// repeat decides: "$1F" after " 12" does not convert, so Count gets 7. The value 2147483648
// overflows an int and also gives 7. A Flag text that reads as a number is true when non-zero:
// "0.0" is false and "-2.5" is true.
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

// Every member is present in the defaults' file form, so loading it into an object where all
// members differ must reproduce that form exactly, the embedded object and the font included.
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

namespace {

// Every refused save names its cause after the common prefix, whatever the error
// text held before.
void ExpectSaveRefused(CProbe& p, const std::string& fileName, const std::string& reason = "") {
    // The error text is preset, so the checks below prove that a refused save replaces it rather
    // than appending to it or leaving it.
    p.ErrMsg.SetErrMsg("before");
    EXPECT_FALSE(p.SaveToXMLFile(fileName)) << fileName;
    const std::string prefix = "SaveToXMLFile exception:\n";
    ASSERT_EQ(p.ErrMsg.Text.rfind(prefix, 0), 0u) << p.ErrMsg.Text;
    EXPECT_GT(p.ErrMsg.Text.size(), prefix.size()) << "no reason given";
    if (!reason.empty()) {
        EXPECT_EQ(p.ErrMsg.Text, prefix + reason);
    }
}

}  // namespace

// The first refusal comes from a path whose folder does not exist.
TEST(XmlSerialize, SaveNeverLosesTheOldFileAndSaysWhy) {
    testsupport::ScratchDir dir;
    CProbe p;
    ExpectSaveRefused(p, dir.File("no such folder\\p.xml"));

    ASSERT_TRUE(p.SaveToXMLFile(dir.File("p.xml")));
    const std::string saved = dir.Read("p.xml");
    // A target that another program holds open cannot be replaced and keeps its bytes.
    HANDLE held = CreateFileA(dir.File("p.xml").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    // The handle shares reading only, so any attempt to open the file for writing or to replace it
    // fails while the handle is open.
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    p.Name = "changed";
    ExpectSaveRefused(p, dir.File("p.xml"));
    CloseHandle(held);
    EXPECT_EQ(dir.Read("p.xml"), saved);
    // A read-only target does not open for writing: refused alike, also where moving
    // a file over it would replace it (Wine).
    ASSERT_TRUE(SetFileAttributesA(dir.File("p.xml").c_str(), FILE_ATTRIBUTE_READONLY));
    // Only this case pins the exact cause: the system's text for ERROR_ACCESS_DENIED after the
    // prefix.
    ExpectSaveRefused(p, dir.File("p.xml"), SystemErrorMessage(ERROR_ACCESS_DENIED));
    // The read-only flag is cleared so the scratch folder can be cleaned up and the bytes can be
    // read back.
    SetFileAttributesA(dir.File("p.xml").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(dir.Read("p.xml"), saved);
    // A folder where the file should be stays a folder, with what it holds.
    ASSERT_TRUE(CreateDirectoryA(dir.File("folder.xml").c_str(), nullptr));
    dir.Write("folder.xml\\inside", "x");
    // A folder that holds a file is refused and keeps its content, and the empty folder below must
    // still be a folder afterwards.
    ExpectSaveRefused(p, dir.File("folder.xml"));
    EXPECT_EQ(dir.Read("folder.xml\\inside"), "x");
    ASSERT_TRUE(CreateDirectoryA(dir.File("empty.xml").c_str(), nullptr));
    ExpectSaveRefused(p, dir.File("empty.xml"));
    EXPECT_TRUE(GetFileAttributesA(dir.File("empty.xml").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    // No temporary file is left behind.
    WIN32_FIND_DATAA fd;
    // Only non-folder entries are counted. The "." and ".." entries, folder.xml and empty.xml are
    // all folders, so p.xml must be the one file left.
    HANDLE h = FindFirstFileA(dir.File("*").c_str(), &fd);
    int files = 0;
    do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++files;
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    EXPECT_EQ(files, 1);
}

// Lone LF, CR LF and lone CR all end a line, each line gets CR LF, and the last line gets one even
// though the file had none.
TEST(XmlSerialize, ReadTextFileJoinsLinesWithCrLf) {
    testsupport::ScratchDir dir;
    dir.Write("t", "a\nb\r\nc\rd");
    EXPECT_EQ(ReadTextFile(dir.File("t")), "a\r\nb\r\nc\r\nd\r\n");
}

// An empty element gives the table default, and a colour text that does not convert ("12345")
// gives white. A font text is read as far as it converts: in the last row "Verdana" is taken,
// while the size, style and colour keep the starting values 9, Italic and clRed.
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
    // Both members start as "kept", so it shows whether the load reached each of them.
    std::string Value = "kept";
    std::string After = "kept";
    static const Members<CRaising>& Table() {
        static const Members<CRaising> t =
            Members<CRaising>("Raising", VersionRule::Absent)
                .Custom("Value", Place::Child, &CRaising::Value, [](const CRaising& o) { return o.Value; },
                        [](CRaising& o, const std::string& text) {
                            // The class library's conversion error is caught for this member
                            // alone. Value gets its fallback "default", loading goes on to After,
                            // and ErrMsg stays empty.
                            if (text == "convert") throw classlib::EConvertError("'convert' is not a valid integer value");
                            // Any other exception leaves the load. After is then never read and
                            // keeps "kept", and loading from a file neither catches it nor writes
                            // an error text.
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
