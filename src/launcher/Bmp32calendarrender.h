#pragma once
// The calendar renderer: the month calendar control paints this month into a picture,
// its scroll arrows are erased, an optional drop shadow is added, and the picture is
// placed at one of nine positions of the wallpaper and put on opaquely, with its
// shadow, or blended.
#include "Bitmap32.h"
#include "Calendaroptions.h"
#include "Forms.h"
#include "Graphics.h"
#include "MonthCalendar.h"

class CBmp32CalendarRender {
public:
    // The host form owns and parents the temporary calendar control; it is not owned
    // here and must outlive the renderer. A hidden host is moved just outside the
    // desktop and shown there by a render, so that the control paints as on any system,
    // and is left so.
    explicit CBmp32CalendarRender(classlib::TForm* hostForm);
    virtual ~CBmp32CalendarRender() = default;
    CBmp32CalendarRender(const CBmp32CalendarRender&) = delete;
    CBmp32CalendarRender& operator=(const CBmp32CalendarRender&) = delete;

    // Draws this month's calendar onto the wallpaper by the options. Failures raise the
    // class library's exceptions (handles, memory, a picture or shadow that no bitmap
    // can hold: EInvalidGraphicOperation); the control and the bitmaps are freed then
    // and the wallpaper is unchanged.
    void Render(bitmap32::TBitmap32& wallpaper, const CCalendarOptions& options);
    // The calendar picture (with the shadow and its key colour in SHADOW mode).
    void MakeCalendarBitmap(classlib::TBitmap& picture, const CCalendarOptions& options);
    // Puts the picture on the wallpaper with its top-left corner at topLeft by the
    // effect type; an unknown type draws nothing.
    void DrawOnWallpaper(const classlib::TBitmap& picture, bitmap32::TBitmap32& wallpaper,
                         const classlib::TPoint& topLeft, const CCalendarOptions& options);

    // The steps that the settings window's preview shares with the renderer.
    //
    // Shows the calendar, paints it into picture (sized to it), hides it again, reduces
    // the picture to 8 bits per pixel and erases the scroll arrows.
    static void CapturePicture(classlib::TMonthCalendar& calendar, classlib::TBitmap& picture);
    // In an 8-bit picture: from row 2 down while the pixel at column 2 keeps the colour
    // of (2, 2), and above a third of the height, columns 3 to 39 and width - 40 to
    // width - 4 take that colour. Columns are kept inside the row, so a picture
    // narrower than 43 pixels is safe; one smaller than 3 x 9 has nothing to erase.
    static void EraseScrollArrows(classlib::TBitmap& picture);
    // output = the picture on its own (not transparent), or with shadow: grown by
    // distance, transparent by its bottom-left pixel, the key colour (red 0, green 0,
    // blue 15) around a shadow of the picture's size at (distance, distance), the
    // picture on top at (0, 0). A negative distance, or one that makes a bitmap too large,
    // raises EInvalidGraphicOperation before anything is allocated.
    static void FramePicture(const classlib::TBitmap& picture, classlib::TBitmap& output, bool shadow,
                             int distance, classlib::TColor shadowColor);

    static constexpr classlib::TColor kShadowKeyColor = 0x000F0000;  // blue 15

private:
    classlib::TForm* host_;
};
