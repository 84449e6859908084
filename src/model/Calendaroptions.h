#pragma once
// CCalendarOptions: how the month calendar is drawn onto the wallpaper
// ("CldOpts.xml"). The font lives as long as the object: loading and Assign
// change its attributes, never the font object.
#include "Calendareffect.h"
#include "Colors.h"
#include "Font.h"
#include "Squareposition.h"
#include "Tableserializable.h"

class CCalendarOptions : public ATableSerializable<CCalendarOptions> {
public:
    classlib::TFont TextFont;
    classlib::TColor MonthBkgColor = classlib::clYellow;
    classlib::TColor TextColor = classlib::clBlack;
    classlib::TColor TitleBkgColor = classlib::clNavy;
    classlib::TColor TitleTextColor = classlib::clWhite;
    classlib::TColor TrailingTextColor = classlib::clSilver;
    bool ShowWeekNumber = false;
    bool ShowToday = true;
    bool ShowTodayCircle = true;
    CSquarePosition Position;
    int Margin = 6;
    int ReservedBottomMargin = 30;
    CCalendarEffect CalendarEffect;

    CCalendarOptions();  // the defaults

    // "MS Sans Serif", 8, black, no styles; the font's other attributes stay.
    static void DefaultTextFont(classlib::TFont& font);

    // The member table: names, kinds, defaults and order in the file.
    static const xmlmembers::Members<CCalendarOptions>& Table();
};

// Made once, in the class's own unit.
extern template class ATableSerializable<CCalendarOptions>;
