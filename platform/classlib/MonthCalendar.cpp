/*
 * Wraps the common month calendar control. Local helpers carry dates in and out of the MCM_*
 * messages as SYSTEMTIME, by day only. Display options are window style bits switched by
 * ChangeStyle, and when autoSize_ is on any change of style or font resizes the control through
 * AdjustSize. PaintTo has the control draw into any device context at an offset.
 */
#include "MonthCalendar.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cmath>

#include "Exceptions.h"

namespace classlib {

namespace {

SYSTEMTIME ToSystemTime(TDateTime value) {
    int year = 0, month = 0, day = 0;
    DecodeDate(value, year, month, day);
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(year);
    st.wMonth = static_cast<WORD>(month);
    st.wDay = static_cast<WORD>(day);
    // The day of week is shifted down by one into SYSTEMTIME's field, which counts from 0; the
    // time fields stay 0.
    st.wDayOfWeek = static_cast<WORD>(DayOfWeek(value) - 1);
    return st;
}

TDateTime FromSystemTime(const SYSTEMTIME& st) {
    TDateTime value = 0;
    // A date that cannot be encoded comes back as 0 rather than raising.
    return TryEncodeDate(st.wYear, st.wMonth, st.wDay, value) ? value : 0;
}

}  // namespace

TMonthCalendar::TMonthCalendar(TControl* parent) : TControl(parent, parent) {
    // The date classes are registered before MONTHCAL_CLASSA is created; without WS_VISIBLE the
    // control starts hidden, at 191 by 154.
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_DATE_CLASSES};
    InitCommonControlsEx(&icc);
    CreateHandle(MONTHCAL_CLASSA, WS_TABSTOP, 0, 0, 0, 191, 154);
    const TDateTime today = classlib::Date();
    // Today's date is set before the selection, so both come from the library's clock.
    SetToday(today);
    SetDate(today);
}

TDateTime TMonthCalendar::Date() const {
    SYSTEMTIME st{};
    SendMessageA(Handle(), MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&st));
    return FromSystemTime(st);
}

void TMonthCalendar::SetDate(TDateTime date) {
    // floor drops the time of day: 45000.75 selects day 45000.
    SYSTEMTIME st = ToSystemTime(std::floor(date));
    if (!SendMessageA(Handle(), MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&st)))
        throw EConvertError("Failed to set calendar date or time");
}

TDateTime TMonthCalendar::Today() const {
    SYSTEMTIME st{};
    SendMessageA(Handle(), MCM_GETTODAY, 0, reinterpret_cast<LPARAM>(&st));
    return FromSystemTime(st);
}

void TMonthCalendar::SetToday(TDateTime date) {
    SYSTEMTIME st = ToSystemTime(std::floor(date));
    SendMessageA(Handle(), MCM_SETTODAY, 0, reinterpret_cast<LPARAM>(&st));
}

TColor TMonthCalendar::CalColor(TCalColor which) const {
    const COLORREF c = static_cast<COLORREF>(SendMessageA(Handle(), MCM_GETCOLOR, static_cast<WPARAM>(which), 0));
    return static_cast<TColor>(c);
}

void TMonthCalendar::SetCalColor(TCalColor which, TColor color) {
    SendMessageA(Handle(), MCM_SETCOLOR, static_cast<WPARAM>(which), static_cast<LPARAM>(ColorToRGB(color)));
    // The control gets a plain COLORREF from ColorToRGB, and the repaint shows the colour at once.
    Invalidate();
}

bool TMonthCalendar::HasStyle(DWORD bit) const {
    return (GetWindowLongPtrA(Handle(), GWL_STYLE) & static_cast<LONG_PTR>(bit)) != 0;
}

void TMonthCalendar::ChangeStyle(DWORD bit, bool on) {
    // Nothing is written or resized when the bit already matches.
    if (HasStyle(bit) == on) return;
    LONG_PTR style = GetWindowLongPtrA(Handle(), GWL_STYLE);
    style = on ? (style | static_cast<LONG_PTR>(bit)) : (style & ~static_cast<LONG_PTR>(bit));
    SetWindowLongPtrA(Handle(), GWL_STYLE, style);
    if (autoSize_) AdjustSize();
    Invalidate();
}

bool TMonthCalendar::WeekNumbers() const { return HasStyle(MCS_WEEKNUMBERS); }
void TMonthCalendar::SetWeekNumbers(bool value) { ChangeStyle(MCS_WEEKNUMBERS, value); }
// These options are stored as MCS_NO* bits, so passing true clears the bit.
bool TMonthCalendar::ShowToday() const { return !HasStyle(MCS_NOTODAY); }
void TMonthCalendar::SetShowToday(bool value) { ChangeStyle(MCS_NOTODAY, !value); }
bool TMonthCalendar::ShowTodayCircle() const { return !HasStyle(MCS_NOTODAYCIRCLE); }
void TMonthCalendar::SetShowTodayCircle(bool value) { ChangeStyle(MCS_NOTODAYCIRCLE, !value); }

void TMonthCalendar::SetAutoSize(bool value) {
    autoSize_ = value;
    if (autoSize_) AdjustSize();
}

void TMonthCalendar::FontChanged() {
    if (autoSize_) AdjustSize();
}

void TMonthCalendar::AdjustSize() {
    RECT r{};
    // If the control cannot report its minimum size, the bounds stay as they are.
    if (!SendMessageA(Handle(), MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&r))) return;
    int width = r.right - r.left;
    const int height = r.bottom - r.top;
    // The today line may be wider than the month.
    if (ShowToday())
        width = std::max(width, static_cast<int>(SendMessageA(Handle(), MCM_GETMAXTODAYWIDTH, 0, 0)));
    SetBounds(Left(), Top(), width, height);
}

void TMonthCalendar::PaintTo(HDC dc, int x, int y) {
    POINT old{};
    // The viewport origin is moved so the control's (0,0) lands at (x, y), then restored so dc is
    // left as it was.
    OffsetViewportOrgEx(dc, x, y, &old);
    SendMessageA(Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
    SetViewportOrgEx(dc, old.x, old.y, nullptr);
}

}  // namespace classlib
