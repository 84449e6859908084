#pragma once
// TCalendarPage: the Calendar page. The calendar's place, font, colours and effect,
// with a preview that takes the launcher renderer's own picture steps on the page's
// hidden month calendar and puts the result at the centre of the sample desktop. It
// edits CurrentCalendarOptions; nothing here writes a file.
#include <memory>

#include "Buttons.h"
#include "ComCtrls.h"
#include "ExtCtrls.h"
#include "Graphics.h"
#include "MonthCalendar.h"
#include "RadioButton.h"
#include "Settingspage.h"
#include "StdCtrls.h"
#include "TrackBar.h"

class CCalendarOptions;
template <class Page, class Options>
class TOptionBindings;

class TCalendarPage : public TSettingsPage {
public:
    explicit TCalendarPage(IPageHost& host);
    ~TCalendarPage() override;

    // --- Controls (made with the page).
    // The calendar's place (tags 0..8, row by row), one group.
    classlib::TSpeedButton *CldOptPosLTBtn = nullptr, *CldOptPosTCBtn = nullptr, *CldOptPosRTBtn = nullptr,
                           *CldOptPosLCBtn = nullptr, *CldOptPosCBtn = nullptr, *CldOptPosRCBtn = nullptr,
                           *CldOptPosLBBtn = nullptr, *CldOptPosBCBtn = nullptr, *CldOptPosRBBtn = nullptr;
    classlib::TGroupBox *CldPositionGB = nullptr, *CldMarginGB = nullptr, *CldFontAndColorsGB = nullptr,
                        *CldShadowEffectOptGB = nullptr, *CldBlendEffectOptGB = nullptr, *CldEffectPreviewGB = nullptr;
    classlib::TBitBtn *CldTextFontBnt = nullptr, *CldResetToDefaultBtn = nullptr;
    // The text colour panel also carries the calendar's font (it shows no text).
    classlib::TPanel *CldTextColorPanel = nullptr, *CldTitleBkgColorPanel = nullptr, *CldTitleTextColorPanel = nullptr,
                     *CldBkgColorPanel = nullptr, *CldTrailingTextColorPanel = nullptr, *CldShadowColorPanel = nullptr;
    classlib::TCheckBox *CldWeekNumCB = nullptr, *CldShowTodayCB = nullptr, *CldShowTodayCircleCB = nullptr,
                        *CldBlendTransparencyCB = nullptr;
    classlib::TEdit *CldMarginToImageEdit = nullptr, *CldReservedBottomMarginEdit = nullptr,
                    *CldShadowDistanceEdit = nullptr;
    classlib::TUpDown *CldMarginToImageUD = nullptr, *CldReservedBottomMarginUD = nullptr,
                      *CldShadowDistanceUD = nullptr;
    classlib::TRadioGroup* CldEffectRG = nullptr;
    classlib::TLabel *CldShadowDistanceLabel = nullptr, *CldShadowColorLabel = nullptr, *CldBlendAlphaLabel = nullptr;
    classlib::TTrackBar* CldBlendAlphaTB = nullptr;
    classlib::TImage* CldPreviewImage = nullptr;
    // Hidden, just outside the preview group: it paints the preview's calendar.
    classlib::TMonthCalendar* MonthCalendar = nullptr;

    // The preview's pictures: the sample desktop (drawn when the page is made), the
    // captured calendar, the calendar in its frame, the sample under it for a blend.
    std::unique_ptr<classlib::TBitmap> CalendarSampleBitmap, CalendarPictureBitmap, CalendarEffectBitmap,
        CalendarBlendBitmap;
    // Tests only: how many times the calendar preview was drawn.
    int CalendarPreviewsDrawn = 0;

    // CurrentCalendarOptions into the controls; the preview is drawn once, at the
    // end, and only while the page shows.
    void LoadCalendarOptions();
    void StoreCalendarOptions();
    // The calendar with the page's settings at the centre of the sample desktop, by
    // the launcher renderer's own steps, while the page shows; a calendar that cannot
    // be drawn leaves the sample alone (with the error box when the user's change
    // caused it).
    void RenderCalendarPreview();
    // The preview is drawn when the page is turned to (unless it is up to date).
    void Shown() override;

    // --- Handlers.
    // The position buttons: the proverb and calendar position hint (the host's).
    void PvbAndCalPositionConfilictCheck(classlib::TObject* sender);
    void CldTextFontBntClick(classlib::TObject* sender);
    void CldColorPanelsClick(classlib::TObject* sender);
    void CldEffectRGClick(classlib::TObject* sender);
    void CldShadowColorPanelClick(classlib::TObject* sender);
    void CldBlendAlphaTBChange(classlib::TObject* sender);
    void CldShowTodayCBClick_PreviewRefresh(classlib::TObject* sender);
    void CldShadowDistanceEditExit(classlib::TObject* sender);
    void CldMarginToImageEditExit(classlib::TObject* sender);
    void CldReservedBottomMarginEditExit(classlib::TObject* sender);
    void CldResetToDefaultBtnClick(classlib::TObject* sender);

    using Bindings = TOptionBindings<TCalendarPage, CCalendarOptions>;
    // The page's options and their controls: load, store, Reset and the number boxes.
    static const Bindings& Table();
    std::vector<TBoundRow> BoundRows() const override;

protected:
    void Create(classlib::TTabSheet* sheet) override;
    // A fill by the window (made or reloaded) draws quietly: its failure is no
    // answer to anything the user did.
    void Show() override;
    void Read() override { StoreCalendarOptions(); }
    // Not made: the copies held to the table's rules.
    void LoadUnmade() override;

private:
    // On while the controls are filled: the preview waits for the end.
    bool CalendarPreviewHeld = false;
    // On while a drawing's failure is to be kept quiet (the window's fills, a turn).
    bool CalendarPreviewQuiet = false;
    // Whether the preview shows the controls as they now stand.
    bool CalendarPreviewCurrent = false;
};
