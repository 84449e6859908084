// The file and text operations of the persistence base: the load failures, the
// parser's reading of texts, and saves that never lose the old file.
#include "Xmlserialize.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>

#include "Calendaroptions.h"
#include "Emailacntset.h"
#include "Emailchkoptions.h"
#include "Files.h"
#include "Handles.h"
#include "Imageoptions.h"
#include "Imageset.h"
#include "Probe.h"
#include "Proverboptions.h"
#include "Proverbset.h"
#include "ScratchDir.h"
#include "OSError.h"
#include "Processes.h"
#include "Zelvooptions.h"

using probe::CProbe;

TEST(XmlSerialize, LoadFailuresSetTheirTexts) {
    testsupport::ScratchDir dir;
    const struct { const char* name; const char* bytes; const char* error; } cases[] = {
        {"empty", "", "Parse XML error: Error document empty."},
        {"comment", "<!-- nothing -->", "Wrong type of feed in XML."},
        {"case", "<probe Version=\"1\" />", "Wrong type of feed in XML."},
        {"noversion", "<Probe />", "Can't load XML of version: "},
        {"version2", "<Probe Version=\"2\" />", "Can't load XML of version: 2"},
        // A reference the parser would read as a NUL (cutting the text) or as another byte.
        {"zero", "<Probe Version=\"1\">\r\n<Name>abc&#x0;def</Name></Probe>",
         "Parse XML error: Character reference &#x0; on line 2 stands for no character of an 8-bit file"},
        {"wide", "<Probe Version=\"1\"><Name>&#x141;</Name></Probe>",
         "Parse XML error: Character reference &#x141; on line 1 stands for no character of an 8-bit file"},
    };
    for (const auto& c : cases) {
        dir.Write(c.name, c.bytes);
        CProbe p;
        p.Count = 42;
        EXPECT_FALSE(p.LoadFromXMLFile(dir.File(c.name))) << c.name;
        EXPECT_EQ(p.ErrMsg.Text, c.error) << c.name;
        EXPECT_EQ(p.Count, 42) << c.name;
    }
    CProbe p;
    const std::string missing = dir.File("missing.xml");
    EXPECT_FALSE(p.LoadFromXMLFile(missing));
    EXPECT_EQ(p.ErrMsg.Text, "LoadFromXMLFile exception:\nCannot open file " + missing + ": " +
                                 classlib::SystemErrorMessage(ERROR_FILE_NOT_FOUND));

    dir.Write("bad", "<Probe Version=\"1\"><Name>x</Probe>");
    EXPECT_FALSE(p.LoadFromXMLFile(dir.File("bad")));
    EXPECT_EQ(p.ErrMsg.Text.rfind("Parse XML error: ", 0), 0u) << p.ErrMsg.Text;

    // A later success keeps the text of the failure before it.
    dir.Write("good", "<Probe Version=\"1\" />");
    EXPECT_TRUE(p.LoadFromXMLFile(dir.File("good")));
    EXPECT_EQ(p.ErrMsg.Text.rfind("Parse XML error: ", 0), 0u);
}

// A file that is no XML document at all says so, whatever bytes it holds; only a
// file of nothing (or of white space) is an empty document.
TEST(XmlSerialize, AFileOfOtherBytesIsNoXmlDocument) {
    testsupport::ScratchDir dir;
    const char* const binary = "Parse XML error: Not an XML document (binary data).";
    const char* const text = "Parse XML error: Not an XML document (it does not begin with an element).";
    const char* const empty = "Parse XML error: Error document empty.";
    std::string noise;
    for (int i = 0; i < 4096; ++i) noise += static_cast<char>((i * 7919 + 13) & 0xFF);
    const struct { const char* name; std::string bytes; const char* error; } cases[] = {
        {"blank", " \r\n\t \r\n", empty},
        {"noise", noise, binary},
        {"nul first", std::string("\0\0\x01\x02", 4) + "<Probe Version=\"1\" />", binary},
        {"nul after blanks", std::string("  \0garbage", 10), binary},
        {"utf-16", std::string("\xFF\xFE<\0P\0r\0o\0b\0e\0 \0/\0>\0", 20), binary},
        {"control", "\x1B[31mred", binary},
        {"words", "Just some words, not a document.", text},
        {"cut before root", "x<Probe Version=\"1\" />", text},
        {"text, then a NUL and binary", std::string("words\0\x01\x02", 8), binary},
    };
    for (const auto& c : cases) {
        dir.Write("in.xml", c.bytes);
        CProbe p;
        EXPECT_FALSE(p.LoadFromXMLFile(dir.File("in.xml"))) << c.name;
        EXPECT_EQ(p.ErrMsg.Text, c.error) << c.name;
    }
    CProbe s;
    EXPECT_FALSE(s.LoadFromXMLString("plain text"));
    EXPECT_EQ(s.ErrMsg.Text, text);
    EXPECT_FALSE(s.LoadFromXMLString(""));
    EXPECT_EQ(s.ErrMsg.Text, empty);
    // What ends at a NUL after a whole document still loads.
    dir.Write("tail.xml", "<Probe Version=\"1\" />" + std::string("\0\x01\x02", 3));
    EXPECT_TRUE(s.LoadFromXMLFile(dir.File("tail.xml"))) << s.ErrMsg.Text;
}

// A file that another program holds open without sharing: the system's reason.
TEST(XmlSerialize, AFileHeldByAnotherProgramSaysWhy) {
    testsupport::ScratchDir dir;
    dir.Write("held.xml", "<Probe Version=\"1\" />");
    const std::string file = dir.File("held.xml");
    classlib::FileHandle held(
        CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    ASSERT_TRUE(held);
    CProbe p;
    EXPECT_FALSE(p.LoadFromXMLFile(file));
    EXPECT_EQ(p.ErrMsg.Text, "LoadFromXMLFile exception:\nCannot open file " + file + ": " +
                                 classlib::SystemErrorMessage(ERROR_SHARING_VIOLATION));
    held.reset();
    EXPECT_TRUE(p.LoadFromXMLFile(file)) << p.ErrMsg.Text;
}

// Another program that holds the file without sharing it: a hold shorter than a save's
// wait is waited for and the file loads; one that lasts fails after about that wait
// with the system's reason, which tells a read failure. A missing file is not waited for.
TEST(XmlSerialize, AFileHeldByAnotherProcessIsWaitedForWithinABound) {
    testsupport::ScratchDir dir;
    const std::string bytes = "<Probe Version=\"1\"><Count>42</Count></Probe>";
    dir.Write("held.xml", bytes);
    const std::string file = dir.File("held.xml");
    {
        testsupport::FileHolder holder(file, 600);
        ASSERT_TRUE(holder.Holding());
        CProbe p;
        EXPECT_TRUE(p.LoadFromXMLFile(file)) << p.ErrMsg.Text;
        EXPECT_EQ(p.Count, 42);
        EXPECT_EQ(ReadTextFile(file), bytes + "\r\n");
    }
    testsupport::FileHolder holder(file, 60000);
    ASSERT_TRUE(holder.Holding());
    CProbe p;
    const ULONGLONG start = GetTickCount64();
    EXPECT_FALSE(p.LoadFromXMLFile(file));
    const ULONGLONG took = GetTickCount64() - start;
    EXPECT_GE(took, 1500u);
    EXPECT_LT(took, 30000u);  // a hang guard: the wait is about two seconds
    EXPECT_EQ(p.ErrMsg.Text, "LoadFromXMLFile exception:\nCannot open file " + file + ": " +
                                 classlib::SystemErrorMessage(ERROR_SHARING_VIOLATION));
    EXPECT_TRUE(IsFileReadFailure(p.ErrMsg.Text));
    EXPECT_EQ(p.Count, 7);  // as it was
    holder.Release();
    EXPECT_EQ(dir.Read("held.xml"), bytes);

    const ULONGLONG missingStart = GetTickCount64();
    EXPECT_FALSE(p.LoadFromXMLFile(dir.File("missing.xml")));
    EXPECT_LT(GetTickCount64() - missingStart, 1500u);
    EXPECT_TRUE(IsFileReadFailure(p.ErrMsg.Text));
}

// Which failed loads could not read their file: those the class library's open or
// read refused, never a text the loader refused.
TEST(XmlSerialize, ReadFailuresAreToldFromRefusedTexts) {
    const struct { const char* text; bool read; } cases[] = {
        {"LoadFromXMLFile exception:\nCannot open file C:\\a.xml: Sharing violation.", true},
        {"LoadFromXMLFile exception:\nCannot read file C:\\a.xml: Lock violation.", true},
        {"LoadFromXMLFile exception:\nOut of memory", false},
        {"Parse XML error: Error document empty.", false},
        {"Parse XML error: Cannot open file", false},
        {"Wrong type of feed in XML.", false},
        {"Can't load XML of version: 2", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read, IsFileReadFailure(c.text)) << c.text;
}

namespace {

std::string Nested(const char* root, const char* version, int levels) {
    std::string text = std::string("<") + root + " " + version + "=\"1\">";
    for (int i = 0; i < levels; ++i) text += "<a>";
    for (int i = 0; i < levels; ++i) text += "</a>";
    return text + "</" + root + ">";
}

// A file nested far deeper than any of ours (about 40 KB, more than the parser's
// recursion survives on the stack) is refused before it is parsed and stays as it
// is; one just within the limit loads.
template <class T>
void ExpectDeepNestingRefused(const char* root, const char* version = "Version") {
    testsupport::ScratchDir dir;
    const std::string deep = Nested(root, version, 6300);
    dir.Write("deep.xml", deep);
    T o;
    const std::string before = o.SaveToXMLString();
    EXPECT_FALSE(o.LoadFromXMLFile(dir.File("deep.xml"))) << root;
    EXPECT_EQ(o.ErrMsg.Text, "Parse XML error: Elements nested deeper than 256 levels.") << root;
    EXPECT_EQ(o.SaveToXMLString(), before) << root;
    EXPECT_EQ(dir.Read("deep.xml"), deep) << root;
    T p;
    EXPECT_TRUE(p.LoadFromXMLString(Nested(root, version, 255))) << root << ": " << p.ErrMsg.Text;
    EXPECT_FALSE(p.LoadFromXMLString(Nested(root, version, 256))) << root;
}

}  // namespace

TEST(XmlSerialize, EveryLoaderRefusesDeepNestingBeforeParsing) {
    ExpectDeepNestingRefused<CImageOptions>("ImageOptions");
    ExpectDeepNestingRefused<CProverbOptions>("ProverbOptions");
    ExpectDeepNestingRefused<CCalendarOptions>("CalendarOptions");
    ExpectDeepNestingRefused<CEmailChkOptions>("EmailChkOptions");
    ExpectDeepNestingRefused<CZelvoOptions>("ZelvoOptions");
    ExpectDeepNestingRefused<CImageSet>("ImageSet");
    ExpectDeepNestingRefused<CProverbSet>("ProverbSet");
    ExpectDeepNestingRefused<CEmailAcntSet>("EmailAcntSet");
}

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
    for (unsigned char c : bytes) EXPECT_TRUE((c >= 0x20 && c < 0x7F) || c == '\r' || c == '\n');
    CProbe q;
    ASSERT_TRUE(q.LoadFromXMLFile(dir.File("p.xml")));
    // Element texts are condensed; references survive because they are decoded after.
    EXPECT_EQ(q.Name, "two blanks \xE9\r\nlineA <&>");
}

namespace {

// Every refused save names its cause after the common prefix, whatever the error
// text held before.
void ExpectSaveRefused(CProbe& p, const std::string& fileName, const std::string& reason = "") {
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

TEST(XmlSerialize, SaveNeverLosesTheOldFileAndSaysWhy) {
    testsupport::ScratchDir dir;
    CProbe p;
    ExpectSaveRefused(p, dir.File("no such folder\\p.xml"));

    ASSERT_TRUE(p.SaveToXMLFile(dir.File("p.xml")));
    const std::string saved = dir.Read("p.xml");
    // A target that another program holds open cannot be replaced and keeps its bytes.
    HANDLE held = CreateFileA(dir.File("p.xml").c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    p.Name = "changed";
    ExpectSaveRefused(p, dir.File("p.xml"));
    CloseHandle(held);
    EXPECT_EQ(dir.Read("p.xml"), saved);
    // A read-only target does not open for writing: refused alike, also where moving
    // a file over it would replace it (Wine).
    ASSERT_TRUE(SetFileAttributesA(dir.File("p.xml").c_str(), FILE_ATTRIBUTE_READONLY));
    ExpectSaveRefused(p, dir.File("p.xml"), classlib::SystemErrorMessage(ERROR_ACCESS_DENIED));
    SetFileAttributesA(dir.File("p.xml").c_str(), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(dir.Read("p.xml"), saved);
    // A folder where the file should be stays a folder, with what it holds.
    ASSERT_TRUE(CreateDirectoryA(dir.File("folder.xml").c_str(), nullptr));
    dir.Write("folder.xml\\inside", "x");
    ExpectSaveRefused(p, dir.File("folder.xml"), classlib::kFolderInPlaceText);
    EXPECT_EQ(dir.Read("folder.xml\\inside"), "x");
    ASSERT_TRUE(CreateDirectoryA(dir.File("empty.xml").c_str(), nullptr));
    ExpectSaveRefused(p, dir.File("empty.xml"), classlib::kFolderInPlaceText);
    EXPECT_TRUE(GetFileAttributesA(dir.File("empty.xml").c_str()) & FILE_ATTRIBUTE_DIRECTORY);
    // No temporary file is left behind.
    WIN32_FIND_DATAA fd;
    HANDLE h = FindFirstFileA(dir.File("*").c_str(), &fd);
    int files = 0;
    do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++files;
    } while (FindNextFileA(h, &fd));
    FindClose(h);
    EXPECT_EQ(files, 1);
}

// On a full disk and on a read-only one (made by scripts/small-disks.sh, which the
// test command runs) a save fails, says why and leaves the old file and no temporary.
TEST(XmlSerialize, SavesOnAFullOrReadOnlyDiskSayWhy) {
    const char* full = std::getenv("ZELVO_FULL_DISK_DIR");
    const char* readOnly = std::getenv("ZELVO_READONLY_DISK_DIR");
    if (!full || !readOnly) GTEST_SKIP() << "no small disks: run through scripts/test.sh or scripts/small-disks.sh";
    const std::string fullDisk = full, readOnlyDisk = readOnly;
    const struct { std::string file, reason; } cases[] = {
        {fullDisk + "kept.xml", "Not every byte could be written (disk full?)"},
        {fullDisk + "new.xml", "Not every byte could be written (disk full?)"},
        {readOnlyDisk + "kept.xml", ""},
        {readOnlyDisk + "new.xml", ""},
    };
    for (const auto& c : cases) {
        CProbe p;
        p.Name = std::string(200000, 'x');  // more than the full disk holds
        ExpectSaveRefused(p, c.file, c.reason);
    }
    for (const std::string& disk : {fullDisk, readOnlyDisk}) {
        EXPECT_EQ(classlib::ReadFileBytes(disk + "kept.xml"), "<kept />") << disk;
        EXPECT_FALSE(classlib::FileExists(disk + "new.xml")) << disk;
        WIN32_FIND_DATAA fd;
        HANDLE h = FindFirstFileA((disk + "~zx*").c_str(), &fd);
        EXPECT_EQ(h, INVALID_HANDLE_VALUE) << "a temporary left on " << disk;
        if (h != INVALID_HANDLE_VALUE) FindClose(h);
    }
}

TEST(XmlSerialize, ReadTextFileJoinsLinesWithCrLf) {
    testsupport::ScratchDir dir;
    dir.Write("t", "a\nb\r\nc\rd");
    EXPECT_EQ(ReadTextFile(dir.File("t")), "a\r\nb\r\nc\r\nd\r\n");
}

// A file whose lines all end in CR LF is taken as it stands; every other form is
// joined again, and a NUL ends the text.
TEST(XmlSerialize, ReadTextFileOfEachLineForm) {
    testsupport::ScratchDir dir;
    const struct {
        std::string bytes, text;
    } cases[] = {
        {"", ""},
        {"x", "x\r\n"},
        {"\r\n", "\r\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
        {"a\r\nb", "a\r\nb\r\n"},
        {"a\r\n\r\n\r\n", "a\r\n\r\n\r\n"},
        {"a\r", "a\r\n"},
        {"a\n", "a\r\n"},
        {"a\r\nb\nc", "a\r\nb\r\nc\r\n"},
        {"a\r\nb\rc\r\n", "a\r\nb\r\nc\r\n"},
        {"a\r\r\n", "a\r\n\r\n"},
        {"\n\r", "\r\n\r\n"},
        {std::string("a\r\nb\0c\r\n", 8), "a\r\nb\r\n"},
        {std::string("\0\r\n", 3), ""},
    };
    for (const auto& c : cases) {
        dir.Write("t", c.bytes);
        EXPECT_EQ(c.text, ReadTextFile(dir.File("t"))) << testing::PrintToString(c.bytes);
    }
    // A list loads alike with its last line end and without.
    for (const char* end : {"", "\r\n", "\n"}) {
        dir.Write("s.ims", std::string("<ImageSet Version=\"1\">\r\n<ImageRec ImageFileName=\"a.bmp\" />\r\n"
                                       "<ImageRec ImageFileName=\"b.bmp\" /></ImageSet>") + end);
        CImageSet set;
        ASSERT_TRUE(set.LoadFromXMLFile(dir.File("s.ims"))) << set.ErrMsg.Text;
        ASSERT_EQ(2, set.Count());
        EXPECT_EQ("b.bmp", set.ItemAt(1)->ImageFileName);
    }
}

namespace {

// A file that loads, saved, loaded again and saved again: the second load gives what
// the first gave and the two saves are the same. "" when it holds, else what broke;
// "refused" when the file does not load at all.
template <class Set>
std::string RoundTrip(const testsupport::ScratchDir& dir, const std::string& bytes,
                      std::string (*describe)(const Set&)) {
    dir.Write("in.xml", bytes);
    Set first, second;
    if (!first.LoadFromXMLFile(dir.File("in.xml"))) return "refused";
    if (!first.SaveToXMLFile(dir.File("once.xml"))) return "first save: " + first.ErrMsg.Text;
    if (!second.LoadFromXMLFile(dir.File("once.xml"))) return "the saved file does not load: " + second.ErrMsg.Text;
    if (describe(second) != describe(first)) return "loads as " + describe(second) + ", not " + describe(first);
    if (!second.SaveToXMLFile(dir.File("twice.xml"))) return "second save: " + second.ErrMsg.Text;
    return dir.Read("once.xml") == dir.Read("twice.xml") ? "" : "saved again, the file differs";
}

std::string ImageNames(const CImageSet& set) {
    std::string names;
    for (int i = 0; i < set.Count(); ++i) names += "[" + set.ItemAt(i)->ImageFileName + "]";
    return names;
}

std::string Proverbs(const CProverbSet& set) {
    std::string all;
    for (int i = 0; i < set.Count(); ++i) all += "[" + set.ItemAt(i)->Text + "|" + set.ItemAt(i)->Origin + "]";
    return all;
}

}  // namespace

// Small files of markup where it opens nothing, or where it does, around references
// of every reading: each file either is refused or saves to a file that loads to the
// same records and saves the same again.
TEST(XmlSerialize, AFileThatLoadsSavesToOneThatLoadsTheSame) {
    testsupport::ScratchDir dir;
    const struct {
        const char* value;
        bool loads;
    } values[] = {
        {"a<!--b&#x;c", false},
        {"a<!--b&#x41;c", true},
        {"a<![CDATA[b&#0;]]>c", false},
        {"<?pi &#x00; ?>", false},
        {"<!DOCTYPE &#x100; >", false},
        {"-->&#x0;", false},
        {"&lt;!--&#x0;--&gt;", false},
        {"&amp;#x0;", true},
        {"&amp;#x41;", true},
        {"&#x26;#x0;", true},
        {"a>b<c&#xE9;", true},
    };
    for (const auto& v : values) {
        SCOPED_TRACE(v.value);
        for (const char quote : {'"', '\''}) {
            const std::string q(1, quote);
            const std::string image = "<ImageSet Version=\"1\"><ImageRec ImageFileName=" + q + v.value + q + " /></ImageSet>";
            EXPECT_EQ(RoundTrip<CImageSet>(dir, image, ImageNames), v.loads ? "" : "refused") << image;
        }
        // In a text, markup opens where it stands; only a text of none is read whole.
        if (std::string(v.value).find('<') == std::string::npos) {
            const std::string proverb = std::string("<ProverbSet Version=\"1\"><ProverbRec><Text>") + v.value +
                                        "</Text><Origin>o</Origin></ProverbRec></ProverbSet>";
            EXPECT_EQ(RoundTrip<CProverbSet>(dir, proverb, Proverbs), v.loads ? "" : "refused") << proverb;
        }
    }
    // Markup in a text that the parser reads as markup, and references after it.
    for (const char* text : {"a<!-- &#x0; -->b", "a<![CDATA[&#0;]]>b", "a<?pi > b", "a<!x > &#x41;"}) {
        SCOPED_TRACE(text);
        const std::string proverb = std::string("<ProverbSet Version=\"1\"><ProverbRec><Text>") + text +
                                    "</Text><Origin>o</Origin></ProverbRec></ProverbSet>";
        EXPECT_EQ(RoundTrip<CProverbSet>(dir, proverb, Proverbs), "") << proverb;
    }
}
