#include "Calendaroptions.h"

#include "Xmlmembers.h"

using xmlmembers::Members;
using xmlmembers::VersionRule;

namespace {
const char* const kElement = "CalendarOptions";

const Members<CCalendarOptions>& Table() {
    using C = CCalendarOptions;
    static const Members<C> t = Members<C>()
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
}  // namespace

CCalendarOptions::CCalendarOptions() { ResetToDefault(); }

void CCalendarOptions::ResetToDefault() { Table().ResetToDefaults(*this); }

void CCalendarOptions::Assign(const CCalendarOptions& other) {
    if (&other == this) return;
    TextFont.Assign(other.TextFont);
    MonthBkgColor = other.MonthBkgColor;
    TextColor = other.TextColor;
    TitleBkgColor = other.TitleBkgColor;
    TitleTextColor = other.TitleTextColor;
    TrailingTextColor = other.TrailingTextColor;
    ShowWeekNumber = other.ShowWeekNumber;
    ShowToday = other.ShowToday;
    ShowTodayCircle = other.ShowTodayCircle;
    Position.Value = other.Position.Value;
    Margin = other.Margin;
    ReservedBottomMargin = other.ReservedBottomMargin;
    CalendarEffect.Assign(other.CalendarEffect);
}

void CCalendarOptions::DefaultTextFont(classlib::TFont& font) {
    font.Name = "MS Sans Serif";
    font.Size = 8;
    font.Color = classlib::clBlack;
    font.Style = classlib::TFontStyles();
}

bool CCalendarOptions::LoadFromXMLElement(const TiXmlElement* element) {
    return Table().LoadElement(element, kElement, VersionRule::One, *this, ErrMsg);
}

void CCalendarOptions::SaveToXMLElement(TiXmlElement* node) const {
    Table().SaveElement(*this, node, kElement, VersionRule::One);
}
