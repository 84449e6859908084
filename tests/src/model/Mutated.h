#pragma once
// Every member of each option, schedule and effect class set to a value other
// than its default, so that a load or an Assign that misses a member shows; and
// loading into such a changed object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Calendaroptions.h"
#include "Emailchkoptions.h"
#include "Imageoptions.h"
#include "Proverboptions.h"
#include "Xfonts.h"
#include "Zelvooptions.h"

// The compact forms of the changed schedule parts and effects, as load rows start
// from them (literals, so that rows can join them).
#define MUTATED_PERIOD "<TimePeriod Amount=\"5\" Unit=\"MONTH\" />"
#define MUTATED_DAY "<SpecifiedDay Unit=\"MONTH\" DayCount=\"9\" />"
#define MUTATED_SHADOW "<ShadowEffect ShadowDistance=\"7\" ShadowColor=\"563412\" />"
#define MUTATED_BLEND "<BlendEffect Alpha=\"99\" Transparent=\"True\" />"

namespace mutated {

inline void Mutate(CTimePeriod& p) {
    p.Amount = 5;
    p.SetUnit(CTimeUnit::tuMonth);
}
inline void Mutate(CSpecifiedDay& d) {
    d.Unit.Value = CTimeUnit::tuMonth;
    d.DayCount = 9;
}
inline void Mutate(CChangeFrequency& f) {
    f.Type = CChangeFrequency::cfSpecifiedDay;
    Mutate(f.TimePeriod);
    Mutate(f.SpecifiedDay);
}
inline void Mutate(CShadowEffect& s) {
    s.ShadowDistance = 7;
    s.ShadowColor = 0x123456;
}
inline void Mutate(CBlendEffect& b) {
    b.Alpha = 99;
    b.Transparent = true;
}
inline void Mutate(CProverbEffect& e) {
    e.Type = CProverbEffect::peNone;
    Mutate(e.ShadowEffect);
}
inline void Mutate(CCalendarEffect& e) {
    e.Type = CCalendarEffect::ceShadow;
    Mutate(e.ShadowEffect);
    Mutate(e.BlendEffect);
}
inline void SetFont(classlib::TFont& f, const char* name, int size, classlib::TFontStyles style,
                    classlib::TColor color) {
    f.Name = name;
    f.Size = size;
    f.Style = style;
    f.Color = color;
}
inline void Mutate(CImageOptions& o) {
    o.SchemeName = "Mine";
    o.WallpaperStyle.Value = CWallpaperStyleEx::wsTile;
    o.BkgColor = 0x123456;
    o.ChangeOrder.Value = CChangeOrder::coRandom;
    o.DefaultImageFolder = "C:\\pics\\";
    o.EnableGrayScale = true;
    o.GlassPaneName = "(None)";
    o.Alpha = 200;
    Mutate(o.ChangeFrequency);
}
inline void Mutate(CProverbOptions& o) {
    o.SchemeName = "Mine";
    o.AntiAlias = false;
    o.ShowOrigin = false;
    o.Position.Value = CSquarePosition::spLeftBottom;
    o.RectWidth = 300;
    o.Margin = 1;
    o.ReservedBottomMargin = 2;
    SetFont(o.TextFont, "Arial", 9, {classlib::fsItalic}, classlib::clRed);
    SetFont(o.OriginFont, "Tahoma", 12, {classlib::fsUnderline, classlib::fsStrikeOut}, 0x00123456);
    o.TextAlignment.Value = CRowAlignment::raLeft;
    o.OriginAlignment.Value = CRowAlignment::raCenter;
    o.ChangeOrder.Value = CChangeOrder::coRandom;
    Mutate(o.ProverbEffect);
    Mutate(o.ChangeFrequency);
}
inline void Mutate(CCalendarOptions& o) {
    SetFont(o.TextFont, "Verdana", 10, {classlib::fsBold, classlib::fsUnderline}, classlib::clBtnFace);
    o.MonthBkgColor = 0x010203;
    o.TextColor = 0x040506;
    o.TitleBkgColor = 0x070809;
    o.TitleTextColor = 0x0A0B0C;
    o.TrailingTextColor = 0x0D0E0F;
    o.ShowWeekNumber = true;
    o.ShowToday = false;
    o.ShowTodayCircle = false;
    o.Position.Value = CSquarePosition::spCenter;
    o.Margin = 1;
    o.ReservedBottomMargin = 2;
    Mutate(o.CalendarEffect);
}
inline void Mutate(CEmailChkOptions& o) {
    o.TimeOut = 5;
    o.CheckMethod.Value = CEmailChkMethod::emNoCheckAct;
    o.SpecifiedProgram = "notepad.exe";
    o.SoundName = "Ding";
    o.EnableLaunchDefaultEmailClient = false;
    o.EnableLaunchSpecifiedProgram = true;
    o.EnablePlaySound = false;
    o.EnablePopupMessageDialog = true;
}
inline void Mutate(CZelvoOptions& o) {
    o.EnableWallpaperChanger = false;
    o.EnableProverbRender = false;
    o.EnableCalendarRender = false;
    o.EnableEmailChecker = false;
    o.EnableDesktopOptions = false;
    o.HideDesktopIcons = true;
    o.EnableDesktop = false;
    o.IconTextForColor = 0x010203;
    o.IconTextBkgColor = 0x040506;
    o.TransparentIconText = false;
    o.HideChangerOnRun = false;
    o.HideWhenCheckEmail = false;
    o.MinimizeAllWhenPreview = false;
    o.ShowFlyHint = false;
    o.ScrWaitTime.Amount = 2;
    o.ScrWaitTime.SetUnit(CTimeUnit::tuMinute);
    o.ScrTransitionEffectSwitches = "1010";
}

template <class T>
T Made() {
    T o;
    Mutate(o);
    return o;
}

// An option file of the given root holding body, loaded into a changed object.
template <class T>
T LoadedFromChanged(const std::string& body, const char* root) {
    T o = Made<T>();
    const std::string xml = std::string("<") + root + " Version=\"1\">" + body + "</" + root + ">";
    EXPECT_TRUE(o.LoadFromXMLString(xml)) << o.ErrMsg.Text;
    return o;
}

// One element loaded into a changed object: whether the load is taken, the
// object's compact form afterwards and the error text.
struct LoadRow {
    const char* xml;
    bool ok;
    const char* after;
    const char* error;
};
template <class T>
void ExpectLoadRows(const std::vector<LoadRow>& rows) {
    for (const LoadRow& r : rows) {
        T o = Made<T>();
        EXPECT_EQ(o.LoadFromXMLString(r.xml), r.ok) << r.xml;
        EXPECT_EQ(o.SaveToXMLString(), r.after) << r.xml;
        EXPECT_EQ(o.ErrMsg.Text, r.error) << r.xml;
    }
}
// A type number's word both ways: texts read as types, types written as words.
struct TypeRead {
    const char* text;
    int type;
};
struct TypeWord {
    int type;
    const char* word;
};
template <class T>
void ExpectTypeWords(const std::vector<TypeRead>& reads, const std::vector<TypeWord>& words) {
    for (const TypeRead& r : reads) EXPECT_EQ(T::TypeFromString(r.text), r.type) << r.text;
    for (const TypeWord& w : words) EXPECT_EQ(T::TypeToString(w.type), w.word) << w.type;
}

constexpr const char* kVersionRefused = "Can't load XML of version: 1";
constexpr const char* kWrongFeed = "Wrong type of feed in XML.";

// The font's text form with colour, as the option files hold it.
inline std::string FontText(const classlib::TFont& f) { return FontToString(f, true); }

}  // namespace mutated
