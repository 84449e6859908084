// The default file of every option, schedule and effect class byte for byte, the
// defaults restored into a changed object, and Assign.
#include <gtest/gtest.h>
#include <tinyxml.h>

#include <sstream>
#include <vector>

#include "Mutated.h"
#include "Roundtrip.h"
#include "ScratchDir.h"
#include "Strings.h"
#include "Xmlprinter.h"

namespace {

// Each specialization gives the exact bytes that a default-constructed object of that class saves:
// four-space indents, CRLF line ends and no line end after the root's closing tag.
template <class T>
struct Golden;

template <>
struct Golden<CTimePeriod> {
    static std::string Bytes() { return "<TimePeriod Amount=\"1\" Unit=\"SECOND\" />"; }
};
template <>
struct Golden<CSpecifiedDay> {
    static std::string Bytes() { return "<SpecifiedDay Unit=\"WEEK\" DayCount=\"1\" />"; }
};
template <>
struct Golden<CChangeFrequency> {
    static std::string Bytes() {
        return "<ChangeFrequency Type=\"STARTUP\">\r\n"
               "    <TimePeriod Amount=\"1\" Unit=\"SECOND\" />\r\n"
               "    <SpecifiedDay Unit=\"WEEK\" DayCount=\"1\" />\r\n"
               "</ChangeFrequency>";
    }
};
template <>
struct Golden<CShadowEffect> {
    // The saved default colour is 000000, while a shadow element without a colour loads as FFFFFF.
    // The default file must therefore state the colour to restore black.
    static std::string Bytes() { return "<ShadowEffect ShadowDistance=\"2\" ShadowColor=\"000000\" />"; }
};
template <>
struct Golden<CBlendEffect> {
    static std::string Bytes() { return "<BlendEffect Alpha=\"180\" Transparent=\"False\" />"; }
};
template <>
struct Golden<CProverbEffect> {
    static std::string Bytes() {
        return "<ProverbEffect Type=\"SHADOW\">\r\n"
               "    <ShadowEffect ShadowDistance=\"2\" ShadowColor=\"000000\" />\r\n"
               "</ProverbEffect>";
    }
};
template <>
struct Golden<CCalendarEffect> {
    static std::string Bytes() {
        return "<CalendarEffect Type=\"BLEND\">\r\n"
               "    <ShadowEffect ShadowDistance=\"2\" ShadowColor=\"000000\" />\r\n"
               "    <BlendEffect Alpha=\"180\" Transparent=\"False\" />\r\n"
               "</CalendarEffect>";
    }
};
template <>
struct Golden<CImageOptions> {
    // The default image folder comes from the running system, XML-encoded as element text, so this
    // expected file is built at run time rather than being a constant.
    static std::string Bytes() {
        return "<ImageOptions Version=\"1\">\r\n"
               "    <SchemeName>Default</SchemeName>\r\n"
               "    <WallpaperStyle>AUTO</WallpaperStyle>\r\n"
               "    <BkgColor>0080C0</BkgColor>\r\n"
               "    <ChangeOrder>SEQUENTIAL</ChangeOrder>\r\n"
               "    <DefaultImageFolder>" +
               xmlprint::EncodeText(CImageOptions::GetDefaultImageFolder()) +
               "</DefaultImageFolder>\r\n"
               "    <EnableGrayScale>False</EnableGrayScale>\r\n"
               "    <GlassPaneName>Rnd - Navy</GlassPaneName>\r\n"
               "    <Alpha>80</Alpha>\r\n"
               "    <ChangeFrequency Type=\"STARTUP\">\r\n"
               "        <TimePeriod Amount=\"1\" Unit=\"DAY\" />\r\n"
               "        <SpecifiedDay Unit=\"WEEK\" DayCount=\"1\" />\r\n"
               "    </ChangeFrequency>\r\n"
               "</ImageOptions>";
    }
};
template <>
struct Golden<CProverbOptions> {
    static std::string Bytes() {
        return "<ProverbOptions Version=\"1\">\r\n"
               "    <SchemeName>Default</SchemeName>\r\n"
               "    <AntiAlias>True</AntiAlias>\r\n"
               "    <ShowOrigin>True</ShowOrigin>\r\n"
               "    <Position>RIGHTTOP</Position>\r\n"
               "    <RectWidth>440</RectWidth>\r\n"
               "    <Margin>6</Margin>\r\n"
               "    <ReservedBottomMargin>30</ReservedBottomMargin>\r\n"
               "    <TextFont>&quot;Comic Sans MS&quot;, 16, [Bold], [clYellow]</TextFont>\r\n"
               "    <OriginFont>&quot;Comic Sans MS&quot;, 11, [Bold|Italic], [clAqua]</OriginFont>\r\n"
               "    <TextAlignment>CENTER</TextAlignment>\r\n"
               "    <OriginAlignment>RIGHT</OriginAlignment>\r\n"
               "    <ChangeOrder>SEQUENTIAL</ChangeOrder>\r\n"
               "    <ProverbEffect Type=\"SHADOW\">\r\n"
               "        <ShadowEffect ShadowDistance=\"2\" ShadowColor=\"000000\" />\r\n"
               "    </ProverbEffect>\r\n"
               "    <ChangeFrequency Type=\"SAMEASIMAGE\">\r\n"
               "        <TimePeriod Amount=\"1\" Unit=\"DAY\" />\r\n"
               "        <SpecifiedDay Unit=\"WEEK\" DayCount=\"1\" />\r\n"
               "    </ChangeFrequency>\r\n"
               "</ProverbOptions>";
    }
};
template <>
struct Golden<CCalendarOptions> {
    static std::string Bytes() {
        return "<CalendarOptions Version=\"1\">\r\n"
               "    <TextFont>&quot;MS Sans Serif&quot;, 8, [], [clBlack]</TextFont>\r\n"
               "    <MonthBkgColor>FFFF00</MonthBkgColor>\r\n"
               "    <TextColor>000000</TextColor>\r\n"
               "    <TitleBkgColor>000080</TitleBkgColor>\r\n"
               "    <TitleTextColor>FFFFFF</TitleTextColor>\r\n"
               "    <TrailingTextColor>C0C0C0</TrailingTextColor>\r\n"
               "    <ShowWeekNumber>False</ShowWeekNumber>\r\n"
               "    <ShowToday>True</ShowToday>\r\n"
               "    <ShowTodayCircle>True</ShowTodayCircle>\r\n"
               "    <Position>RIGHTBOTTOM</Position>\r\n"
               "    <Margin>6</Margin>\r\n"
               "    <ReservedBottomMargin>30</ReservedBottomMargin>\r\n"
               "    <CalendarEffect Type=\"BLEND\">\r\n"
               "        <ShadowEffect ShadowDistance=\"2\" ShadowColor=\"000000\" />\r\n"
               "        <BlendEffect Alpha=\"180\" Transparent=\"False\" />\r\n"
               "    </CalendarEffect>\r\n"
               "</CalendarOptions>";
    }
};
template <>
struct Golden<CEmailChkOptions> {
    static std::string Bytes() {
        return "<EmailChkOptions Version=\"1\">\r\n"
               "    <TimeOut>60</TimeOut>\r\n"
               "    <CheckMethod>CHECKACT</CheckMethod>\r\n"
               "    <SpecifiedProgram></SpecifiedProgram>\r\n"
               "    <SoundName>YouHaveMail</SoundName>\r\n"
               "    <EnableLaunchDefaultEmailClient>True</EnableLaunchDefaultEmailClient>\r\n"
               "    <EnableLaunchSpecifiedProgram>False</EnableLaunchSpecifiedProgram>\r\n"
               "    <EnablePlaySound>True</EnablePlaySound>\r\n"
               "    <EnablePopupMessageDialog>False</EnablePopupMessageDialog>\r\n"
               "</EmailChkOptions>";
    }
};
template <>
struct Golden<CZelvoOptions> {
    static std::string Bytes() {
        // ScrWaitTime is a bare start tag that only wraps its TimePeriod. HoldsAValue counts the
        // wrapper line as holding no value.
        return "<ZelvoOptions Version=\"1\">\r\n"
               "    <EnableWallpaperChanger>True</EnableWallpaperChanger>\r\n"
               "    <EnableProverbRender>True</EnableProverbRender>\r\n"
               "    <EnableCalendarRender>True</EnableCalendarRender>\r\n"
               "    <EnableEmailChecker>True</EnableEmailChecker>\r\n"
               "    <EnableDesktopOptions>True</EnableDesktopOptions>\r\n"
               "    <HideDesktopIcons>False</HideDesktopIcons>\r\n"
               "    <EnableDesktop>True</EnableDesktop>\r\n"
               "    <IconTextForColor>FFFFFF</IconTextForColor>\r\n"
               "    <IconTextBkgColor>0080C0</IconTextBkgColor>\r\n"
               "    <TransparentIconText>True</TransparentIconText>\r\n"
               "    <HideChangerOnRun>True</HideChangerOnRun>\r\n"
               "    <HideWhenCheckEmail>True</HideWhenCheckEmail>\r\n"
               "    <MinimizeAllWhenPreview>True</MinimizeAllWhenPreview>\r\n"
               "    <ShowFlyHint>True</ShowFlyHint>\r\n"
               "    <ScrWaitTime>\r\n"
               "        <TimePeriod Amount=\"8\" Unit=\"SECOND\" />\r\n"
               "    </ScrWaitTime>\r\n"
               "    <ScrTransitionEffectSwitches>111111111111111</ScrTransitionEffectSwitches>\r\n"
               "</ZelvoOptions>";
    }
};

// getline splits only at '\n', so each line keeps its trailing '\r'. The last line is taken even
// without a line end.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// End tags, bare start tags and the root's start tag carry no value of their own.
bool HoldsAValue(const std::string& line) {
    const std::string t = classlib::Trim(line);
    // rfind with position 0 tests whether the trimmed line starts with "</".
    const bool endTag = t.rfind("</", 0) == 0;
    // A line counts as a bare start tag when it has no space and no "</", as with "<ScrWaitTime>".
    // "<Margin>6</Margin>" contains "</", so it holds a value.
    const bool bareStart = t.find(' ') == std::string::npos && t.find("</") == std::string::npos;
    // Thirteen is the length of ` Version="1">`. Roots without a version, such as
    // `<ChangeFrequency Type="STARTUP">`, do hold a value (their Type).
    const bool root = t.size() > 13 && t.compare(t.size() - 13, 13, " Version=\"1\">") == 0;
    return !endTag && !bareStart && !root;
}

using roundtrip::SavedForm;

template <class T>
class OptionFile : public ::testing::Test {};

using Classes = ::testing::Types<CTimePeriod, CSpecifiedDay, CChangeFrequency, CShadowEffect, CBlendEffect,
                                 CProverbEffect, CCalendarEffect, CImageOptions, CProverbOptions,
                                 CCalendarOptions, CEmailChkOptions, CZelvoOptions>;
// Every TYPED_TEST on OptionFile runs once for each of the twelve classes listed.
TYPED_TEST_SUITE(OptionFile, Classes);

TYPED_TEST(OptionFile, DefaultFileByteForByte) {
    testsupport::ScratchDir dir;
    TypeParam fresh;
    ASSERT_TRUE(fresh.SaveToXMLFile(dir.File("o.xml")));
    // The file saved by a fresh object must match the expected bytes exactly, line ends and
    // indentation included.
    EXPECT_EQ(dir.Read("o.xml"), Golden<TypeParam>::Bytes());
}

TYPED_TEST(OptionFile, DefaultsRestoreEveryMemberOfAChangedObject) {
    testsupport::ScratchDir dir;
    dir.Write("o.xml", Golden<TypeParam>::Bytes());

    // The change reaches every member: each line that holds a value differs.
    const TypeParam changed = mutated::Made<TypeParam>();
    const auto golden = Lines(Golden<TypeParam>::Bytes()), other = Lines(SavedForm(changed));
    // Both saves must have the same number of lines, so line i in one is the same member as line i
    // in the other.
    ASSERT_EQ(golden.size(), other.size());
    for (size_t i = 0; i < golden.size(); ++i)
        if (HoldsAValue(golden[i])) {
            EXPECT_NE(golden[i], other[i]);
        }

    // Loading the default file into a changed object must overwrite every member, so its save
    // becomes the expected default bytes again.
    TypeParam loaded = mutated::Made<TypeParam>();
    ASSERT_TRUE(loaded.LoadFromXMLFile(dir.File("o.xml"))) << loaded.ErrMsg.Text;
    EXPECT_EQ(SavedForm(loaded), Golden<TypeParam>::Bytes());

    TypeParam reset = mutated::Made<TypeParam>();
    // ResetToDefault on a changed object must give the same state as a fresh object.
    reset.ResetToDefault();
    EXPECT_EQ(SavedForm(reset), Golden<TypeParam>::Bytes());
}

TYPED_TEST(OptionFile, AssignCopiesEveryMemberButNotTheErrorText) {
    TypeParam source = mutated::Made<TypeParam>();
    source.ErrMsg.SetErrMsg("theirs");
    TypeParam target;
    target.ErrMsg.SetErrMsg("mine");
    // Assign copies all saved members, but the target keeps its own error text "mine".
    target.Assign(source);
    EXPECT_EQ(SavedForm(target), SavedForm(source));
    EXPECT_EQ(target.ErrMsg.Text, "mine");
    // Self-assignment must leave the copied members intact.
    target.Assign(target);
    EXPECT_EQ(SavedForm(target), SavedForm(source));
}

TYPED_TEST(OptionFile, RefusedRootOrVersionChangesNothing) {
    const std::string golden = Golden<TypeParam>::Bytes();
    // The root name ends at the first space or '>'. For example, "<TimePeriod Amount=…" gives
    // nameEnd = 11 and the name "TimePeriod".
    const size_t nameEnd = golden.find_first_of(" >");
    const std::string name = golden.substr(1, nameEnd - 1);
    std::string lowerRoot = golden;
    // Lowers the first letter of the root name, for example 'T' to 't'. This relies on each
    // expected root starting with an ASCII capital.
    lowerRoot[1] = static_cast<char>(lowerRoot[1] - 'A' + 'a');
    const size_t endTag = lowerRoot.rfind("</" + name + ">");
    // Changes the closing root tag the same way so the XML stays well formed and only the root
    // name's case is wrong. Roots with no closing tag (self-closing) find npos and are left alone.
    if (endTag != std::string::npos) lowerRoot[endTag + 2] = lowerRoot[1];
    std::string otherVersion = golden;
    std::string versionError;
    // Versioned roots have the 12 characters ` Version="1"` replaced by ` Version="2"`, keeping
    // the '>'. Roots that carry no version get ` Version="1"` inserted, and that version must also
    // be refused.
    if (golden.compare(nameEnd, 13, " Version=\"1\">") == 0) {
        otherVersion.replace(nameEnd, 12, " Version=\"2\"");
        versionError = "Can't load XML of version: 2";
    } else {
        otherVersion.insert(nameEnd, " Version=\"1\"");
        versionError = "Can't load XML of version: 1";
    }
    const struct {
        std::string xml, error;
    } cases[] = {{lowerRoot, "Wrong type of feed in XML."}, {otherVersion, versionError}};
    for (const auto& c : cases) {
        TypeParam o = mutated::Made<TypeParam>();
        // A refused load must leave every member of the changed object as it was, and must set the
        // exact error text.
        const std::string before = SavedForm(o);
        EXPECT_FALSE(o.LoadFromXMLString(c.xml)) << c.xml;
        EXPECT_EQ(o.ErrMsg.Text, c.error) << c.xml;
        EXPECT_EQ(SavedForm(o), before) << c.xml;
    }
}

}  // namespace

// Every file made from a class's defaults and from a changed object by changing its
// members one by one (values of every kind, escaped texts and references, empty,
// missing, repeated and renamed members, stray elements, texts and comments) either
// is refused or comes back the same from a save and a load.
namespace {

// Each class starts from two files: the save of a default object and the save of a changed one.
template <class T>
std::vector<std::string> Seeds() {
    return {roundtrip::SavedForm(T()), roundtrip::SavedForm(mutated::Made<T>())};
}
// The record classes are seeded from constructed records, a filled one and an empty or default
// one, instead of the generic pair.
template <>
std::vector<std::string> Seeds<CImageRec>() {
    return {roundtrip::SavedForm(CImageRec("images\\Aurora.jpg")), roundtrip::SavedForm(CImageRec(""))};
}
template <>
std::vector<std::string> Seeds<CProverbRec>() {
    return {roundtrip::SavedForm(CProverbRec("Fall seven times, stand up eight.", "Japanese proverb")),
            roundtrip::SavedForm(CProverbRec())};
}
template <>
std::vector<std::string> Seeds<CEmailAcntRec>() {
    CEmailAcntRec fresh;
    // The second seed is the save of a default-constructed account after ResetToDefault.
    fresh.ResetToDefault();
    return {roundtrip::SavedForm(CEmailAcntRec("Home", "pop.example.invalid", "me", "s3cret pass", 995, false)),
            roundtrip::SavedForm(fresh)};
}

template <class T>
class RoundTrip : public ::testing::Test {};

using TableClasses = ::testing::Types<CTimePeriod, CSpecifiedDay, CChangeFrequency, CShadowEffect, CBlendEffect,
                                      CProverbEffect, CCalendarEffect, CImageOptions, CProverbOptions,
                                      CCalendarOptions, CEmailChkOptions, CZelvoOptions, CImageRec, CProverbRec,
                                      CEmailAcntRec>;
// RoundTrip covers the twelve option classes plus the three record classes.
TYPED_TEST_SUITE(RoundTrip, TableClasses);

}  // namespace

TYPED_TEST(RoundTrip, MutatedFilesThatLoadSaveToFilesThatLoadTheSame) {
    const std::vector<std::string> seeds = Seeds<TypeParam>();
    std::set<std::string> touched;
    const int files = 400;
    // Of the 400 changed files made from the seeds, the returned count must exceed 200. touched
    // gathers the names of the members that the changes reached.
    EXPECT_GT(roundtrip::ExpectRoundTrips<TypeParam>(seeds, files, &touched), files / 2) << "most changed files still load";
    // Every member named in the first seed must have been changed by at least one of the files.
    for (const std::string& member : roundtrip::MembersIn(seeds[0])) EXPECT_TRUE(touched.count(member)) << member;
}
