// Proverb schemes: the ".pbs" file form, trimming and the list rules.
#include <gtest/gtest.h>

#include "Proverbset.h"
#include "ScratchDir.h"

namespace {

// "text/origin" per proverb, joined by "|".
std::string Proverbs(const CProverbSet& set) {
    std::string s;
    for (int i = 0; i < set.Count(); ++i)
        s += (i ? "|" : "") + set.ItemAt(i)->Text + "/" + set.ItemAt(i)->Origin;
    return s;
}

}  // namespace

TEST(ProverbSet, FileFormOfEmptyAndSmallSets) {
    testsupport::ScratchDir dir;
    CProverbSet set;
    ASSERT_TRUE(set.SaveToXMLFile(dir.File("empty.pbs")));
    EXPECT_EQ(dir.Read("empty.pbs"), "<ProverbSet Version=\"1\" />");

    set.Add(CProverbRec("First line\r\nsecond <&'>", "Caf\xE9"));
    set.Add(CProverbRec("No origin", ""));
    ASSERT_TRUE(set.SaveToXMLFile(dir.File("s.pbs")));
    EXPECT_EQ(dir.Read("s.pbs"),
              "<ProverbSet Version=\"1\">\r\n"
              "    <ProverbRec>\r\n"
              "        <Text>First line&#x0D;&#x0A;second &lt;&amp;&apos;&gt;</Text>\r\n"
              "        <Origin>Caf&#xE9;</Origin>\r\n"
              "    </ProverbRec>\r\n"
              "    <ProverbRec>\r\n"
              "        <Text>No origin</Text>\r\n"
              "        <Origin></Origin>\r\n"
              "    </ProverbRec>\r\n"
              "</ProverbSet>");
    CProverbSet back;
    ASSERT_TRUE(back.LoadFromXMLFile(dir.File("s.pbs")));
    EXPECT_EQ(Proverbs(back), "First line\r\nsecond <&'>/Caf\xE9|No origin/");
}

TEST(ProverbSet, SetTextTrimsBlanksAndControlsOnly) {
    const struct { const char* in; const char* out; } cases[] = {
        {"  text\t", "text"},
        {"   ", ""},
        {"\r\nline\r\nbreak\r\n", "line\r\nbreak"},
        {"\x01x\x1F", "x"},
        // Bytes above 0x7F are letters, not blanks (char is signed here).
        {"caf\xE9", "caf\xE9"},
        {"\xA0x\xA0", "\xA0x\xA0"},
    };
    for (const auto& c : cases) {
        CProverbRec r;
        r.SetText(c.in);
        r.SetOrigin(c.in);
        EXPECT_EQ(r.Text, c.out) << c.in;
        EXPECT_EQ(r.Origin, c.out) << c.in;
    }
}

TEST(ProverbSet, ListRules) {
    // The list rule itself is Recordset_test's; here what only proverbs do.
    const struct { const char* xml; bool ok; const char* error; const char* proverbs; } rows[] = {
        // Every proverb starts empty: one without Text is skipped, never a copy of
        // the one before, and a missing Origin is empty.
        {"<ProverbSet Version=\"1\">"
         "<ProverbRec><Text>a</Text><Origin>o</Origin></ProverbRec>"
         "<ProverbRec><Origin>p</Origin></ProverbRec>"
         "<ProverbRec><Text>b</Text></ProverbRec></ProverbSet>", true, "", "a/o|b/"},
        // Blank texts, refused and unknown children; names in any case, last repeat wins.
        {"<ProverbSet Version=\"1\">"
         "<ProverbRec><Text>   </Text><Origin>o</Origin></ProverbRec>"
         "<ProverbRec><Text></Text></ProverbRec>"
         "<proverbrec><Text>x</Text></proverbrec>"
         "<ProverbRec Version=\"1\"><Text>y</Text></ProverbRec>"
         "<Other><Text>z</Text></Other>"
         "<ProverbRec><TEXT>  two   words </TEXT><origin>q</origin><Foo>f</Foo><Origin>r</Origin></ProverbRec>"
         "<ProverbRec><Text>same</Text></ProverbRec><ProverbRec><Text>same</Text></ProverbRec>"
         "</ProverbSet>", true, "", "two words/r|same/|same/"},
    };
    for (const auto& r : rows) {
        CProverbSet set;
        set.Add(CProverbRec("kept", ""));
        EXPECT_EQ(set.LoadFromXMLString(r.xml), r.ok) << r.xml;
        EXPECT_EQ(set.ErrMsg.Text, r.error) << r.xml;
        EXPECT_EQ(Proverbs(set), r.proverbs) << r.xml;
    }
}
