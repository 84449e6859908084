// "ZelvoOpts.xml": a hostile file loaded into an object whose members were all
// changed, and the screen saver's wait time inside its own child.
#include "Zelvooptions.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include "Mutated.h"
#include "Xmlprinter.h"

using mutated::FontText;
using mutated::LoadedFromChanged;

namespace {

TEST(ZelvoOptions, HostileFile) {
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
    expected.ScrWaitTime.Assign(mutated::Made<CZelvoOptions>().ScrWaitTime);
    EXPECT_EQ(o.SaveToXMLString(), expected.SaveToXMLString());
    EXPECT_EQ(o.IconTextBkgColor, 0x00C08000);

    const auto p = LoadedFromChanged<CZelvoOptions>(
        "<ShowFlyHint>False</ShowFlyHint><ShowFlyHint>True</ShowFlyHint>"
        "<ScrTransitionEffectSwitches>1010</ScrTransitionEffectSwitches>"
        "<IconTextForColor></IconTextForColor>",
        "ZelvoOptions");
    EXPECT_TRUE(p.ShowFlyHint);
    EXPECT_EQ(p.ScrTransitionEffectSwitches, "1010");
    EXPECT_EQ(p.IconTextForColor, classlib::clWhite);
}

// The default file with a thousand letters typed between two members (1,912 bytes):
// the text is no member and is skipped; every member is read as the file says.
TEST(ZelvoOptions, TextTypedBetweenMembersIsSkipped) {
    CZelvoOptions defaults;
    std::string file;
    {
        TiXmlElement e("");
        defaults.SaveToXMLElement(&e);
        file = xmlprint::FileForm(e, 0);
    }
    const size_t from = file.find("</IconTextForColor>") + 19, to = file.find("<IconTextBkgColor>");
    file.replace(from, to - from, std::string(1000, 'W'));
    ASSERT_EQ(file.size(), 1912u);
    CZelvoOptions o = mutated::Made<CZelvoOptions>();
    ASSERT_TRUE(o.LoadFromXMLString(file)) << o.ErrMsg.Text;
    EXPECT_EQ(o.SaveToXMLString(), defaults.SaveToXMLString());
}

// The wait time's own element stands inside ScrWaitTime and is found as its first
// element, whatever its name; the period's loader then checks that name.
TEST(ZelvoOptions, ScrWaitTimeHoldsThePeriodElement) {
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
    for (const auto& r : rows) {
        CZelvoOptions o;
        o.ScrWaitTime.Amount = 5;
        o.ScrWaitTime.SetUnit(CTimeUnit::tuMonth);
        ASSERT_TRUE(o.LoadFromXMLString(std::string("<ZelvoOptions Version=\"1\">") + r.child + "</ZelvoOptions>"));
        EXPECT_EQ(o.ScrWaitTime.Amount, r.amount) << r.child;
        EXPECT_EQ(o.ScrWaitTime.Unit.Value, r.unit) << r.child;
    }
}

}  // namespace
