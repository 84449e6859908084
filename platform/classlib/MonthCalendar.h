#pragma once
// TMonthCalendar: the common month calendar control (SysMonthCal32) with its colours,
// display options, selected date and today's date, able to paint itself into any
// device context (WM_PRINTCLIENT) whether it is on the screen or not.
#include <windows.h>

#include "Controls.h"
#include "DateTime.h"

namespace classlib {

// The colours of the control, in the control's own order (MCSC_*).
enum TCalColor {
    ccBackColor,         // around the months
    ccTextColor,         // day numbers
    ccTitleBackColor,    // title band (month and year)
    ccTitleTextColor,
    ccMonthBackColor,    // the month grid
    ccTrailingTextColor  // days of the neighbouring months
};

class TMonthCalendar : public TControl {
public:
    // Made invisible; today's date and the selected date come from the class
    // library's clock (DateTime.h), so that a test's clock decides what is shown.
    explicit TMonthCalendar(TControl* parent);

    TDateTime Date() const;  // the selected day
    // Selects the day (time of day ignored) and shows its month; a value the control
    // cannot show raises EConvertError.
    void SetDate(TDateTime date);
    TDateTime Today() const;
    void SetToday(TDateTime date);  // the day the today line and circle name

    TColor CalColor(TCalColor which) const;
    void SetCalColor(TCalColor which, TColor color);

    bool WeekNumbers() const;
    void SetWeekNumbers(bool value);
    bool ShowToday() const;  // the line naming today under the month
    void SetShowToday(bool value);
    bool ShowTodayCircle() const;
    void SetShowTodayCircle(bool value);

    // With AutoSize (off by default) the control takes the size of one month in its
    // font and options, keeping its left and top, whenever they change.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    // Takes the size of one month now (what AutoSize does on every change).
    void AdjustSize();

    // Paints the control's client area into dc with its top-left corner at (x, y).
    void PaintTo(HDC dc, int x, int y);

protected:
    void FontChanged() override;

private:
    bool HasStyle(DWORD bit) const;
    void ChangeStyle(DWORD bit, bool on);

    bool autoSize_ = false;
};

}  // namespace classlib
