// The command file: its exact form, its round trip and the load failures.
#include <gtest/gtest.h>
#include <windows.h>

#include "Commandlist.h"
#include "Files.h"
#include "ScratchDir.h"

namespace {
// Builds a command object and sets each pair in order through SetValue, so tests see whatever the
// map does with repeated or case-differing names.
CCommandObject Command(const std::string& name, std::initializer_list<std::pair<const char*, const char*>> params = {}) {
    CCommandObject c;
    c.SetCommand(name);
    for (const auto& p : params) c.Parameters.SetValue(p.first, p.second);
    return c;
}

// Flattens a list into one string, e.g. a ChangeNow with Z=1 gives "ChangeNow(Z=1,)", so two lists
// compare in one EXPECT_EQ and any change of order, name or value shows in the diff.
std::string Describe(const CCommandList& list) {
    std::string s;
    for (int i = 0; i < list.Count(); ++i) {
        const CCommandObject* c = list.ItemAt(i);
        s += c->Command + "(";
        for (int j = 0; j < c->Parameters.Count(); ++j) s += c->Parameters.NameAt(j) + "=" + c->Parameters.ValueAt(j) + ",";
        s += ")";
    }
    return s;
}
}  // namespace

TEST(CommandList, ChangeNowFileHasFiveLines) {
    testsupport::ScratchDir dir;
    CCommandList list;
    list.Add(Command("ChangeNow"));
    ASSERT_TRUE(list.SaveToXMLFile(dir.File("zelvocmd.xml")));
    // The expected text pins CRLF line ends, four-space indents, a self-closing empty PARAMETERS
    // element and no line end after the closing tag.
    EXPECT_EQ(dir.Read("zelvocmd.xml"),
              "<COMMANDLIST VERSION=\"1\">\r\n"
              "    <COMMANDOBJECT COMMAND=\"ChangeNow\">\r\n"
              "        <PARAMETERS />\r\n"
              "    </COMMANDOBJECT>\r\n"
              "</COMMANDLIST>");
}

TEST(CommandList, RoundTripKeepsCommandsAndParametersInOrder) {
    testsupport::ScratchDir dir;
    CCommandList list;
    // The values hold backslashes, spaces, quotes, an ampersand and an apostrophe, so the save
    // must escape them and the load restore them.
    list.Add(Command("SetWallpaper", {{"IMAGE", "C:\\My Pictures\\a b.bmp"}, {"STYLE", "TILE"}, {"BKGCOLOR", "#FF0000"}}));
    list.Add(Command("ClearWallpaper"));
    list.Add(Command("ChangeNow", {{"Z", "\"q\" & 'a'"}}));
    ASSERT_TRUE(list.SaveToXMLFile(dir.File("c.xml")));
    CCommandList back;
    // The stale entry checks that loading replaces the list's contents; if it appended, Describe
    // would begin with "Stale()".
    back.Add(Command("Stale"));
    ASSERT_TRUE(back.LoadFromXMLFile(dir.File("c.xml"))) << back.ErrMsg.Text;
    EXPECT_EQ(Describe(back), Describe(list));
    // Indexes outside 0..Count()-1, on either side, return null.
    EXPECT_EQ(back.ItemAt(-1), nullptr);
    EXPECT_EQ(back.ItemAt(3), nullptr);
}

TEST(CommandList, LoadSkipsBadCommands) {
    CCommandList list;
    ASSERT_TRUE(list.LoadFromXMLString(
        "<COMMANDLIST VERSION=\"1\">"
        "<COMMANDOBJECT COMMAND=\"\"><PARAMETERS /></COMMANDOBJECT>"
        "<COMMANDOBJECT><PARAMETERS /></COMMANDOBJECT>"
        "<COMMANDOBJECT COMMAND=\"Versioned\" Version=\"1\"><PARAMETERS /></COMMANDOBJECT>"
        "<COMMANDOBJECT COMMAND=\"EmptyVersion\" Version=\"\"><PARAMETERS A=\"1\" /></COMMANDOBJECT>"
        "<COMMANDOBJECT COMMAND=\"NoParams\"><OTHER A=\"1\" /><PARAMETERS B=\"2\" /></COMMANDOBJECT>"
        "<commandobject COMMAND=\"LowerCase\" />"
        "<COMMANDOBJECT COMMAND=\"Dup\"><PARAMETERS style=\"a\" STYLE=\"b\" x=\"c\" /></COMMANDOBJECT>"
        "</COMMANDLIST>"));
    // Entries with an empty or missing COMMAND, a non-empty Version, or a lower-case element name
    // are dropped, and an empty Version is accepted. NoParams keeps no parameters although a
    // PARAMETERS element follows OTHER. Of the names differing only in case, the later value wins
    // under the later spelling.
    EXPECT_EQ(Describe(list), "EmptyVersion(A=1,)NoParams()Dup(STYLE=b,x=c,)");
}

TEST(CommandList, LoadCommandFileTellsAnotherProgramsFileFromARefusedCommandFile) {
    testsupport::ScratchDir dir;
    const struct { const char* bytes; CommandFileLoad result; } rows[] = {
        {"<COMMANDLIST VERSION=\"1\"><COMMANDOBJECT COMMAND=\"ChangeNow\" /></COMMANDLIST>", CommandFileLoad::Loaded},
        {"<COMMANDLIST VERSION=\"2\" />", CommandFileLoad::Refused},
        {"<!-- ours --><COMMANDLIST />", CommandFileLoad::Refused},
        {"<commandlist VERSION=\"1\" />", CommandFileLoad::NotACommandFile},
        {"<ImageOptions Version=\"1\" />", CommandFileLoad::NotACommandFile},
        {"not xml at all", CommandFileLoad::NotACommandFile},
        {"", CommandFileLoad::NotACommandFile},
        {nullptr, CommandFileLoad::NotACommandFile},  // no file
    };
    // One list for all rows: what one load saw never colours the next.
    CCommandList list;
    for (const auto& r : rows) {
        const std::string name = dir.File("cmd.xml");
        if (r.bytes)
            dir.Write("cmd.xml", r.bytes);
        else
            classlib::DeleteFile(name);
        list.ErrMsg.SetErrMsg("");
        // A COMMANDLIST root whose VERSION is not 1, or is missing, is Refused. A root with
        // another name or case, text that is not XML, an empty file and a missing file all count
        // as another program's file.
        EXPECT_EQ(list.LoadCommandFile(name), r.result) << (r.bytes ? r.bytes : "(no file)");
        // ErrMsg is cleared before each row, so this checks that only Loaded leaves it empty and
        // every failure, NotACommandFile included, sets a message.
        EXPECT_EQ(list.ErrMsg.Text.empty(), r.result == CommandFileLoad::Loaded) << list.ErrMsg.Text;
    }
    // After the first row loads, none of the failed loads that follow change the list.
    EXPECT_EQ(Describe(list), "ChangeNow()");
}

TEST(CommandList, ACommandOf30000ParametersLoadsWholeAndInOrder) {
    // 29,900 names, then the first 100 again in lower case: those move to the end
    // with their later values.
    std::string file = "<COMMANDLIST VERSION=\"1\">\r\n    <COMMANDOBJECT COMMAND=\"SetWallpaper\">\r\n        <PARAMETERS";
    for (int i = 0; i < 29900; ++i) file += " P" + std::to_string(i) + "=\"v" + std::to_string(i) + "\"";
    for (int i = 0; i < 100; ++i) file += " p" + std::to_string(i) + "=\"w" + std::to_string(i) + "\"";
    file += " />\r\n    </COMMANDOBJECT>\r\n</COMMANDLIST>";
    testsupport::ScratchDir dir;
    dir.Write("big.xml", file);
    CCommandList list;
    ASSERT_TRUE(list.LoadFromXMLFile(dir.File("big.xml"))) << list.ErrMsg.Text;
    ASSERT_EQ(list.Count(), 1);
    const CStringMap& p = list.ItemAt(0)->Parameters;
    // The 100 lower-case names replace their upper-case twins instead of adding to them, so the
    // count stays 29,900.
    ASSERT_EQ(p.Count(), 29900);
    for (int at = 0; at < p.Count(); ++at) {
        const bool moved = at >= 29800;
        // Worked index: at 0 holds P100 (i = 100), at 29800 holds p0 and at 29899 holds p99.
        const int i = moved ? at - 29800 : at + 100;
        ASSERT_EQ(p.NameAt(at), (moved ? "p" : "P") + std::to_string(i));
        ASSERT_EQ(p.ValueAt(at), (moved ? "w" : "v") + std::to_string(i));
    }
    std::string v;
    // Lookup ignores case: P7 finds the entry stored as p7, with its later value w7.
    EXPECT_TRUE(p.Lookup("P7", v));
    EXPECT_EQ(v, "w7");
}

TEST(CommandList, EveryParameterNameThatLoadsSavesToAFileThatLoads) {
    // The parser takes names with bytes from 0x80 up; they are saved as they stand.
    testsupport::ScratchDir dir;
    CCommandList list;
    ASSERT_TRUE(list.LoadFromXMLString(
        "<COMMANDLIST VERSION=\"1\"><COMMANDOBJECT COMMAND=\"SetWallpaper\">"
        "<PARAMETERS X\xB2Y=\"1\" Caf\xE9=\"&#xE9;\" IMAGE=\"a\" /></COMMANDOBJECT></COMMANDLIST>"));
    // The high-byte names pass the save unchanged, and the character reference in the value loads
    // back as the single byte in the expected string.
    ASSERT_TRUE(list.SaveToXMLFile(dir.File("c.xml"))) << list.ErrMsg.Text;
    CCommandList back;
    ASSERT_TRUE(back.LoadFromXMLFile(dir.File("c.xml"))) << back.ErrMsg.Text;
    EXPECT_EQ(Describe(back), "SetWallpaper(X\xB2Y=1,Caf\xE9=\xE9,IMAGE=a,)");

    // A name that no file could hold is refused, and the old file stays.
    CCommandList bad;
    bad.Add(Command("SetWallpaper", {{"a b", "1"}}));
    // A name with a space cannot be written as an XML name, so the save fails.
    EXPECT_FALSE(bad.SaveToXMLFile(dir.File("c.xml")));
    // The message is the method name, " exception:", a newline, then the reason.
    EXPECT_EQ(bad.ErrMsg.Text, "SaveToXMLFile exception:\n\"a b\" cannot be written as an XML name");
    // Reloading shows the failed save left the earlier file as it was.
    ASSERT_TRUE(back.LoadFromXMLFile(dir.File("c.xml")));
    EXPECT_EQ(Describe(back), "SetWallpaper(X\xB2Y=1,Caf\xE9=\xE9,IMAGE=a,)");
}
