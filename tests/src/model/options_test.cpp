// The five option files: one hostile file each (every member bad, unknown and
// repeated children, names in another case, inner versions), loaded into an
// object whose members were all changed; fonts; the screen saver's wait time.
#include <gtest/gtest.h>

#include "Mutated.h"
#include "ScratchDir.h"
#include "Xfonts.h"

using classlib::TFont;
using classlib::TFontStyles;

namespace {

// Starts from mutated::Made<T>(), wraps the body in the root element with Version="1" and loads
// it. A failed load is recorded with its error text but does not stop the test, and the object is
// returned either way, so the member checks after it still run and show what went wrong.
template <class T>
T LoadedFromChanged(const std::string& body, const char* root) {
    T o = mutated::Made<T>();
    const std::string xml = std::string("<") + root + " Version=\"1\">" + body + "</" + root + ">";
    EXPECT_TRUE(o.LoadFromXMLString(xml)) << o.ErrMsg.Text;
    return o;
}

// Gives a font's text form so a whole font can be compared as one string, for example
// "\"Verdana\", 9, [Italic], [clRed]".
std::string FontText(const TFont& f) { return FontToString(f, true); }

// Each child is wrong in its own way: empty, in another case, repeated, out of range, not a
// number, carrying an inner Version, or unknown. Each expectation below pins down what the loader
// makes of that child.
TEST(OptionHostileFiles, ImageOptions) {
    const auto o = LoadedFromChanged<CImageOptions>(
        "<SchemeName></SchemeName>"
        "<WALLPAPERSTYLE>bestfit</WALLPAPERSTYLE><WallpaperStyle>CENTRE</WallpaperStyle>"
        "<BkgColor>12345</BkgColor>"
        "<changeorder>SHUFFLE</changeorder>"
        "<DefaultImageFolder />"
        "<EnableGrayScale>maybe</EnableGrayScale>"
        "<GlassPaneName Version=\"2\">  two  blanks </GlassPaneName>"
        "<Alpha>300</Alpha><Unknown>x</Unknown><Alpha>abc</Alpha>"
        "<ChangeFrequency Version=\"1\" Type=\"PERIODICAL\" />",
        "ImageOptions");
    // An untouched copy of the changed object, so members that must keep their changed value can
    // be compared with it through their saved form.
    const CImageOptions changed = mutated::Made<CImageOptions>();
    EXPECT_EQ(o.SchemeName, "Default");
    EXPECT_EQ(o.WallpaperStyle.Value, CWallpaperStyleEx::wsBestFit);
    EXPECT_EQ(o.BkgColor, classlib::clWhite);
    EXPECT_EQ(o.ChangeOrder.Value, CChangeOrder::coRandom);
    EXPECT_EQ(o.DefaultImageFolder, CImageOptions::GetDefaultImageFolder());
    EXPECT_FALSE(o.EnableGrayScale);
    // The inner Version="2" does not stop the text from being read. The runs of blanks are
    // condensed, so "  two  blanks " becomes "two blanks".
    EXPECT_EQ(o.GlassPaneName, "two blanks");
    // Neither 300 nor "abc" is taken, and the unknown element between them changes nothing: the
    // expected value is 80.
    EXPECT_EQ(o.Alpha, 80);
    // The inner element with Version="1" and Type="PERIODICAL" leaves the changed frequency
    // exactly as it was.
    EXPECT_EQ(o.ChangeFrequency.SaveToXMLString(), changed.ChangeFrequency.SaveToXMLString());

    // Red written first; "(None)" and an empty pane name go through as texts.
    const auto p = LoadedFromChanged<CImageOptions>(
        "<BkgColor>FF0000</BkgColor><GlassPaneName>(None)</GlassPaneName>"
        "<ChangeFrequency Type=\"periodical\" />",
        "ImageOptions");
    // The text "FF0000" lands as 0x000000FF, with red in the low byte. In the same way, "00FF00"
    // becomes 0x0000FF00 in the calendar test.
    EXPECT_EQ(p.BkgColor, 0x000000FF);
    EXPECT_EQ(p.GlassPaneName, "(None)");
    EXPECT_EQ(p.ChangeFrequency.Type, CChangeFrequency::cfPeriodical);
    // An empty pane name is saved as an empty element rather than being left out.
    CImageOptions empty;
    empty.GlassPaneName = "";
    EXPECT_NE(empty.SaveToXMLString().find("<GlassPaneName></GlassPaneName>"), std::string::npos);
    CImageOptions back = mutated::Made<CImageOptions>();
    // Loading that saved text into a changed object does not carry the empty name back: the name
    // expected afterwards is "Rnd - Navy".
    ASSERT_TRUE(back.LoadFromXMLString(empty.SaveToXMLString()));
    EXPECT_EQ(back.GlassPaneName, "Rnd - Navy");
}

// Two AntiAlias elements ("False", then "yes") end as true. "12a" is not taken as 12, and
// 2147483648, one past the largest int, does not wrap. "$1F" is not read as hex 31.
TEST(OptionHostileFiles, ProverbOptions) {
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
    // Kept for comparing the effect and the frequency, which must stay as they were changed.
    const CProverbOptions changed = mutated::Made<CProverbOptions>();
    EXPECT_EQ(o.SchemeName, "Default");
    EXPECT_TRUE(o.AntiAlias);
    EXPECT_TRUE(o.ShowOrigin);
    EXPECT_EQ(o.Position.Value, CSquarePosition::spLeftBottom);
    EXPECT_EQ(o.RectWidth, 440);
    EXPECT_EQ(o.Margin, 6);
    EXPECT_EQ(o.ReservedBottomMargin, 30);
    // Read as far as it goes: the name, then the size fails.
    EXPECT_EQ(FontText(o.TextFont), "\"Verdana\", 9, [Italic], [clRed]");
    EXPECT_EQ(FontText(o.OriginFont), "\"Comic Sans MS\", 11, [Bold|Italic], [clAqua]");
    EXPECT_EQ(o.TextAlignment.Value, CRowAlignment::raLeft);
    EXPECT_EQ(o.OriginAlignment.Value, CRowAlignment::raRight);  // its first child is no text
    EXPECT_EQ(o.ChangeOrder.Value, CChangeOrder::coSequential);
    // Both the effect carrying Version="1" and the frequency element written in lower case leave
    // the changed values.
    EXPECT_EQ(o.ProverbEffect.SaveToXMLString(), changed.ProverbEffect.SaveToXMLString());
    EXPECT_EQ(o.ChangeFrequency.SaveToXMLString(), changed.ChangeFrequency.SaveToXMLString());

    // Width 2000 is taken as it stands, and the position name is accepted in lower case. Of the
    // two effect elements, the result matches the one with an empty ShadowEffect child.
    const auto p = LoadedFromChanged<CProverbOptions>(
        "<RectWidth>2000</RectWidth><position>leftcenter</position>"
        "<PROVERBEFFECT Type=\"SHADOW\" /><ProverbEffect Type=\"SHADOW\"><ShadowEffect /></ProverbEffect>",
        "ProverbOptions");
    EXPECT_EQ(p.RectWidth, 2000);
    EXPECT_EQ(p.Position.Value, CSquarePosition::spLeftCenter);
    // The empty ShadowEffect comes out with distance 2 and colour FFFFFF in the saved form.
    EXPECT_EQ(p.ProverbEffect.SaveToXMLString(),
              "<ProverbEffect Type=\"SHADOW\"><ShadowEffect ShadowDistance=\"2\" ShadowColor=\"FFFFFF\" />"
              "</ProverbEffect>");
}

// The colour texts vary in length and content. "1234" and the eight-digit "C0C0C0C0" both end as
// white, while six letters end as 0. The TextColor inside Extra is nested one level too deep and
// is not read as the member.
TEST(OptionHostileFiles, CalendarOptions) {
    const auto o = LoadedFromChanged<CCalendarOptions>(
        "<TextFont></TextFont>"
        "<MonthBkgColor>1234</MonthBkgColor>"
        "<TextColor />"
        "<TitleBkgColor>zzzzzz</TitleBkgColor>"
        "<TITLETEXTCOLOR></TITLETEXTCOLOR>"
        "<TrailingTextColor>C0C0C0C0</TrailingTextColor>"
        "<ShowWeekNumber>maybe</ShowWeekNumber>"
        "<ShowToday>2.</ShowToday>"
        "<showtodaycircle>tru</showtodaycircle>"
        "<position>center</position><Position>MIDDLE</Position>"
        "<Margin>abc</Margin>"
        "<ReservedBottomMargin>1 2</ReservedBottomMargin>"
        "<calendareffect Type=\"NONE\" /><CalendarEffect Version=\"1\" Type=\"NONE\" />"
        "<Extra><TextColor>00FF00</TextColor></Extra>",
        "CalendarOptions");
    const CCalendarOptions changed = mutated::Made<CCalendarOptions>();
    EXPECT_EQ(FontText(o.TextFont), "\"MS Sans Serif\", 8, [], [clBlack]");
    EXPECT_EQ(o.MonthBkgColor, classlib::clWhite);
    EXPECT_EQ(o.TextColor, classlib::clBlack);
    // "zzzzzz" has the six characters of a colour yet gives black, not the white that the
    // wrong-length texts give.
    EXPECT_EQ(o.TitleBkgColor, 0);  // characters that are not digits count as 0
    EXPECT_EQ(o.TitleTextColor, classlib::clWhite);
    EXPECT_EQ(o.TrailingTextColor, classlib::clWhite);
    EXPECT_FALSE(o.ShowWeekNumber);
    EXPECT_TRUE(o.ShowToday);
    EXPECT_TRUE(o.ShowTodayCircle);
    // "center" in lower case is taken, and the later "MIDDLE" does not undo it.
    EXPECT_EQ(o.Position.Value, CSquarePosition::spCenter);
    EXPECT_EQ(o.Margin, 6);
    EXPECT_EQ(o.ReservedBottomMargin, 30);
    EXPECT_EQ(o.CalendarEffect.SaveToXMLString(), changed.CalendarEffect.SaveToXMLString());

    // "-0" is read as false, and an empty Position gives spRightBottom.
    const auto p = LoadedFromChanged<CCalendarOptions>(
        "<MonthBkgColor>00FF00</MonthBkgColor><Position></Position><ShowToday>-0</ShowToday>", "CalendarOptions");
    EXPECT_EQ(p.MonthBkgColor, 0x0000FF00);
    EXPECT_EQ(p.Position.Value, CSquarePosition::spRightBottom);
    EXPECT_FALSE(p.ShowToday);
}

// "5000" followed by a lower-case "abc" ends at 60, so neither the big value nor the bad one
// stands. The program path keeps its inner single blanks but loses the outer ones.
TEST(OptionHostileFiles, EmailChkOptions) {
    const auto o = LoadedFromChanged<CEmailChkOptions>(
        "<TimeOut>5000</TimeOut><timeout>abc</timeout>"
        "<CheckMethod>sometimes</CheckMethod>"
        "<SpecifiedProgram>  C:\\Prog  Files\\x.exe  /a </SpecifiedProgram>"
        "<SoundName></SoundName>"
        "<EnableLaunchDefaultEmailClient>maybe</EnableLaunchDefaultEmailClient>"
        "<EnableLaunchSpecifiedProgram />"
        "<ENABLEPLAYSOUND>maybe</ENABLEPLAYSOUND>"
        "<EnablePopupMessageDialog>Yes</EnablePopupMessageDialog>"
        "<Version>2</Version>",
        "EmailChkOptions");
    EXPECT_EQ(o.TimeOut, 60);
    EXPECT_EQ(o.CheckMethod.Value, CEmailChkMethod::emNoCheckAct);
    EXPECT_EQ(o.SpecifiedProgram, "C:\\Prog Files\\x.exe /a");
    // An empty SoundName does not empty the member, unlike the empty SpecifiedProgram further
    // down, which does.
    EXPECT_EQ(o.SoundName, "YouHaveMail");
    EXPECT_TRUE(o.EnableLaunchDefaultEmailClient);
    EXPECT_FALSE(o.EnableLaunchSpecifiedProgram);
    EXPECT_TRUE(o.EnablePlaySound);
    EXPECT_FALSE(o.EnablePopupMessageDialog);

    const auto p = LoadedFromChanged<CEmailChkOptions>(
        "<TimeOut>0</TimeOut><SpecifiedProgram></SpecifiedProgram><CheckMethod>checkact</CheckMethod>",
        "EmailChkOptions");
    // Zero is a value the loader takes, not one it refuses.
    EXPECT_EQ(p.TimeOut, 0);
    EXPECT_EQ(p.SpecifiedProgram, "");
    EXPECT_EQ(p.CheckMethod.Value, CEmailChkMethod::emCheckAct);
}

TEST(OptionHostileFiles, ZelvoOptions) {
    const auto o = LoadedFromChanged<CZelvoOptions>(
        "<EnableWallpaperChanger>maybe</EnableWallpaperChanger>"
        "<enableproverbrender></enableproverbrender>"
        "<EnableCalendarRender>yes</EnableCalendarRender>"
        "<EnableEmailChecker>T</EnableEmailChecker>"
        "<EnableDesktopOptions>1.</EnableDesktopOptions>"
        "<HideDesktopIcons>maybe</HideDesktopIcons>"
        "<EnableDesktop />"
        "<IconTextForColor>12345</IconTextForColor>"
        "<IconTextBkgColor></IconTextBkgColor>"
        "<TransparentIconText>on</TransparentIconText>"
        "<HIDECHANGERONRUN>maybe</HIDECHANGERONRUN>"
        "<HideWhenCheckEmail>.5</HideWhenCheckEmail>"
        "<MinimizeAllWhenPreview>+</MinimizeAllWhenPreview>"
        "<ShowFlyHint>False</ShowFlyHint><ShowFlyHint>maybe</ShowFlyHint>"
        "<ScrWaitTime><timeperiod Amount=\"3\" Unit=\"HOUR\" /></ScrWaitTime>"
        "<TimePeriod Amount=\"4\" Unit=\"DAY\" />"
        "<ScrTransitionEffectSwitches></ScrTransitionEffectSwitches>"
        "<Unknown />",
        "ZelvoOptions");
    // Every boolean and colour back at its default; the wait time kept.
    CZelvoOptions expected;
    // Only the wait time is copied from the changed object. Every other member stays at its
    // default, so comparing the whole saved text checks all of them at once.
    expected.ScrWaitTime.Assign(mutated::Made<CZelvoOptions>().ScrWaitTime);
    EXPECT_EQ(o.SaveToXMLString(), expected.SaveToXMLString());
    // The empty background-colour element leaves 0x00C08000 in place.
    EXPECT_EQ(o.IconTextBkgColor, 0x00C08000);

    // Of two ShowFlyHint elements, the later "True" wins over "False". An empty foreground colour
    // gives white.
    const auto p = LoadedFromChanged<CZelvoOptions>(
        "<ShowFlyHint>False</ShowFlyHint><ShowFlyHint>True</ShowFlyHint>"
        "<ScrTransitionEffectSwitches>1010</ScrTransitionEffectSwitches>"
        "<IconTextForColor></IconTextForColor>",
        "ZelvoOptions");
    EXPECT_TRUE(p.ShowFlyHint);
    EXPECT_EQ(p.ScrTransitionEffectSwitches, "1010");
    EXPECT_EQ(p.IconTextForColor, classlib::clWhite);
}

// The wait time's own element stands inside ScrWaitTime and is found as its first
// element, whatever its name; the period's loader then checks that name.
TEST(OptionHostileFiles, ScrWaitTimeHoldsThePeriodElement) {
    // One case per row: the child element text, then the amount and unit expected after loading.
    const struct {
        const char* child;
        int amount;
        unsigned unit;
    } rows[] = {
        {"<ScrWaitTime><TimePeriod Amount=\"2\" Unit=\"MINUTE\" /></ScrWaitTime>", 2, CTimeUnit::tuMinute},
        {"<SCRWAITTIME>text<!-- c --><TimePeriod Amount=\"3\" Unit=\"hour\" /></SCRWAITTIME>", 3,
         CTimeUnit::tuHour},
        {"<ScrWaitTime><TimePeriod Amount=\"x\" Unit=\"HOURS\" /></ScrWaitTime>", 1, CTimeUnit::tuMonth},
        {"<ScrWaitTime></ScrWaitTime>", 5, CTimeUnit::tuMonth},
        {"<ScrWaitTime>8 SECOND</ScrWaitTime>", 5, CTimeUnit::tuMonth},
        {"<ScrWaitTime><timeperiod Amount=\"2\" /></ScrWaitTime>", 5, CTimeUnit::tuMonth},
        {"<ScrWaitTime><Other /><TimePeriod Amount=\"2\" /></ScrWaitTime>", 5, CTimeUnit::tuMonth},
        {"<ScrWaitTime><TimePeriod Version=\"1\" Amount=\"2\" /></ScrWaitTime>", 5, CTimeUnit::tuMonth},
        {"<ScrWaitTime><TimePeriod Amount=\"2\" /></ScrWaitTime>"
         "<ScrWaitTime><TimePeriod Amount=\"6\" Unit=\"DAY\" /></ScrWaitTime>",
         6, CTimeUnit::tuDay},
    };
    // Each object starts at 5 months, so any row that takes nothing ends at 5 and tuMonth. The
    // "x"/"HOURS" row gets amount 1 but keeps the month. The row with two wait times ends with the
    // later 6 days.
    for (const auto& r : rows) {
        CZelvoOptions o;
        o.ScrWaitTime.Amount = 5;
        o.ScrWaitTime.SetUnit(CTimeUnit::tuMonth);
        ASSERT_TRUE(o.LoadFromXMLString(std::string("<ZelvoOptions Version=\"1\">") + r.child + "</ZelvoOptions>"));
        EXPECT_EQ(o.ScrWaitTime.Amount, r.amount) << r.child;
        EXPECT_EQ(o.ScrWaitTime.Unit.Value, r.unit) << r.child;
    }
}

// Fonts are written with quotes as &quot; and styles joined by "|". Named colours are written by
// name, and any other colour as "$" with eight hex digits: 0x00ABCDEF becomes [$00ABCDEF]. The
// next member follows on a CR LF line indented by four blanks.
TEST(OptionFonts, RoundTripWithStylesAndNamedAndNumberedColours) {
    testsupport::ScratchDir dir;
    CProverbOptions p;
    mutated::SetFont(p.TextFont, "Times New Roman", 20,
                     {classlib::fsBold, classlib::fsItalic, classlib::fsUnderline, classlib::fsStrikeOut},
                     classlib::clBtnFace);
    mutated::SetFont(p.OriginFont, "Courier New", 7, {}, 0x00ABCDEF);
    CCalendarOptions c;
    mutated::SetFont(c.TextFont, "Arial", 12, {classlib::fsStrikeOut}, classlib::clSkyBlue);
    ASSERT_TRUE(p.SaveToXMLFile(dir.File("p.xml")));
    ASSERT_TRUE(c.SaveToXMLFile(dir.File("c.xml")));
    EXPECT_NE(dir.Read("p.xml").find(
                  "<TextFont>&quot;Times New Roman&quot;, 20, [Bold|Italic|Underline|Strikeout], [clBtnFace]"
                  "</TextFont>\r\n    <OriginFont>&quot;Courier New&quot;, 7, [], [$00ABCDEF]</OriginFont>"),
              std::string::npos);
    EXPECT_NE(dir.Read("c.xml").find("<TextFont>&quot;Arial&quot;, 12, [Strikeout], [clSkyBlue]</TextFont>"),
              std::string::npos);

    CProverbOptions pBack;
    CCalendarOptions cBack;
    ASSERT_TRUE(pBack.LoadFromXMLFile(dir.File("p.xml")));
    ASSERT_TRUE(cBack.LoadFromXMLFile(dir.File("c.xml")));
    // Whole-font equality, so the name, size, styles and colour all come back as saved.
    EXPECT_EQ(pBack.TextFont, p.TextFont);
    EXPECT_EQ(pBack.OriginFont, p.OriginFont);
    EXPECT_EQ(cBack.TextFont, c.TextFont);
}

// Reset and load change only the attributes they name; Assign copies every
// attribute into the object's own font.
TEST(OptionFonts, ResetLoadAndAssignKeepTheFontObjectAndWhatTheyDoNotName) {
    // The charset and pitch are set before the reset, and no text form shown here names either of
    // them.
    CProverbOptions p;
    TFont* const font = &p.TextFont;
    p.TextFont.Charset = 238;
    p.TextFont.Pitch = classlib::fpFixed;
    p.ResetToDefault();
    ASSERT_TRUE(p.LoadFromXMLString(
        "<ProverbOptions Version=\"1\"><TextFont>\"Arial\", 9, [], [clRed]</TextFont><TextFont /></ProverbOptions>"));
    // After an Arial font followed by an empty TextFont, the font expected is Comic Sans MS, not
    // the Arial of the first element.
    EXPECT_EQ(FontText(p.TextFont), "\"Comic Sans MS\", 16, [Bold], [clYellow]");
    // Neither the reset nor the load touched the charset or the pitch.
    EXPECT_EQ(p.TextFont.Charset, 238);
    EXPECT_EQ(p.TextFont.Pitch, classlib::fpFixed);

    CProverbOptions other = mutated::Made<CProverbOptions>();
    other.TextFont.Charset = 0;
    other.TextFont.Pitch = classlib::fpVariable;
    p.Assign(other);
    // Assign leaves the member at the same address, yet the font compares equal to the source's,
    // including the charset 0 and variable pitch.
    EXPECT_EQ(&p.TextFont, font);
    EXPECT_EQ(p.TextFont, other.TextFont);

    // The calendar's font keeps a charset of 161 through its reset, and its Assign carries over
    // the fixed pitch.
    CCalendarOptions c;
    c.TextFont.Charset = 161;
    c.ResetToDefault();
    EXPECT_EQ(c.TextFont.Charset, 161);
    CCalendarOptions cOther = mutated::Made<CCalendarOptions>();
    cOther.TextFont.Pitch = classlib::fpFixed;
    c.Assign(cOther);
    EXPECT_EQ(c.TextFont, cOther.TextFont);
}

}  // namespace
