// The command file: its exact form, its round trip and the load failures.
#include <gtest/gtest.h>
#include <windows.h>

#include "Commandlist.h"
#include "Files.h"
#include "ScratchDir.h"

namespace {
CCommandObject Command(const std::string& name, std::initializer_list<std::pair<const char*, const char*>> params = {}) {
    CCommandObject c;
    c.SetCommand(name);
    for (const auto& p : params) c.Parameters.SetValue(p.first, p.second);
    return c;
}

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
    list.Add(Command("SetWallpaper", {{"IMAGE", "C:\\My Pictures\\a b.bmp"}, {"STYLE", "TILE"}, {"BKGCOLOR", "#FF0000"}}));
    list.Add(Command("ClearWallpaper"));
    list.Add(Command("ChangeNow", {{"Z", "\"q\" & 'a'"}}));
    ASSERT_TRUE(list.SaveToXMLFile(dir.File("c.xml")));
    CCommandList back;
    back.Add(Command("Stale"));
    ASSERT_TRUE(back.LoadFromXMLFile(dir.File("c.xml"))) << back.ErrMsg.Text;
    EXPECT_EQ(Describe(back), Describe(list));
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
        EXPECT_EQ(list.LoadCommandFile(name), r.result) << (r.bytes ? r.bytes : "(no file)");
        EXPECT_EQ(list.ErrMsg.Text.empty(), r.result == CommandFileLoad::Loaded) << list.ErrMsg.Text;
    }
    EXPECT_EQ(Describe(list), "ChangeNow()");
}
