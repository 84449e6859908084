#pragma once
// CCalendarOptions: how the month calendar is drawn onto the wallpaper
// ("CldOpts.xml"). The font lives as long as the object: loading and Assign
// change its attributes, never the font object.
#include "Calendareffect.h"
#include "Colors.h"
#include "Font.h"
#include "Squareposition.h"
#include "Xmlserialize.h"

class CCalendarOptions : public AXMLSerializable {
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

    void ResetToDefault();
    // Every member, the font's attributes into this object's own font; the error
    // text stays.
    void Assign(const CCalendarOptions& other);

    // "MS Sans Serif", 8, black, no styles; the font's other attributes stay.
    static void DefaultTextFont(classlib::TFont& font);

    bool LoadFromXMLElement(const TiXmlElement* element) override;
    void SaveToXMLElement(TiXmlElement* node) const override;
};
