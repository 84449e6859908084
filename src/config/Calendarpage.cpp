/*
 * Runs the Calendar page. A static binding table ties each control to a member of CCalendarOptions
 * and is used to show, read and check the options and to list rows for tests, while a static
 * layout makes the controls. The preview captures a real month calendar control, styled from the
 * page's controls, and frames it with or without a shadow. It then either blends the frame with
 * the patch of sample beneath it or draws it centred on the sample. Three flags steer drawing:
 * Held stops it while options load, Quiet keeps errors from being shown, and Current tells Shown
 * whether a draw was skipped.
 */
#include "Calendarpage.h"

#include <cstdint>
#include <exception>
#include <string>

#include "Application.h"
#include "Bmp32calendarrender.h"
#include "Builtinpictures.h"
#include "Calendaroptions.h"
#include "DateTime.h"
#include "Dialogs.h"
#include "Graphutils.h"
#include "Optionbindings.h"
#include "Pagelayout.h"
#include "Stagelog.h"
#include "Zelvocfghelper.h"

using classlib::TObject;

namespace {

using P = TCalendarPage;
using O = CCalendarOptions;
using Layout = TPageLayout<P>;

// One hint for the nine place buttons and, after Make, for their group box.
const char kPositionHint[] = "Position of calendar to wallpaper image";
constexpr int kPositionGroupIndex = 1;
// Nine places, the right bottom one down as designed.
constexpr int kPlaces = 9, kDesignedPlace = CSquarePosition::spRightBottom;

// A place button of the 3 x 3 grid.
Layout::Row PositionButton(classlib::TSpeedButton* P::*slot, int place) {
    // Column is place % 3 and row is place / 3, 26 pixels apart: place 5 gives left 66, top 46.
    return Layout::Position(slot, Layout::In(&P::CldPositionGB), 14 + (place % 3) * 26, 20 + (place / 3) * 26,
                            kPositionGroupIndex, place, kPositionHint, &P::PvbAndCalPositionConfilictCheck);
}

// A colour panel of the page: a small sunken swatch that opens the colour dialog.
Layout::Row ColorPanel(classlib::TPanel* P::*slot, classlib::TGroupBox* P::*group, int left, int top,
                       const char* hint, Layout::Handler onClick) {
    // The click handler is bound to the panel's OnClick through the member pointer passed last.
    return Layout::Custom<classlib::TPanel>(
        slot, Layout::In(group),
        [=](classlib::TControl* to) {
            auto* panel = Placed(new classlib::TPanel(to), left, top, 60, 19);
            panel->SetBevelOuter(classlib::bvLowered);
            panel->SetHint(hint);
            return panel;
        },
        onClick, &classlib::TPanel::OnClick);
}

// A two-character number box with its up-down, both with the hint.
Layout::Row NumberBox(classlib::TEdit* P::*edit, classlib::TUpDown* P::*upDown, classlib::TGroupBox* P::*group,
                      int left, int top, std::pair<int, int> range, const char* hint, Layout::Handler onExit) {
    const Layout::Row box = Layout::Number(edit, upDown, Layout::In(group), left, top, 40, 2, range, hint, onExit);
    // Wraps the Number row: its make first makes the box and up-down, then gives the up-down the
    // hint as well. The captures are copies, so the row stays valid after this call returns.
    return {[box, upDown, hint](P& p, classlib::TControl* sheet) {
        box.make(p, sheet);
        (p.*upDown)->SetHint(hint);
    }};
}

}  // namespace

// All four bitmaps exist from construction, before Create draws the sample and before any preview
// uses them as work space.
TCalendarPage::TCalendarPage(IPageHost& host) : TSettingsPage(host) {
    for (auto* bitmap : {&CalendarSampleBitmap, &CalendarPictureBitmap, &CalendarEffectBitmap, &CalendarBlendBitmap})
        bitmap->reset(new classlib::TBitmap());
}

TCalendarPage::~TCalendarPage() = default;

const P::Bindings& TCalendarPage::Table() {
    using B = Bindings;
    // Built once and shared by every call, including Create, which reads ranges and items from it.
    // Tags binds the nine buttons from CldOptPosLTBtn to Position, with the right-bottom place as
    // the designed default.
    static const Bindings table =
        Bindings()
            .Tags(&P::CldOptPosLTBtn, &O::Position, kPlaces, kDesignedPlace)
            // The text colour's panel carries the font.
            .Custom(
                B::PathOf(&O::TextFont), [](P& p, const O& o) { p.CldTextColorPanel->SetFont(o.TextFont); },
                [](const P& p, O& o) { o.TextFont.Assign(p.CldTextColorPanel->Font()); }, nullptr,
                [](const P& p) { return ClickedChange(p.CldTextFontBnt, TUserChange::udFont); })
            .Color(&P::CldBkgColorPanel, &O::MonthBkgColor)
            .Color(&P::CldTextColorPanel, &O::TextColor)
            .Color(&P::CldTitleBkgColorPanel, &O::TitleBkgColor)
            .Color(&P::CldTitleTextColorPanel, &O::TitleTextColor)
            .Color(&P::CldTrailingTextColorPanel, &O::TrailingTextColor)
            .Check(&P::CldWeekNumCB, &O::ShowWeekNumber)
            .Check(&P::CldShowTodayCB, &O::ShowToday)
            .Check(&P::CldShowTodayCircleCB, &O::ShowTodayCircle)
            .Number(&P::CldMarginToImageEdit, &P::CldMarginToImageUD, &O::Margin, 0, 99)
            .Number(&P::CldReservedBottomMarginEdit, &P::CldReservedBottomMarginUD, &O::ReservedBottomMargin, 0, 90)
            // The effect is stored whole: with no item chosen its type is the default.
            .Radio(&P::CldEffectRG, B::Member<int>(&O::CalendarEffect, &CCalendarEffect::Type),
                   {"None", "Shadowed", "Blend"}, CCalendarEffect().Type)
            .Number(&P::CldShadowDistanceEdit, &P::CldShadowDistanceUD,
                    B::Member<int>(&O::CalendarEffect, &CCalendarEffect::ShadowEffect, &CShadowEffect::ShadowDistance),
                    1, 10)
            .Color(&P::CldShadowColorPanel,
                   B::Member<classlib::TColor>(&O::CalendarEffect, &CCalendarEffect::ShadowEffect,
                                               &CShadowEffect::ShadowColor))
            .Track(&P::CldBlendAlphaTB,
                   B::Member<int>(&O::CalendarEffect, &CCalendarEffect::BlendEffect, &CBlendEffect::Alpha), 0, 255)
            .Then([](P& p) {
                // Runs after the track bar row, so the caption shows the bar's position.
                p.CldBlendAlphaLabel->SetCaption("Alpha: " + std::to_string(p.CldBlendAlphaTB->Position()));
            })
            .Check(&P::CldBlendTransparencyCB,
                   B::Member<bool>(&O::CalendarEffect, &CCalendarEffect::BlendEffect, &CBlendEffect::Transparent));
    return table;
}

// Changes name controls, so the page is passed only once it is made.
std::vector<TBoundRow> TCalendarPage::BoundRows() const { return Table().Rows(Made() ? this : nullptr); }

void TCalendarPage::LoadUnmade() { Table().Mend(*this, Files.CurrentCalendarOptions); }

void TCalendarPage::Create(classlib::TTabSheet* sheet) {
    const classlib::TStage stage("CreateCalendarPage");
    // Drawn into the bitmap made by the constructor; every preview starts from this picture.
    builtinpictures::DrawCalendarSample(*CalendarSampleBitmap);
    // Ranges and items come from Table, so the boxes' limits and the radio items match the
    // bindings, for example 0..99 for the margin to the image.
    static const Layout layout{
        Layout::Group(&P::CldPositionGB, Layout::Sheet(), {8, 4, 100, 104}, "&Position: "),
        PositionButton(&P::CldOptPosLTBtn, 0),
        PositionButton(&P::CldOptPosTCBtn, 1),
        PositionButton(&P::CldOptPosRTBtn, 2),
        PositionButton(&P::CldOptPosLCBtn, 3),
        PositionButton(&P::CldOptPosCBtn, 4),
        PositionButton(&P::CldOptPosRCBtn, 5),
        PositionButton(&P::CldOptPosLBBtn, 6),
        PositionButton(&P::CldOptPosBCBtn, 7),
        PositionButton(&P::CldOptPosRBBtn, 8),

        Layout::Group(&P::CldFontAndColorsGB, Layout::Sheet(), {8, 112, 212, 232}, "&Font && Colors: "),
        Layout::Button(&P::CldTextFontBnt, Layout::In(&P::CldFontAndColorsGB), 10, 18, 100, "Text font...",
                       "Font in calendar", &P::CldTextFontBntClick),
        Layout::Label(nullptr, Layout::In(&P::CldFontAndColorsGB), 10, 55, "Text color:"),
        ColorPanel(&P::CldTextColorPanel, &P::CldFontAndColorsGB, 136, 52, "Calendar text color",
                   &P::CldColorPanelsClick),
        Layout::Label(nullptr, Layout::In(&P::CldFontAndColorsGB), 10, 79, "Title bkg color:"),
        ColorPanel(&P::CldTitleBkgColorPanel, &P::CldFontAndColorsGB, 136, 76, "Calendar title background color",
                   &P::CldColorPanelsClick),
        Layout::Label(nullptr, Layout::In(&P::CldFontAndColorsGB), 10, 103, "Title text color:"),
        ColorPanel(&P::CldTitleTextColorPanel, &P::CldFontAndColorsGB, 136, 100, "Calendar title text color",
                   &P::CldColorPanelsClick),
        Layout::Label(nullptr, Layout::In(&P::CldFontAndColorsGB), 10, 127, "Bkg color:"),
        ColorPanel(&P::CldBkgColorPanel, &P::CldFontAndColorsGB, 136, 124, "Calendar bakground color",
                   &P::CldColorPanelsClick),
        Layout::Label(nullptr, Layout::In(&P::CldFontAndColorsGB), 10, 151, "Trailing text color:"),
        ColorPanel(&P::CldTrailingTextColorPanel, &P::CldFontAndColorsGB, 136, 148,
                   "Calendar trailing text color", &P::CldColorPanelsClick),
        Layout::Check(&P::CldWeekNumCB, Layout::In(&P::CldFontAndColorsGB), 10, 174, 150, "Week numbers", false,
                      &P::CldShowTodayCBClick_PreviewRefresh),
        Layout::Check(&P::CldShowTodayCB, Layout::In(&P::CldFontAndColorsGB), 10, 192, 150, "Show today", true,
                      &P::CldShowTodayCBClick_PreviewRefresh),
        Layout::Check(&P::CldShowTodayCircleCB, Layout::In(&P::CldFontAndColorsGB), 10, 210, 150,
                      "Show today circle", true, &P::CldShowTodayCBClick_PreviewRefresh),

        Layout::Group(&P::CldMarginGB, Layout::Sheet(), {114, 4, 106, 104}, "&Margin: "),
        Layout::Label(nullptr, Layout::In(&P::CldMarginGB), 8, 22, "To Image:"),
        NumberBox(&P::CldMarginToImageEdit, &P::CldMarginToImageUD, &P::CldMarginGB, 8, 38,
                  Table().Range(&P::CldMarginToImageEdit), "Margin of calendar to wallpaper image",
                  &P::CldMarginToImageEditExit),
        Layout::Label(nullptr, Layout::In(&P::CldMarginGB), 8, 62, "To taskbar:"),
        NumberBox(&P::CldReservedBottomMarginEdit, &P::CldReservedBottomMarginUD, &P::CldMarginGB, 8, 78,
                  Table().Range(&P::CldReservedBottomMarginEdit), "Margin reserved for system taskbar",
                  &P::CldReservedBottomMarginEditExit),

        Layout::Radio(&P::CldEffectRG, Layout::Sheet(), {228, 238, 100, 84}, "&Effect: ",
                      Table().Items(&P::CldEffectRG), "Calendar render effect", -1, &P::CldEffectRGClick),

        Layout::Group(&P::CldShadowEffectOptGB, Layout::Sheet(), {334, 238, 210, 66}, "S&hadow Effect Options: "),
        Layout::Label(&P::CldShadowDistanceLabel, Layout::In(&P::CldShadowEffectOptGB), 10, 20,
                      "Shadow distance:"),
        NumberBox(&P::CldShadowDistanceEdit, &P::CldShadowDistanceUD, &P::CldShadowEffectOptGB, 110, 16,
                  Table().Range(&P::CldShadowDistanceEdit), "Shadow distance of shadowed effect",
                  &P::CldShadowDistanceEditExit),
        Layout::Label(&P::CldShadowColorLabel, Layout::In(&P::CldShadowEffectOptGB), 10, 44, "Shadow color:"),
        ColorPanel(&P::CldShadowColorPanel, &P::CldShadowEffectOptGB, 110, 41, "Shadow color of shadowed effect",
                   &P::CldShadowColorPanelClick),

        Layout::Group(&P::CldBlendEffectOptGB, Layout::Sheet(), {334, 306, 210, 84}, "&Blend Effect Options: "),
        Layout::Label(&P::CldBlendAlphaLabel, Layout::In(&P::CldBlendEffectOptGB), 10, 20, "Alpha: 0"),
        Layout::Check(&P::CldBlendTransparencyCB, Layout::In(&P::CldBlendEffectOptGB), 110, 18, 90,
                      "Transparent", false, &P::CldShowTodayCBClick_PreviewRefresh),
        Layout::Custom<classlib::TTrackBar>(
            &P::CldBlendAlphaTB, Layout::In(&P::CldBlendEffectOptGB),
            [](classlib::TControl* to) {
                // Page size and tick frequency of 20 over the 0..255 range the binding gives the
                // bar.
                auto* bar = Placed(new classlib::TTrackBar(to), 4, 38, 200, 40);
                bar->SetPageSize(20);
                bar->SetFrequency(20);
                bar->SetHint("Alpha for blend effect");
                return bar;
            },
            &P::CldBlendAlphaTBChange, &classlib::TTrackBar::OnChange),

        Layout::Group(&P::CldEffectPreviewGB, Layout::Sheet(), {228, 4, 316, 230}, "Effect Preview: "),
        Layout::Custom<classlib::TImage>(&P::CldPreviewImage, Layout::In(&P::CldEffectPreviewGB),
                                         [](classlib::TControl* to) {
                                             // 300 x 210, the sample's design size, centred.
                                             auto* image = Placed(new classlib::TImage(to), 8, 16, 300, 210);
                                             image->SetCenter(true);
                                             return image;
                                         }),
        Layout::Custom<classlib::TMonthCalendar>(&P::MonthCalendar, Layout::In(&P::CldEffectPreviewGB),
                                                 [](classlib::TControl* to) {
                                                     auto* calendar = new classlib::TMonthCalendar(to);
                                                     calendar->SetAutoSize(true);
                                                     return calendar;
                                                 }),

        Layout::Button(&P::CldResetToDefaultBtn, Layout::Sheet(), 8, 352, 130, "&Reset to default",
                       "Reset all calendar options to default", &P::CldResetToDefaultBtnClick),
    };
    layout.Make(*this, sheet);
    CldPositionGB->SetHint(kPositionHint);
    // The designed place, right bottom, starts pressed until options are shown.
    classlib::PressButtonWithTag(CldOptPosLTBtn, kDesignedPlace);
    CldBlendTransparencyCB->SetHint("Transparent of blend");
    // A typed distance reaches the drawing through the up-down, which reads its box.
    CldShadowDistanceEdit->OnChange = Layout::Bound(*this, &P::CldShowTodayCBClick_PreviewRefresh);
}

void TCalendarPage::Show() {
    // Quiet for the whole load, so a preview failure while the page appears is not reported.
    const ScopedFlag quiet(CalendarPreviewQuiet, true);
    LoadCalendarOptions();
}

void TCalendarPage::LoadCalendarOptions() {
    const classlib::TStage stage("LoadCalendarOptions");
    // The controls' own handlers run as they are set; the preview is drawn once, at
    // the end, from the complete settings.
    {
        // Held only inside this block: each handler that Show sets off returns from
        // RenderCalendarPreview at once.
        const ScopedFlag held(CalendarPreviewHeld, true);
        Table().Show(*this, Files.CurrentCalendarOptions);
    }
    // One call sets the option groups' enabled state for the loaded effect and draws the single
    // preview.
    CldEffectRGClick(nullptr);
}

// Copies the controls' values back into the current options through the same table.
void TCalendarPage::StoreCalendarOptions() { Table().Read(*this, Files.CurrentCalendarOptions); }

void TCalendarPage::Shown() {
    // Draws only when the last request was skipped, for example while the sheet was hidden.
    if (CalendarPreviewCurrent) return;
    const ScopedFlag quiet(CalendarPreviewQuiet, true);
    RenderCalendarPreview();
}

void TCalendarPage::RenderCalendarPreview() {
    // Nothing is drawn while options load, nor before Create has made the controls.
    if (CalendarPreviewHeld || !Made()) return;
    // The capture shows the month calendar: only for a page that shows.
    if (!Sheet()->Visible()) {
        // Marked stale so that Shown draws it when the sheet appears.
        CalendarPreviewCurrent = false;
        return;
    }
    const classlib::TStage stage("RenderCalendarPreview");
    const int effect = CldEffectRG->ItemIndex();
    // No item chosen (-1) or an unknown value draws nothing and leaves Current as it was.
    if (effect < CCalendarEffect::ceNone || effect > CCalendarEffect::ceBlend) return;
    // Set before drawing, so a draw that fails is not retried by Shown.
    CalendarPreviewCurrent = true;
    ++CalendarPreviewsDrawn;
    const classlib::TBitmap& sample = *CalendarSampleBitmap;
    classlib::TBitmap preview;
    try {
        // Just outside the group's visible area: it paints, unseen.
        MonthCalendar->SetBounds(CldEffectPreviewGB->Width() + 2, CldEffectPreviewGB->Height() + 2,
                                 MonthCalendar->Width(), MonthCalendar->Height());
        // Set to today on every draw, so the preview shows the current month.
        const classlib::TDateTime today = classlib::Date();
        MonthCalendar->SetToday(today);
        MonthCalendar->SetDate(today);
        // The font comes from the text colour panel, where the font binding keeps it.
        MonthCalendar->SetFont(CldTextColorPanel->Font());
        MonthCalendar->SetCalColor(classlib::ccTextColor, CldTextColorPanel->Color());
        MonthCalendar->SetCalColor(classlib::ccMonthBackColor, CldBkgColorPanel->Color());
        MonthCalendar->SetCalColor(classlib::ccTitleBackColor, CldTitleBkgColorPanel->Color());
        MonthCalendar->SetCalColor(classlib::ccTitleTextColor, CldTitleTextColorPanel->Color());
        MonthCalendar->SetCalColor(classlib::ccTrailingTextColor, CldTrailingTextColorPanel->Color());
        MonthCalendar->SetWeekNumbers(CldWeekNumCB->Checked());
        MonthCalendar->SetShowToday(CldShowTodayCB->Checked());
        MonthCalendar->SetShowTodayCircle(CldShowTodayCircleCB->Checked());

        classlib::TBitmap& picture = *CalendarPictureBitmap;
        classlib::TBitmap& framed = *CalendarEffectBitmap;
        // The control is captured into picture, then framed into framed, with a shadow only for
        // the shadow effect. The distance is read from the up-down, which the edit's OnChange
        // feeds.
        CBmp32CalendarRender::CapturePicture(*MonthCalendar, picture);
        CBmp32CalendarRender::FramePicture(picture, framed, effect == CCalendarEffect::ceShadow,
                                           CldShadowDistanceUD->Position(), CldShadowColorPanel->Color());
        const int w = framed.Width(), h = framed.Height();
        // Centred on the sample: a 200 x 160 frame on the 300 x 210 sample goes at 50, 25.
        const int x = (sample.Width() - w) / 2, y = (sample.Height() - h) / 2;
        // The preview is a copy, so the sample is only read and stays as it is for the next draw.
        preview.Assign(sample);
        if (effect == CCalendarEffect::ceBlend) {
            classlib::TBitmap& under = *CalendarBlendBitmap;
            // under takes the sample's format and the frame's size, then the patch of sample the
            // calendar will cover.
            under.SetPixelFormat(sample.PixelFormat());
            under.SetSize(w, h);
            under.Canvas().CopyRect(classlib::Rect(0, 0, w, h), sample.Canvas(), classlib::Rect(x, y, x + w, y + h));
            kx::graph::CGraphUtils& utils = kx::graph::CGraphUtils::GetInstance();
            // Alpha comes from the bar (0..255), and Transparent chooses the intensity-mask blend.
            // The result lands in picture, which is drawn in place of the frame.
            if (CldBlendTransparencyCB->Checked())
                utils.BlendIntensityMask(under, framed, picture, CldBlendAlphaTB->Position());
            else
                utils.BlendAlpha(under, framed, picture, CldBlendAlphaTB->Position());
            preview.Canvas().Draw(x, y, picture);
        } else {
            preview.Canvas().Draw(x, y, framed);
        }
    } catch (const std::exception&) {
        // A calendar no bitmap can hold (a huge font, say) must not lock the page:
        // the sample shows alone, the settings stay, and a user's change is told why.
        MonthCalendar->SetVisible(false);
        // The sample is shown alone and the calendar is hidden; the options are left as they are.
        CldPreviewImage->SetPicture(sample);
        CldPreviewImage->Repaint();
        // Reported only to a ready host and outside quiet loads, that is, for a user's change.
        if (Host.IsReady() && !CalendarPreviewQuiet) classlib::Application->HandleException();
        return;
    }
    CldPreviewImage->SetPicture(preview);
    CldPreviewImage->Repaint();
}

// --- Handlers.

void TCalendarPage::PvbAndCalPositionConfilictCheck(TObject* sender) {
    // The place plays no part in the preview: the hint alone.
    Host.PvbAndCalPositionConfilictCheck(sender);
}

// With no item chosen, both option groups are disabled.
void TCalendarPage::CldEffectRGClick(TObject*) {
    const int item = CldEffectRG->ItemIndex();
    CldShadowEffectOptGB->SetGroupEnabled(item == CCalendarEffect::ceShadow);
    CldBlendEffectOptGB->SetGroupEnabled(item == CCalendarEffect::ceBlend);
    RenderCalendarPreview();
}

void TCalendarPage::CldBlendAlphaTBChange(TObject*) {
    // The caption follows the bar before the redraw.
    CldBlendAlphaLabel->SetCaption("Alpha: " + std::to_string(CldBlendAlphaTB->Position()));
    RenderCalendarPreview();
}

// Each check box and the shadow distance edit redraw through this handler.
void TCalendarPage::CldShowTodayCBClick_PreviewRefresh(TObject*) { RenderCalendarPreview(); }

void TCalendarPage::CldTextFontBntClick(TObject*) {
    // The host's single font dialog opens on the panel's font; Cancel leaves both the font and the
    // preview as they were.
    classlib::TFontDialog& dialog = Host.WindowFontDialog();
    dialog.Font = CldTextColorPanel->Font();
    if (!dialog.Execute()) return;
    CldTextColorPanel->SetFont(dialog.Font);
    RenderCalendarPreview();
}

void TCalendarPage::CldColorPanelsClick(TObject* sender) {
    auto* panel = dynamic_cast<classlib::TControl*>(sender);
    // Any colour panel that is a control comes here; the preview is redrawn only when
    // ChooseControlColor returns true.
    if (panel && ChooseControlColor(panel)) RenderCalendarPreview();
}

void TCalendarPage::CldShadowColorPanelClick(TObject*) {
    // The shadow colour shows only under the shadow effect, so other effects skip the redraw.
    if (ChooseControlColor(CldShadowColorPanel) && CldEffectRG->ItemIndex() == CCalendarEffect::ceShadow)
        RenderCalendarPreview();
}

void TCalendarPage::CldShadowDistanceEditExit(TObject*) {
    // On leaving the box its number is checked through the table, against the current calendar
    // options.
    Table().CheckNumber(*this, CldShadowDistanceEdit, Files.CurrentCalendarOptions);
}

void TCalendarPage::CldMarginToImageEditExit(TObject*) {
    Table().CheckNumber(*this, CldMarginToImageEdit, Files.CurrentCalendarOptions);
}

void TCalendarPage::CldReservedBottomMarginEditExit(TObject*) {
    Table().CheckNumber(*this, CldReservedBottomMarginEdit, Files.CurrentCalendarOptions);
}

void TCalendarPage::CldResetToDefaultBtnClick(TObject*) {
    // Nothing changes unless the user confirms.
    if (!ConfirmResetToDefault("Are you sure to reset all calendar options to default?")) return;
    // The filling guard lasts through both the copy and the reload.
    const TFilling filling(*this);
    // The defaults are copied into the current options, then loaded into the controls as when the
    // page is shown, which redraws once.
    Files.CurrentCalendarOptions.Assign(Files.DefaultCalendarOptions);
    LoadCalendarOptions();
}
