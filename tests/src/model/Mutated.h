#pragma once
// Every member of each option, schedule and effect class set to a value other
// than its default, so that a load or an Assign that misses a member shows.
#include "Calendaroptions.h"
#include "Emailchkoptions.h"
#include "Imageoptions.h"
#include "Proverboptions.h"
#include "Zelvooptions.h"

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

}  // namespace mutated
