/*
 * Binds every CCalendarOptions field to the CalendarOptions element, in file order: the font, five
 * colours, three flags, the position, two margins and the nested calendar effect. The table is
 * built once, on the first call, and then shared; the constructor starts from its defaults.
 */
#include "Calendaroptions.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "CalendarOptions";
}  // namespace

const Members<CCalendarOptions>& CCalendarOptions::Table() {
    using C = CCalendarOptions;
    // Unlike the nested effect types, this element uses VersionRule::One. The font's default is
    // given as the DefaultTextFont function, which writes into the existing font instead of
    // replacing it.
    static const Members<C> t = Members<C>(kElement, VersionRule::One)
        .Font("TextFont", &C::TextFont, C::DefaultTextFont)
        .Colour("MonthBkgColor", &C::MonthBkgColor, classlib::clYellow)
        .Colour("TextColor", &C::TextColor, classlib::clBlack)
        .Colour("TitleBkgColor", &C::TitleBkgColor, classlib::clNavy)
        .Colour("TitleTextColor", &C::TitleTextColor, classlib::clWhite)
        .Colour("TrailingTextColor", &C::TrailingTextColor, classlib::clSilver)
        .Boolean("ShowWeekNumber", &C::ShowWeekNumber, false)
        .Boolean("ShowToday", &C::ShowToday, true)
        .Boolean("ShowTodayCircle", &C::ShowTodayCircle, true)
        .Enumeration("Position", &C::Position, CSquarePosition::spRightBottom)
        .Integer("Margin", &C::Margin, 6)
        .Integer("ReservedBottomMargin", &C::ReservedBottomMargin, 30)
        .Embedded<CCalendarEffect>("CalendarEffect", &C::CalendarEffect,
                                   [](CCalendarEffect& e) { e.ResetToDefault(); });
    return t;
}

template class ATableSerializable<CCalendarOptions>;

CCalendarOptions::CCalendarOptions() { ResetToDefault(); }

// A default-constructed TFontStyles is the empty set, so any bold or italic style the font had is
// cleared.
void CCalendarOptions::DefaultTextFont(classlib::TFont& font) {
    font.Name = "MS Sans Serif";
    font.Size = 8;
    font.Color = classlib::clBlack;
    font.Style = classlib::TFontStyles();
}
