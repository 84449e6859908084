// "CldOpts.xml": a hostile file loaded into an object whose members were all
// changed, and the font.
#include "Calendaroptions.h"

#include <gtest/gtest.h>

#include "Mutated.h"
#include "ScratchDir.h"

using mutated::FontText;
using mutated::LoadedFromChanged;

namespace {

// The body mixes empty, short, overlong, non-numeric and wrongly cased entries, a repeat, a
// versioned child and an element nested in an unknown one. Each expectation records what the
// loader leaves for that entry.
TEST(CalendarOptions, HostileFile) {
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
    // An empty font element still yields this font text.
    EXPECT_EQ(FontText(o.TextFont), "\"MS Sans Serif\", 8, [], [clBlack]");
    // Four and eight hex digits both give clWhite here, not a partial read.
    EXPECT_EQ(o.MonthBkgColor, classlib::clWhite);
    EXPECT_EQ(o.TextColor, classlib::clBlack);
    EXPECT_EQ(o.TitleBkgColor, 0);  // characters that are not digits count as 0
    EXPECT_EQ(o.TitleTextColor, classlib::clWhite);
    EXPECT_EQ(o.TrailingTextColor, classlib::clWhite);
    EXPECT_FALSE(o.ShowWeekNumber);
    EXPECT_TRUE(o.ShowToday);
    EXPECT_TRUE(o.ShowTodayCircle);
    // Of "center" in a lower-case element and "MIDDLE" in the right case, the result is spCenter.
    EXPECT_EQ(o.Position.Value, CSquarePosition::spCenter);
    EXPECT_EQ(o.Margin, 6);
    EXPECT_EQ(o.ReservedBottomMargin, 30);
    // Neither the lower-case effect nor the versioned one replaces the changed effect.
    EXPECT_EQ(o.CalendarEffect.SaveToXMLString(), changed.CalendarEffect.SaveToXMLString());

    // A valid six-digit colour is kept as written: 00FF00 gives 0x0000FF00. An empty Position
    // gives spRightBottom, and "-0" reads as false.
    const auto p = LoadedFromChanged<CCalendarOptions>(
        "<MonthBkgColor>00FF00</MonthBkgColor><Position></Position><ShowToday>-0</ShowToday>", "CalendarOptions");
    EXPECT_EQ(p.MonthBkgColor, 0x0000FF00);
    EXPECT_EQ(p.Position.Value, CSquarePosition::spRightBottom);
    EXPECT_FALSE(p.ShowToday);
}

// The saved font is the quoted name, size, style set and colour name, with the quotes escaped as
// &quot;. Loading it back gives an equal font.
TEST(CalendarOptions, FontRoundTripsWithItsStylesAndNamedColour) {
    testsupport::ScratchDir dir;
    CCalendarOptions c;
    mutated::SetFont(c.TextFont, "Arial", 12, {classlib::fsStrikeOut}, classlib::clSkyBlue);
    ASSERT_TRUE(c.SaveToXMLFile(dir.File("c.xml")));
    EXPECT_NE(dir.Read("c.xml").find("<TextFont>&quot;Arial&quot;, 12, [Strikeout], [clSkyBlue]</TextFont>"),
              std::string::npos);
    CCalendarOptions cBack;
    ASSERT_TRUE(cBack.LoadFromXMLFile(dir.File("c.xml")));
    EXPECT_EQ(cBack.TextFont, c.TextFont);
}

// Reset changes only the attributes it names; Assign copies every attribute into
// the object's own font.
TEST(CalendarOptions, ResetAndAssignKeepTheFontObjectAndWhatTheyDoNotName) {
    // ResetToDefault leaves Charset 161 untouched. Assign then carries even the changed Pitch
    // across, so the two fonts compare equal.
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
