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

using Page = TCalendarPage;
using Layout = TPageLayout<TCalendarPage>;

const char kPositionHint[] = "Position of calendar to wallpaper image";
constexpr int kPositionGroupIndex = 1;
constexpr int kNoPosition = CSquarePosition::spRightBottom;
constexpr int kMarginMin = 0, kMarginMax = 99, kReservedMin = 0, kReservedMax = 90;
constexpr int kDistanceMin = 1, kDistanceMax = 10;

// A place button of the 3 x 3 grid.
Layout::Row PositionButton(classlib::TSpeedButton* Page::*slot, int place) {
    return Layout::Position(slot, Layout::In(&Page::CldPositionGB), 14 + (place % 3) * 26, 20 + (place / 3) * 26,
                            kPositionGroupIndex, place, kPositionHint, &Page::PvbAndCalPositionConfilictCheck);
}

// A colour panel of the page: a small sunken swatch that opens the colour dialog.
Layout::Row ColorPanel(classlib::TPanel* Page::*slot, classlib::TGroupBox* Page::*group, int left, int top,
                       const char* hint, Layout::Handler onClick) {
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
Layout::Row NumberBox(classlib::TEdit* Page::*edit, classlib::TUpDown* Page::*upDown, classlib::TGroupBox* Page::*group,
                      int left, int top, std::pair<int, int> range, const char* hint, Layout::Handler onExit) {
    const Layout::Row box = Layout::Number(edit, upDown, Layout::In(group), left, top, 40, 2, range, hint, onExit);
    return {[box, upDown, hint](Page& p, classlib::TControl* sheet) {
        box.make(p, sheet);
        (p.*upDown)->SetHint(hint);
    }};
}

// A number whose stored value changes only for a position within the range (the
// up-down keeps it so).
TOptionBindings<Page, CCalendarOptions>::Field<int> Within(TOptionBindings<Page, CCalendarOptions>::Field<int> field,
                                                         int min, int max) {
    auto set = field.set;
    field.set = [set, min, max](CCalendarOptions& o, int value) {
        if (value >= min && value <= max) set(o, value);
    };
    return field;
}

}  // namespace

TCalendarPage::TCalendarPage(IPageHost& host) : TSettingsPage(host) {
    for (auto* bitmap : {&CalendarSampleBitmap, &CalendarPictureBitmap, &CalendarEffectBitmap, &CalendarBlendBitmap})
        bitmap->reset(new classlib::TBitmap());
}

TCalendarPage::~TCalendarPage() = default;

const TCalendarPage::Bindings& TCalendarPage::Table() {
    using O = CCalendarOptions;
    using B = Bindings;
    static const Bindings table =
        Bindings()
            // None down leaves the place as stored.
            .Custom([](Page& p, const O& o) { classlib::PressButtonWithTag(p.CldOptPosLTBtn, static_cast<int>(o.Position.Value)); },
                    [](const Page& p, O& o) {
                        const int place = classlib::DownButtonTag(p.CldOptPosLTBtn, -1);
                        if (place >= 0) o.Position.Value = static_cast<std::uint32_t>(place);
                    })
            .Custom([](Page& p, const O& o) { p.CldTextColorPanel->SetFont(o.TextFont); },
                    [](const Page& p, O& o) { o.TextFont.Assign(p.CldTextColorPanel->Font()); })
            .Color(&Page::CldBkgColorPanel, &O::MonthBkgColor)
            .Color(&Page::CldTextColorPanel, &O::TextColor)
            .Color(&Page::CldTitleBkgColorPanel, &O::TitleBkgColor)
            .Color(&Page::CldTitleTextColorPanel, &O::TitleTextColor)
            .Color(&Page::CldTrailingTextColorPanel, &O::TrailingTextColor)
            .Check(&Page::CldWeekNumCB, &O::ShowWeekNumber)
            .Check(&Page::CldShowTodayCB, &O::ShowToday)
            .Check(&Page::CldShowTodayCircleCB, &O::ShowTodayCircle)
            .Number(&Page::CldMarginToImageEdit, &Page::CldMarginToImageUD,
                    Within(B::Member<int>(&O::Margin), kMarginMin, kMarginMax), kMarginMin, kMarginMax)
            .Number(&Page::CldReservedBottomMarginEdit, &Page::CldReservedBottomMarginUD,
                    Within(B::Member<int>(&O::ReservedBottomMargin), kReservedMin, kReservedMax), kReservedMin,
                    kReservedMax)
            // The effect is stored whole: with no item chosen its type is the default.
            .Radio(&Page::CldEffectRG,
                   {[](const O& o) { return o.CalendarEffect.Type; },
                    [](O& o, int type) {
                        o.CalendarEffect.Type =
                            type >= CCalendarEffect::ceNone && type <= CCalendarEffect::ceBlend ? type
                                                                                                : CCalendarEffect().Type;
                    }})
            .Number(&Page::CldShadowDistanceEdit, &Page::CldShadowDistanceUD,
                    {[](const O& o) { return o.CalendarEffect.ShadowEffect.ShadowDistance; },
                     [](O& o, int v) { o.CalendarEffect.ShadowEffect.ShadowDistance = v; }},
                    kDistanceMin, kDistanceMax)
            .Color(&Page::CldShadowColorPanel,
                   {[](const O& o) { return o.CalendarEffect.ShadowEffect.ShadowColor; },
                    [](O& o, classlib::TColor c) { o.CalendarEffect.ShadowEffect.ShadowColor = c; }})
            .Track(&Page::CldBlendAlphaTB, {[](const O& o) { return o.CalendarEffect.BlendEffect.Alpha; },
                                            [](O& o, int v) { o.CalendarEffect.BlendEffect.Alpha = v; }})
            .Custom(
                [](Page& p, const O&) {
                    p.CldBlendAlphaLabel->SetCaption("Alpha: " + std::to_string(p.CldBlendAlphaTB->Position()));
                },
                [](const Page&, O&) {})
            .Check(&Page::CldBlendTransparencyCB,
                   {[](const O& o) { return o.CalendarEffect.BlendEffect.Transparent; },
                    [](O& o, bool v) { o.CalendarEffect.BlendEffect.Transparent = v; }});
    return table;
}

void TCalendarPage::Create(classlib::TTabSheet* sheet) {
    const classlib::TStage stage("CreateCalendarPage");
    builtinpictures::DrawCalendarSample(*CalendarSampleBitmap);
    static const Layout layout{
        Layout::Group(&Page::CldPositionGB, Layout::Sheet(), {8, 4, 100, 104}, "&Position: "),
        PositionButton(&Page::CldOptPosLTBtn, 0),
        PositionButton(&Page::CldOptPosTCBtn, 1),
        PositionButton(&Page::CldOptPosRTBtn, 2),
        PositionButton(&Page::CldOptPosLCBtn, 3),
        PositionButton(&Page::CldOptPosCBtn, 4),
        PositionButton(&Page::CldOptPosRCBtn, 5),
        PositionButton(&Page::CldOptPosLBBtn, 6),
        PositionButton(&Page::CldOptPosBCBtn, 7),
        PositionButton(&Page::CldOptPosRBBtn, 8),

        Layout::Group(&Page::CldFontAndColorsGB, Layout::Sheet(), {8, 112, 212, 232}, "&Font && Colors: "),
        Layout::Button(&Page::CldTextFontBnt, Layout::In(&Page::CldFontAndColorsGB), 10, 18, 100, "Text font...",
                       "Font in calendar", &Page::CldTextFontBntClick),
        Layout::Label(nullptr, Layout::In(&Page::CldFontAndColorsGB), 10, 55, "Text color:"),
        ColorPanel(&Page::CldTextColorPanel, &Page::CldFontAndColorsGB, 136, 52, "Calendar text color",
                   &Page::CldColorPanelsClick),
        Layout::Label(nullptr, Layout::In(&Page::CldFontAndColorsGB), 10, 79, "Title bkg color:"),
        ColorPanel(&Page::CldTitleBkgColorPanel, &Page::CldFontAndColorsGB, 136, 76, "Calendar title background color",
                   &Page::CldColorPanelsClick),
        Layout::Label(nullptr, Layout::In(&Page::CldFontAndColorsGB), 10, 103, "Title text color:"),
        ColorPanel(&Page::CldTitleTextColorPanel, &Page::CldFontAndColorsGB, 136, 100, "Calendar title text color",
                   &Page::CldColorPanelsClick),
        Layout::Label(nullptr, Layout::In(&Page::CldFontAndColorsGB), 10, 127, "Bkg color:"),
        ColorPanel(&Page::CldBkgColorPanel, &Page::CldFontAndColorsGB, 136, 124, "Calendar bakground color",
                   &Page::CldColorPanelsClick),
        Layout::Label(nullptr, Layout::In(&Page::CldFontAndColorsGB), 10, 151, "Trailing text color:"),
        ColorPanel(&Page::CldTrailingTextColorPanel, &Page::CldFontAndColorsGB, 136, 148,
                   "Calendar trailing text color", &Page::CldColorPanelsClick),
        Layout::Check(&Page::CldWeekNumCB, Layout::In(&Page::CldFontAndColorsGB), 10, 174, 150, "Week numbers", false,
                      &Page::CldShowTodayCBClick_PreviewRefresh),
        Layout::Check(&Page::CldShowTodayCB, Layout::In(&Page::CldFontAndColorsGB), 10, 192, 150, "Show today", true,
                      &Page::CldShowTodayCBClick_PreviewRefresh),
        Layout::Check(&Page::CldShowTodayCircleCB, Layout::In(&Page::CldFontAndColorsGB), 10, 210, 150,
                      "Show today circle", true, &Page::CldShowTodayCBClick_PreviewRefresh),

        Layout::Group(&Page::CldMarginGB, Layout::Sheet(), {114, 4, 106, 104}, "&Margin: "),
        Layout::Label(nullptr, Layout::In(&Page::CldMarginGB), 8, 22, "To Image:"),
        NumberBox(&Page::CldMarginToImageEdit, &Page::CldMarginToImageUD, &Page::CldMarginGB, 8, 38,
                  Table().Range(&Page::CldMarginToImageEdit), "Margin of calendar to wallpaper image",
                  &Page::CldMarginToImageEditExit),
        Layout::Label(nullptr, Layout::In(&Page::CldMarginGB), 8, 62, "To taskbar:"),
        NumberBox(&Page::CldReservedBottomMarginEdit, &Page::CldReservedBottomMarginUD, &Page::CldMarginGB, 8, 78,
                  Table().Range(&Page::CldReservedBottomMarginEdit), "Margin reserved for system taskbar",
                  &Page::CldReservedBottomMarginEditExit),

        Layout::Custom<classlib::TRadioGroup>(
            &Page::CldEffectRG, Layout::Sheet(),
            [](classlib::TControl* to) {
                auto* group = Placed(new classlib::TRadioGroup(to), 228, 238, 100, 84);
                group->SetCaption("&Effect: ");
                group->SetItems({"None", "Shadowed", "Blend"});
                group->SetHint("Calendar render effect");
                return group;
            },
            &Page::CldEffectRGClick, &classlib::TRadioGroup::OnClick),

        Layout::Group(&Page::CldShadowEffectOptGB, Layout::Sheet(), {334, 238, 210, 66}, "S&hadow Effect Options: "),
        Layout::Label(&Page::CldShadowDistanceLabel, Layout::In(&Page::CldShadowEffectOptGB), 10, 20,
                      "Shadow distance:"),
        NumberBox(&Page::CldShadowDistanceEdit, &Page::CldShadowDistanceUD, &Page::CldShadowEffectOptGB, 110, 16,
                  Table().Range(&Page::CldShadowDistanceEdit), "Shadow distance of shadowed effect",
                  &Page::CldShadowDistanceEditExit),
        Layout::Label(&Page::CldShadowColorLabel, Layout::In(&Page::CldShadowEffectOptGB), 10, 44, "Shadow color:"),
        ColorPanel(&Page::CldShadowColorPanel, &Page::CldShadowEffectOptGB, 110, 41, "Shadow color of shadowed effect",
                   &Page::CldShadowColorPanelClick),

        Layout::Group(&Page::CldBlendEffectOptGB, Layout::Sheet(), {334, 306, 210, 84}, "&Blend Effect Options: "),
        Layout::Label(&Page::CldBlendAlphaLabel, Layout::In(&Page::CldBlendEffectOptGB), 10, 20, "Alpha: 0"),
        Layout::Check(&Page::CldBlendTransparencyCB, Layout::In(&Page::CldBlendEffectOptGB), 110, 18, 90,
                      "Transparent", false, &Page::CldShowTodayCBClick_PreviewRefresh),
        Layout::Custom<classlib::TTrackBar>(
            &Page::CldBlendAlphaTB, Layout::In(&Page::CldBlendEffectOptGB),
            [](classlib::TControl* to) {
                auto* bar = Placed(new classlib::TTrackBar(to), 4, 38, 200, 40);
                bar->SetRange(0, 255);
                bar->SetPageSize(20);
                bar->SetFrequency(20);
                bar->SetHint("Alpha for blend effect");
                return bar;
            },
            &Page::CldBlendAlphaTBChange, &classlib::TTrackBar::OnChange),

        Layout::Group(&Page::CldEffectPreviewGB, Layout::Sheet(), {228, 4, 316, 230}, "Effect Preview: "),
        Layout::Custom<classlib::TImage>(&Page::CldPreviewImage, Layout::In(&Page::CldEffectPreviewGB),
                                         [](classlib::TControl* to) {
                                             auto* image = Placed(new classlib::TImage(to), 8, 16, 300, 210);
                                             image->SetCenter(true);
                                             return image;
                                         }),
        Layout::Custom<classlib::TMonthCalendar>(&Page::MonthCalendar, Layout::In(&Page::CldEffectPreviewGB),
                                                 [](classlib::TControl* to) {
                                                     auto* calendar = new classlib::TMonthCalendar(to);
                                                     calendar->SetAutoSize(true);
                                                     return calendar;
                                                 }),

        Layout::Button(&Page::CldResetToDefaultBtn, Layout::Sheet(), 8, 352, 130, "&Reset to default",
                       "Reset all calendar options to default", &Page::CldResetToDefaultBtnClick),
    };
    layout.Make(*this, sheet);
    CldPositionGB->SetHint(kPositionHint);
    CldOptPosRBBtn->SetDown(true);
    CldBlendTransparencyCB->SetHint("Transparent of blend");
    // A typed distance reaches the drawing through the up-down, which reads its box.
    CldShadowDistanceEdit->OnChange = Layout::Bound(*this, &Page::CldShowTodayCBClick_PreviewRefresh);
}

void TCalendarPage::Show() {
    const ScopedFlag quiet(CalendarPreviewQuiet, true);
    LoadCalendarOptions();
}

void TCalendarPage::LoadCalendarOptions() {
    const classlib::TStage stage("LoadCalendarOptions");
    // The controls' own handlers run as they are set; the preview is drawn once, at
    // the end, from the complete settings.
    {
        const ScopedFlag held(CalendarPreviewHeld, true);
        Table().Show(*this, Files.CurrentCalendarOptions);
    }
    CldEffectRGClick(nullptr);
}

void TCalendarPage::StoreCalendarOptions() { Table().Read(*this, Files.CurrentCalendarOptions); }

int TCalendarPage::Place() const {
    if (Made()) return classlib::DownButtonTag(CldOptPosLTBtn, kNoPosition);
    // What the buttons would show: the stored place, or the one down from the start.
    const std::uint32_t stored = Files.CurrentCalendarOptions.Position.Value;
    return stored <= CSquarePosition::spRightBottom ? static_cast<int>(stored) : kNoPosition;
}

void TCalendarPage::Shown() {
    if (CalendarPreviewCurrent) return;
    const ScopedFlag quiet(CalendarPreviewQuiet, true);
    RenderCalendarPreview();
}

void TCalendarPage::RenderCalendarPreview() {
    if (CalendarPreviewHeld || !Made()) return;
    // The capture shows the month calendar: only for a page that shows.
    if (!Sheet()->Visible()) {
        CalendarPreviewCurrent = false;
        return;
    }
    const classlib::TStage stage("RenderCalendarPreview");
    const int effect = CldEffectRG->ItemIndex();
    if (effect < CCalendarEffect::ceNone || effect > CCalendarEffect::ceBlend) return;
    CalendarPreviewCurrent = true;
    ++CalendarPreviewsDrawn;
    const classlib::TBitmap& sample = *CalendarSampleBitmap;
    classlib::TBitmap preview;
    try {
        // Just outside the group's visible area: it paints, unseen.
        MonthCalendar->SetBounds(CldEffectPreviewGB->Width() + 2, CldEffectPreviewGB->Height() + 2,
                                 MonthCalendar->Width(), MonthCalendar->Height());
        const classlib::TDateTime today = classlib::Date();
        MonthCalendar->SetToday(today);
        MonthCalendar->SetDate(today);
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
        CBmp32CalendarRender::CapturePicture(*MonthCalendar, picture);
        CBmp32CalendarRender::FramePicture(picture, framed, effect == CCalendarEffect::ceShadow,
                                           CldShadowDistanceUD->Position(), CldShadowColorPanel->Color());
        const int w = framed.Width(), h = framed.Height();
        const int x = (sample.Width() - w) / 2, y = (sample.Height() - h) / 2;
        preview.Assign(sample);
        if (effect == CCalendarEffect::ceBlend) {
            classlib::TBitmap& under = *CalendarBlendBitmap;
            under.SetPixelFormat(sample.PixelFormat());
            under.SetSize(w, h);
            under.Canvas().CopyRect(classlib::Rect(0, 0, w, h), sample.Canvas(), classlib::Rect(x, y, x + w, y + h));
            kx::graph::CGraphUtils& utils = kx::graph::CGraphUtils::GetInstance();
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
        CldPreviewImage->SetPicture(sample);
        CldPreviewImage->Repaint();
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

void TCalendarPage::CldEffectRGClick(TObject*) {
    const int item = CldEffectRG->ItemIndex();
    CldShadowEffectOptGB->SetGroupEnabled(item == CCalendarEffect::ceShadow);
    CldBlendEffectOptGB->SetGroupEnabled(item == CCalendarEffect::ceBlend);
    RenderCalendarPreview();
}

void TCalendarPage::CldBlendAlphaTBChange(TObject*) {
    CldBlendAlphaLabel->SetCaption("Alpha: " + std::to_string(CldBlendAlphaTB->Position()));
    RenderCalendarPreview();
}

void TCalendarPage::CldShowTodayCBClick_PreviewRefresh(TObject*) { RenderCalendarPreview(); }

void TCalendarPage::CldTextFontBntClick(TObject*) {
    classlib::TFontDialog& dialog = Host.WindowFontDialog();
    dialog.Font = CldTextColorPanel->Font();
    if (!dialog.Execute()) return;
    CldTextColorPanel->SetFont(dialog.Font);
    RenderCalendarPreview();
}

void TCalendarPage::CldColorPanelsClick(TObject* sender) {
    auto* panel = dynamic_cast<classlib::TControl*>(sender);
    if (panel && ChooseControlColor(panel)) RenderCalendarPreview();
}

void TCalendarPage::CldShadowColorPanelClick(TObject*) {
    if (ChooseControlColor(CldShadowColorPanel) && CldEffectRG->ItemIndex() == CCalendarEffect::ceShadow)
        RenderCalendarPreview();
}

void TCalendarPage::CldShadowDistanceEditExit(TObject*) {
    Table().CheckNumber(*this, CldShadowDistanceEdit, Files.CurrentCalendarOptions);
}

void TCalendarPage::CldMarginToImageEditExit(TObject*) {
    Table().CheckNumber(*this, CldMarginToImageEdit, Files.CurrentCalendarOptions);
}

void TCalendarPage::CldReservedBottomMarginEditExit(TObject*) {
    Table().CheckNumber(*this, CldReservedBottomMarginEdit, Files.CurrentCalendarOptions);
}

void TCalendarPage::CldResetToDefaultBtnClick(TObject*) {
    if (!ConfirmResetToDefault("Are you sure to reset all calendar options to default?")) return;
    Files.CurrentCalendarOptions.Assign(Files.DefaultCalendarOptions);
    LoadCalendarOptions();
}
